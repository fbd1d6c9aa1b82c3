/*
 * Runs a popup column of cells, each a separator or a check mark area, an image and optional text.
 * AddItem grows one shared cell size to fit; CellTop and LayoutSize sum the heights, and HitTest
 * turns a mouse point back into a cell. hover_ follows the pointer, while selected_ changes on a
 * release over a cell or through FindValue. SetCellSizes overwrites the shared size, so it belongs
 * before the first AddItem.
 */
#include "shell/controls/bitmap_menu.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "platform/ui/string_table.h"
#include "platform/ui/system_colors.h"
#include "shell/controls/button_bitmaps.h"
#include "shell/controls/toolbar_drawing.h"

namespace penmoor {
namespace {

// The image box stands right of the check mark; cells are inset from the
// palette's sides by its frame.
constexpr int kImageBoxLeft = kCheckMarkWidth + 6;
constexpr int kCellInset = 2;

QString CellText(int32_t textId) { return textId == 0 ? QString() : QString::fromStdString(LoadString(textId)); }

}  // namespace

// The bold font is set once here because AddItem measures with it and DrawCell paints with it; the
// two must agree.
CBitmapMenu::CBitmapMenu() : font_(QApplication::font()) { font_.setBold(true); }

// Answers false and changes nothing once kMaxCells cells are in use.
bool CBitmapMenu::AddItem(bool separator, int32_t imageIndex, int32_t textId, int32_t value) {
  if (count_ == kMaxCells) return false;
  cells_[count_++] = {separator ? 1 : 0, imageIndex, textId, value};
  // The check mark and the image box always fit, text or not.
  cellWidth_ = std::max(cellWidth_, kImageBoxLeft + imageBox_.width() + kCellInset * 2);
  if (!separator && textId != 0) {
    const QFontMetrics metrics(font_);
    const QString text = CellText(textId);
    // Width and height only grow here, so the widest text sets the width of the whole column.
    cellWidth_ = std::max(cellWidth_, 2 * imageBox_.width() + metrics.horizontalAdvance(text) + kCheckMarkWidth);
    cellHeight_ = std::max(cellHeight_, metrics.height() + 16);
  }
  // An existing window is resized at once, since each new cell adds to the total height.
  if (Window() != nullptr) Window()->resize(LayoutSize());
  return true;
}

void CBitmapMenu::SetCellSizes(QSize box, QSize image) {
  cellWidth_ = box.width() + 4;
  cellHeight_ = box.height() + 4;
  imageBox_ = box;
  image_ = image;
}

bool CBitmapMenu::LoadMenuBitmap(int32_t resourceId) {
  strip_ = LoadButtonBitmap(resourceId);
  return !strip_.isNull();
}

// The first cell with the value becomes both selected and hovered; without a match both stay as
// they were.
bool CBitmapMenu::FindValue(int32_t value) {
  for (int i = 0; i < count_; ++i) {
    if (cells_[i].value == value) {
      hover_ = selected_ = i;
      return true;
    }
  }
  return false;
}

int CBitmapMenu::CellHeight(int index) const { return cells_[index].separator != 0 ? separatorHeight_ : cellHeight_; }

// index may equal count_, which gives the bottom edge of the last cell; LayoutSize uses that.
int CBitmapMenu::CellTop(int index) const {
  int top = topMargin_;
  for (int i = 0; i < index; ++i) top += CellHeight(i);
  return top;
}

QSize CBitmapMenu::LayoutSize() const { return QSize(cellWidth_, CellTop(count_) + 1 + 1); }

// Answers 0 outside the cells and then leaves column untouched. Otherwise column is the cell's
// index, or -1 for a separator; row is 0 throughout, as there is a single column.
int CBitmapMenu::HitTest(const QPoint& point, int& column, int& row) {
  const QRect client = ClientRect();
  row = 0;
  if (point.x() < 0 || point.y() < 0 || point.x() >= client.width() || point.y() > client.height()) return 0;
  int bottom = topMargin_;
  for (int i = 0; i < count_; ++i) {
    bottom += CellHeight(i);
    // A point on a shared edge belongs to the upper cell, and the top margin counts as part of the
    // first. With a margin of 2 and cells 20 high, y = 22 is cell 0 and y = 23 is cell 1.
    if (bottom >= point.y()) {
      column = cells_[i].separator != 0 ? -1 : i;
      return cells_[i].separator != 0 ? kHitSeparator : kHitCell;
    }
  }
  return 0;
}

void CBitmapMenu::MoveHover(const QPoint& point) {
  int index = -1, row = 0;
  if (HitTest(point, index, row) == 0) index = -1;
  // Mouse moves within one cell end here, so they cause no repaint.
  if (index == hover_) return;
  hover_ = index;
  UpdateWindow();
}

// A press on a cell only moves the highlight; the choice waits for the release. A press outside
// calls PopUp(true) without telling the owner.
void CBitmapMenu::OnHookLButtonDown(const QPoint& point) {
  int index = -1, row = 0;
  if (HitTest(point, index, row) == 0) {
    PopUp(true);
    return;
  }
  MoveHover(point);
}

void CBitmapMenu::OnHookLButtonUp(const QPoint& point) {
  int index = -1, row = 0;
  switch (HitTest(point, index, row)) {
    case 0:
      if (Owner() != nullptr) Owner()->OnPopupClosed(false, true);
      PopUp(true);
      break;
    case kHitCell:
      MoveHover(point);
      // MoveHover has just put hover_ on the cell hit. selected_ is set before the owner is
      // called, so an owner that asks for the choice in OnPopupClosed gets the new one.
      selected_ = hover_;
      if (Owner() != nullptr) Owner()->OnPopupClosed(true, true);
      PopUp(true);
      break;
    default:  // a separator keeps the palette open
      break;
  }
}

void CBitmapMenu::OnHookMouseMove(uint32_t, const QPoint& point) { MoveHover(point); }

void CBitmapMenu::OnShowWindow(bool shown) {
  // Puts the highlight back on the selected cell, so a hover left from the last use does not
  // linger.
  hover_ = selected_;
  CCustomMenu::OnShowWindow(shown);
}

void CBitmapMenu::OnPaint(QPainter& painter) {
  for (int i = 0; i < count_; ++i) {
    // The two bits are independent: a selected cell under the pointer carries both.
    DrawCell(painter, i, (i == selected_ ? kFaceChecked : 0) | (i == hover_ ? kFacePressed : 0));
  }
}

void CBitmapMenu::DrawCell(QPainter& painter, int index, uint32_t state) {
  const BitmapMenuCell& cell = cells_[index];
  const QRect rect(kCellInset, CellTop(index), ClientRect().width() - 2 * kCellInset, CellHeight(index));
  // kFacePressed marks the hovered cell here; it picks the highlight colours and also goes on to
  // DrawToolbarFace.
  const bool highlighted = (state & kFacePressed) != 0;
  const QColor background = GetSysColor(highlighted ? SysColor::kHighlight : SysColor::kMenu);
  const QColor text = GetSysColor(highlighted ? SysColor::kHighlightText : SysColor::kMenuText);
  painter.fillRect(rect, background);
  if (cell.separator != 0) {
    const int middle = rect.center().y();
    // A shadow line directly above a light one makes the separator look like a groove.
    painter.fillRect(rect.left() + 1, middle, rect.width() - 2, 1, GetSysColor(SysColor::kBtnShadow));
    painter.fillRect(rect.left() + 1, middle + 1, rect.width() - 2, 1, GetSysColor(SysColor::kBtnHighlight));
    return;
  }
  if ((state & kFaceChecked) != 0) DrawCheckMark(painter, kCheckMarkWidth / 2, rect.center().y(), text);
  const QRect box(kImageBoxLeft, rect.top() + (rect.height() - imageBox_.height()) / 2, imageBox_.width(),
                  imageBox_.height());
  DrawToolbarFace(painter, QGuiApplication::palette(), box, {&strip_, cell.imageIndex, image_}, state);
  if (cell.textId == 0) return;
  painter.setFont(font_);
  painter.setPen(text);
  // QRect::right() is the last column inside the box, hence the + 1 to step past it.
  const QRect textRect(box.right() + 1 + kCheckMarkWidth - 4, rect.top(), rect.right() - box.right(), rect.height());
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, CellText(cell.textId));
}

}  // namespace penmoor
