/*
 * Runs the drop-down colour palette: a grid of the entries in g_colorList above a button that
 * opens the colour dialog. SetCurrent finds or adds the colour to start on, GetPopupSize lays out
 * both parts, and the hook handlers turn mouse events into moves of current_, the highlighted
 * cell. Accepting copies current_ to chosen_ and sets accepted_ before the window is hidden;
 * OnShowWindow then passes that flag to the owner and clears it. ChosenColor answers from the list
 * or, without a cell, from the colour the palette was opened on.
 */
#include "shell/controls/color_menu.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <array>

#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tool_host.h"
#include "shell/controls/color_cell_drawing.h"
#include "shell/controls/colors_dialog.h"

namespace penmoor {
namespace {

// The edit button's picture by the bar's bitmap style.
constexpr std::array<int32_t, 4> kEditButtonBitmaps{274, 276, 275, 277};

// The main window's bar sets the edit button's size and picture; without
// one, large colour buttons.
BarMetrics MainBarMetrics() {
  if (g_toolHost != nullptr) {
    if (ToolFrame* frame = g_toolHost->MainWindow(); frame != nullptr) {
      if (PanelToolBar* bar = frame->DrawingToolBar(); bar != nullptr) return bar->Metrics();
    }
  }
  BarMetrics metrics;
  metrics.button = {32, 30};
  metrics.gap = 10;
  return metrics;
}

int32_t ListRows() { return g_colorList != nullptr ? RowCount(*g_colorList) : 0; }
std::size_t ListCount() { return g_colorList != nullptr ? g_colorList->Count() : 0; }

}  // namespace

CColorMenu::~CColorMenu() {
  // The owner hears nothing of a palette going with the program.
  SetOwner(nullptr);
  DestroyWindow();
}

bool CColorMenu::Create(const QRect& rect) {
  // The window starts at one pixel because its size follows from the layout, which also places the
  // button and so has to wait until that exists.
  if (!CCustomMenu::Create(QRect(rect.topLeft(), QSize(1, 1)))) return false;
  // The button belongs to the window, which a last Release destroys.
  editButton_ = new CIconButton(Window(), {0, 0}, 0);
  editButton_->SetMode(CIconButton::kPush);
  editButton_->ResetSizes();
  editButton_->SetIgnoreInput(true);
  Window()->resize(GetPopupSize());
  return true;
}

// Besides returning the size, this sets gridRect_ and buttonRect_ and fits the edit button, so it
// must run again whenever the number of rows may have changed. It does not resize the window
// itself.
QSize CColorMenu::GetPopupSize() {
  const BarMetrics bar = MainBarMetrics();
  const int rows = ListRows();
  const int gridWidth = kColorColumns * kCellSize;
  gridRect_ = QRect(kMargin, kMargin, gridWidth, rows * kCellSize);
  const int centre = (gridWidth + 2 * kMargin) / 2;
  buttonRect_ = QRect(centre - bar.button.width() / 2, gridRect_.bottom() + 1 + bar.gap, bar.button.width(),
                      bar.button.height());
  if (editButton_ != nullptr) {
    editButton_->move(buttonRect_.topLeft());
    editButton_->LoadBitmap(kEditButtonBitmaps[static_cast<std::size_t>(bar.bitmapStyle) % kEditButtonBitmaps.size()]);
    editButton_->SizeButton(buttonRect_.width(), buttonRect_.height());
  }
  return QSize(gridWidth + 2 * kMargin, 2 * kMargin + rows * kCellSize + 2 * bar.gap + bar.button.height());
}

CColorDef CColorMenu::GetCellColor(ColorCell cell) const {
  return g_colorList != nullptr ? penmoor::GetCellColor(*g_colorList, cell) : CColorDef::Solid(kEmptyCellColor);
}

CColorDef CColorMenu::ChosenColor() const { return chosen_ ? GetCellColor(*chosen_) : openedOn_; }

void CColorMenu::SetCurrent(const CColorDef& def) {
  openedOn_ = def;
  if (g_colorList == nullptr) return;
  chosen_ = FindColor(*g_colorList, def);
  if (chosen_) return;
  // When the colour can neither be found nor added, chosen_ stays empty and ChosenColor returns
  // openedOn_.
  chosen_ = AddColor(*g_colorList, def.Fill());
  if (chosen_) GetPopupSize();
}

void CColorMenu::SelectColor(uint32_t colour) { SetCurrent(CColorDef(colour, RgbToHls(colour))); }

bool CColorMenu::EditColor(CColorDef& def) {
  const std::optional<uint32_t> mixed = RunColorsDialog(def.Colour());
  if (!mixed) return false;
  def.SetColor(*mixed, RgbToHls(*mixed));
  return true;
}

QRect CColorMenu::CellRect(ColorCell cell) const {
  return QRect(kMargin + cell.column * kCellSize - 1, kMargin + cell.row * kCellSize - 1, kCellSize + 1,
               kCellSize + 1);
}

void CColorMenu::MoveCurrent(std::optional<ColorCell> cell) {
  if (cell == current_) return;
  QRegion changed;
  if (current_) changed += CellRect(*current_);
  if (cell) changed += CellRect(*cell);
  // Set before the repaint, since OnPaint reads it to draw the highlight; the old cell is in the
  // region so that it is redrawn plain.
  current_ = cell;
  if (IsOpen()) Window()->repaint(changed);
}

int CColorMenu::HitTest(const QPoint& point, int& column, int& row) {
  const QRect client = ClientRect();
  if (point.x() < kMargin || point.y() < kMargin || point.x() >= client.width() - kMargin - 1 ||
      point.y() > client.height() - kMargin - 1) {
    return 0;
  }
  // Cells begin one pixel before their multiple of kCellSize, hence the + 1: x = kMargin +
  // kCellSize - 1 already gives column 1.
  const ColorCell cell{(point.x() - kMargin + 1) / kCellSize, (point.y() - kMargin + 1) / kCellSize};
  if (cell.column >= kColorColumns || cell.row >= ListRows()) return 0;
  if (g_colorList == nullptr || !EntryOf(*g_colorList, cell)) return 0;
  column = cell.column;
  row = cell.row;
  return kHitCell;
}

std::optional<ColorCell> CColorMenu::CellAt(const QPoint& point) {
  ColorCell cell;
  if (HitTest(point, cell.column, cell.row) != kHitCell) return std::nullopt;
  return cell;
}

void CColorMenu::MoveBy(int columns, int rows) {
  const int rowCount = std::max(ListRows(), 1);
  const ColorCell from = current_.value_or(ColorCell{});
  // Wraps at the edges: one left from column 0 lands in the last column. Adding the count first
  // keeps the remainder from going negative for steps of up to one full round, and rowCount is at
  // least 1 to avoid dividing by zero.
  MoveCurrent(ColorCell{(from.column + columns + kColorColumns) % kColorColumns, (from.row + rows + rowCount) % rowCount});
}

void CColorMenu::AcceptCurrent() {
  accepted_ = true;
  chosen_ = current_;
}

void CColorMenu::Accept() {
  AcceptCurrent();
  PopUp(true);
}

void CColorMenu::DrawButtonPressed(bool pressed) {
  buttonDown_ = pressed;
  if (editButton_ != nullptr) editButton_->SetPressed(pressed);
}

void CColorMenu::OnHookLButtonDown(const QPoint& point) {
  if (const std::optional<ColorCell> cell = CellAt(point)) {
    MoveCurrent(cell);
  } else if (buttonRect_.contains(point)) {
    DrawButtonPressed(true);
  }
}

void CColorMenu::OnHookMouseMove(uint32_t, const QPoint& point) {
  const std::optional<ColorCell> cell = CellAt(point);
  if (cell) MoveCurrent(cell);
  const bool onButton = buttonRect_.contains(point);
  if (onButton != buttonDown_) DrawButtonPressed(onButton);
  // Off the cells the highlight falls back to the chosen colour.
  if (!cell && current_ != chosen_) MoveCurrent(chosen_);
}

void CColorMenu::OnHookLButtonUp(const QPoint& point) {
  if (const std::optional<ColorCell> cell = CellAt(point)) {
    MoveCurrent(cell);
    Accept();
  } else if (buttonRect_.contains(point)) {
    EditChosenColor();
  } else {
    // Closes without accepting, unless RemoveColor has set accepted_ since the palette opened.
    PopUp(true);
  }
}

// The palette closes first: the dialog takes the screen and the input.
void CColorMenu::EditChosenColor() {
  DrawButtonPressed(false);
  RemoveHooks();
  PopUp(true);
  CColorDef def = GetCellColor(chosen_.value_or(ColorCell{}));
  if (!EditColor(def) || g_colorList == nullptr) return;
  chosen_ = FindColor(*g_colorList, def);
  if (!chosen_) chosen_ = AddColor(*g_colorList, def.Fill());
  current_ = chosen_;
  if (Owner() == nullptr) return;
  // The hide in PopUp has already reported once, before the dialog ran, so the owner is told again
  // with the new colour. No further hide follows to clear accepted_, so it is reset by hand.
  accepted_ = true;
  Owner()->OnPopupClosed(true, true);
  accepted_ = false;
}

void CColorMenu::OnHookRButtonDown(const QPoint& point) {
  if (const std::optional<ColorCell> cell = CellAt(point)) MoveCurrent(cell);
}

void CColorMenu::OnHookRButtonUp(const QPoint& point) {
  if (const std::optional<ColorCell> cell = CellAt(point)) RemoveColor(*cell);
}

// The palette stays open on the colour that took the removed one's place.
void CColorMenu::RemoveColor(ColorCell cell) {
  // Keeps the last colour, and also covers a null list, which counts as 0.
  if (ListCount() < 2) return;
  const std::size_t index = *EntryOf(*g_colorList, cell);
  g_colorList->RemoveAt(index);
  // Count() is already one lower: removing index 19 of 20 entries leaves 19, so the highlight
  // steps back to index 18. Elsewhere the same cell now holds the next entry.
  const ColorCell target = index == g_colorList->Count() ? CellOf(index - 1) : cell;
  current_ = target;
  AcceptCurrent();
  GetPopupSize();
  if (IsOpen()) Window()->repaint();
}

void CColorMenu::OnShowWindow(bool shown) {
  current_ = chosen_;
  CCustomMenu::OnShowWindow(shown);
  if (shown) return;
  if (Owner() != nullptr) Owner()->OnPopupClosed(accepted_, true);
  // Cleared after the report so that the next opening starts unaccepted.
  accepted_ = false;
  if (g_toolHost != nullptr) g_toolHost->SetColorPopupFrame(nullptr);
}

// Only the rows the paint covers: a move repaints two cells of a list
// that may be long.
void CColorMenu::OnPaint(QPainter& painter) {
  if (g_colorList == nullptr) return;
  const QRect area = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : ClientRect();
  const int firstRow = std::max(0, (area.top() - kMargin) / kCellSize);
  const int lastRow = std::min(ListRows() - 1, (area.bottom() - kMargin + 1) / kCellSize);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = 0; column < kColorColumns; ++column) {
      const ColorCell cell{column, row};
      if (!EntryOf(*g_colorList, cell)) break;
      DrawColorCell(painter, CellRect(cell), GetCellColor(cell).Colour(), false);
    }
  }
  // The loop paints the current cell plain too, so the highlighted look must come after it.
  if (current_) DrawColorCell(painter, CellRect(*current_), GetCellColor(*current_).Colour(), true);
}

}  // namespace penmoor
