// What the popup buttons need of the palettes they open. The popup
// palettes implement these; the buttons know nothing else of them.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>

#include "shell/colours/color_def.h"

namespace penmoor {

class CColorPopupButton;
class CStylePopupButton;

class PopupPalette {
 public:
  virtual bool HasWindow() const = 0;
  virtual bool IsShown() const = 0;
  // The palette's window on the screen.
  virtual QRect ScreenRect() const = 0;
  // The palette takes the keyboard and the mouse. leftDown: the button
  // is still held, so releasing it over a cell chooses that cell.
  virtual void TakeInput(bool leftDown) = 0;

 protected:
  ~PopupPalette() = default;
};

// The one colour palette every colour button opens.
class ColorPalette : public PopupPalette {
 public:
  // One more button uses the palette; the first makes its window with
  // that button as owner.
  virtual void AddUser(CColorPopupButton& button) = 0;
  // The button is going: it is forgotten as owner (a shown palette hides
  // first), and the last user's going destroys the window.
  virtual void RemoveUser(CColorPopupButton& button) = 0;
  // The cell the palette opens on: the definition's colour, added to the
  // list when it is missing.
  virtual void SetCurrent(const CColorDef& def) = 0;
  // As SetCurrent for the solid colour.
  virtual void SelectColor(uint32_t colour) = 0;
  // Opens for owner, which hears OnPopupClosed when the palette closes.
  virtual void PopUp(CColorPopupButton& owner) = 0;
  // The chosen cell's colour as a solid definition.
  virtual CColorDef ChosenColor() const = 0;

 protected:
  ~ColorPalette() = default;
};

// The palette of one style button: cells of images, each with a value.
class BitmapPalette : public PopupPalette {
 public:
  virtual ~BitmapPalette() = default;

  // Makes the window, with owner hearing OnPopupClosed.
  virtual bool Create(CStylePopupButton& owner) = 0;
  virtual bool LoadMenuBitmap(int32_t resourceId) = 0;
  virtual void SetCellSizes(QSize box, QSize image) = 0;
  virtual void AddItem(bool separator, int32_t imageIndex, int32_t textId, int32_t value) = 0;
  virtual int32_t SelectedValue() const = 0;
  // The image index of the selected cell.
  virtual int32_t SelectedImage() const = 0;
  // Selects the cell with that value; false when no cell has it.
  virtual bool FindValue(int32_t value) = 0;
  virtual void PopUp() = 0;
  // What the button draws its face from.
  virtual const QImage& ImageStrip() const = 0;
  virtual QSize BoxSize() const = 0;
  virtual QSize ImageSize() const = 0;
};

// Null until the program installs its palette.
ColorPalette* SharedColorPalette();
void SetSharedColorPalette(ColorPalette* palette);

}  // namespace penmoor
