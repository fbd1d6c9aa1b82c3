// CColorMenu: the one colour palette every colour button opens. It shows
// the colour list as a grid of 16 columns with a painter's-palette button
// under it that mixes a new colour in the Colors dialog. The user picks a
// cell by click, by press-drag-release from the button, or with the
// arrows and Enter; a right click removes a colour (never the last one).
//
// The chosen cell is what an accepted close hands to the owner; the
// current cell is the one highlighted under the keyboard and the
// pointer. A fill that is no list colour (a gradient, a pattern) has no
// cell: the palette opens with nothing highlighted, and accepting it
// hands that fill back.
#pragma once

#include <QPointer>
#include <QRect>
#include <optional>

#include "shell/colours/color_cells.h"
#include "shell/controls/custom_menu.h"
#include "shell/controls/icon_button.h"

namespace penmoor {

class CColorMenu : public CCustomMenu, public ColorPalette {
 public:
  static constexpr int kMargin = 8;
  static constexpr int kCellSize = 22;

  CColorMenu() = default;
  ~CColorMenu() override;

  // The window and, inside it, the edit button.
  bool Create(const QRect& rect) override;
  // Lays the grid and the button out for the colour list now.
  QSize GetPopupSize() override;

  // A solid copy of the cell's colour; grey beyond the list.
  CColorDef GetCellColor(ColorCell cell) const;
  void SetChosen(std::optional<ColorCell> cell) { chosen_ = cell; }
  std::optional<ColorCell> Chosen() const { return chosen_; }
  std::optional<ColorCell> Current() const { return current_; }
  // Moves the highlight, repainting the two cells.
  void MoveCurrent(std::optional<ColorCell> cell);
  // Runs the Colors dialog on def's colour; confirmed, def becomes the
  // colour mixed there.
  bool EditColor(CColorDef& def);

  void SetCurrent(const CColorDef& def) override;
  void SelectColor(uint32_t colour) override;
  CColorDef ChosenColor() const override;

  // The grid's cell rectangle, one pixel into its neighbours.
  QRect CellRect(ColorCell cell) const;
  QRect ButtonRect() const { return buttonRect_; }
  CIconButton* EditButton() const { return editButton_; }

  // kHitCell with the cell in column and row; only existing entries.
  int HitTest(const QPoint& point, int& column, int& row) override;
  void OnArrowLeft() override { MoveBy(-1, 0); }
  void OnArrowRight() override { MoveBy(1, 0); }
  void OnArrowUp() override { MoveBy(0, -1); }
  void OnArrowDown() override { MoveBy(0, 1); }
  void Accept() override;
  void Cancel() override { PopUp(true); }
  void OnHookLButtonDown(const QPoint& point) override;
  void OnHookLButtonUp(const QPoint& point) override;
  void OnHookMouseMove(uint32_t flags, const QPoint& point) override;
  void OnHookRButtonDown(const QPoint& point) override;
  void OnHookRButtonUp(const QPoint& point) override;

 protected:
  void OnShowWindow(bool shown) override;
  void OnPaint(QPainter& painter) override;

 private:
  std::optional<ColorCell> CellAt(const QPoint& point);
  // Wraps within the row (columns) or the rows in use.
  void MoveBy(int columns, int rows);
  void DrawButtonPressed(bool pressed);
  // A press on the painter's-palette button ended on it.
  void EditChosenColor();
  void RemoveColor(ColorCell cell);
  void AcceptCurrent();

  QRect gridRect_;
  QRect buttonRect_;
  std::optional<ColorCell> chosen_ = ColorCell{};
  std::optional<ColorCell> current_ = ColorCell{};
  // What the palette opened on when that has no cell.
  CColorDef openedOn_;
  bool buttonDown_ = false;
  bool accepted_ = false;
  QPointer<CIconButton> editButton_;  // a child of the window
};

}  // namespace penmoor
