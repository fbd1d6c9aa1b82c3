// What the popup buttons need of the palettes they open. The popup
// palettes implement these; the buttons know nothing else of them.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>

#include "shell/colours/color_def.h"
#include "shell/controls/popup_owner.h"

namespace penmoor {

class PopupPalette {
 public:
  // Makes the hidden window at that screen rectangle; false when it
  // exists already.
  virtual bool Create(const QRect& rect) = 0;
  virtual bool HasWindow() const = 0;
  virtual bool IsOpen() const = 0;
  // The palette's window on the screen.
  virtual QRect ScreenRect() const = 0;
  // The button that opens the palette next and hears how it closes.
  virtual void SetOwner(PopupOwner* owner) = 0;
  // That owner goes away: it hears nothing more, and a palette it has
  // open closes.
  virtual void ForgetOwner(const PopupOwner& owner) = 0;
  // Opens a hidden palette under its owner, closes an open one.
  virtual void PopUp(bool open) = 0;
  // The palette takes the keyboard and the mouse (only while open).
  virtual void InstallHooks() = 0;
  // The left button is still held: releasing it over a cell picks it.
  virtual void SetLeftDown(bool down) = 0;
  // Buttons that share the palette count themselves; the last Release
  // destroys the window.
  virtual void AddRef() = 0;
  virtual void Release() = 0;

 protected:
  ~PopupPalette() = default;
};

// The one colour palette every colour button opens.
class ColorPalette : public virtual PopupPalette {
 public:
  // The cell the palette opens on: the definition's colour, added to the
  // list when it is missing.
  virtual void SetCurrent(const CColorDef& def) = 0;
  // As SetCurrent for the solid colour.
  virtual void SelectColor(uint32_t colour) = 0;
  // The chosen cell's colour as a solid definition.
  virtual CColorDef ChosenColor() const = 0;

 protected:
  ~ColorPalette() = default;
};

// The palette of one style button: cells of images, each with a value.
class BitmapPalette : public virtual PopupPalette {
 public:
  virtual ~BitmapPalette() = default;

  virtual bool LoadMenuBitmap(int32_t resourceId) = 0;
  virtual void SetCellSizes(QSize box, QSize image) = 0;
  // False when the column is full.
  virtual bool AddItem(bool separator, int32_t imageIndex, int32_t textId, int32_t value) = 0;
  virtual int32_t GetSelectedValue() const = 0;
  // The image index of the selected cell.
  virtual int32_t GetSelectedImage() const = 0;
  // Selects the cell with that value; false when no cell has it.
  virtual bool FindValue(int32_t value) = 0;
  // What the button draws its face from.
  virtual const QImage& ImageStrip() const = 0;
  virtual QSize BoxSize() const = 0;
  virtual QSize ImageSize() const = 0;
};

// Null until the program installs its palette.
ColorPalette* SharedColorPalette();
void SetSharedColorPalette(ColorPalette* palette);

}  // namespace penmoor
