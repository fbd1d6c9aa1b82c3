/*
 * Shows a colour list as a scrolling grid and lets the mouse pick an entry in it. FitInto settles
 * the cell size and the visible rows, on which hit testing, painting and scrolling rely. The
 * selection is an index into the whole list, whereas a GridCell counts rows from firstRow_, so the
 * two convert through that field. Edits change the caller's list directly; those that alter its
 * length also refresh the scroll range. Mouse presses, drags and releases go through SelectAt and
 * report a change through the owner's callbacks.
 */
#include "shell/controls/color_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"
#include "shell/colours/color_list.h"

namespace penmoor {
namespace {

constexpr int32_t kBorder3d = 5;
constexpr int32_t kBorderFlat = 2;

QColor ToQColor(uint32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

void DrawCell(QPainter& painter, const QRect& cell, uint32_t colour, bool selected) {
  const QColor ring = selected ? Qt::black : Qt::white;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(ring);
  // drawRect with a one-pixel pen covers one pixel more than the rectangle's width, hence the
  // uneven insets. In a 22-pixel cell the rings cover pixels -1 and 22, then 0 and 21, and the
  // swatch spans 2 to 19.
  painter.drawRect(cell.adjusted(-1, -1, 0, 0));
  painter.drawRect(cell.adjusted(0, 0, -1, -1));
  painter.setPen(selected ? Qt::white : Qt::black);
  painter.setBrush(ToQColor(colour));
  painter.drawRect(cell.adjusted(2, 2, -3, -3));
}

}  // namespace

CColorGrid::CColorGrid(CColorList& list, bool ctl3d, QWidget* parent)
    : QWidget(parent), list_(list), border_(ctl3d ? kBorder3d : kBorderFlat), scrollBar_(new QScrollBar(Qt::Vertical, this)) {
  setWindowTitle("Color Grid");
  connect(scrollBar_, &QScrollBar::actionTriggered, this, [this](int action) { Scroll(action); });
}

std::size_t CColorGrid::Count() const { return list_.Count(); }

void CColorGrid::FitInto(const QRect& area) {
  const int32_t bar = scrollBar_->sizeHint().width();
  // Whole cells that fit inside the area beside the scroll bar.
  cellSize_ = (area.width() - 2 * border_ - bar) / kGridColumns;
  // With an area 400 wide, borders of 5 and a bar of 16, cells are 374 / 16 = 23 pixels and the
  // grid 394, centred 3 pixels in. The area must leave each cell at least one pixel, since the
  // next line divides by the cell size.
  const int32_t width = kGridColumns * cellSize_ + 2 * border_ + bar;
  visibleRows_ = std::max((area.height() - 2 * border_) / cellSize_, 1);
  setGeometry(area.x() + (area.width() - width) / 2, area.y(), width, visibleRows_ * cellSize_ + 2 * border_);
  UpdateScrollRange();
}

void CColorGrid::resizeEvent(QResizeEvent*) {
  const int32_t bar = scrollBar_->sizeHint().width();
  scrollBar_->setGeometry(width() - bar - 1, 1, bar, height() - 2);
}

uint32_t CColorGrid::GetColor(std::size_t index) const {
  const CColorDef* def = list_.GetDef(index);
  return def != nullptr ? def->Colour() & 0xFFFFFF : 0;
}

void CColorGrid::SelectColor(uint32_t colour) {
  selected_ = Count() == 0 ? 0 : Count() - 1;
  for (std::size_t i = 0; i < Count(); ++i) {
    if (list_.GetDef(i)->Colour() == colour) {
      selected_ = i;
      break;
    }
  }
  update();
}

// One more than the number of full rows: 31 colours give 2 rows, 32 give 3.
int32_t CColorGrid::TotalRows() const { return static_cast<int32_t>(Count() / kGridColumns) + 1; }

void CColorGrid::UpdateScrollRange() {
  scrollBar_->setRange(0, std::max(TotalRows() - visibleRows_, 0));
  scrollBar_->setPageStep(visibleRows_);
  scrollBar_->setValue(firstRow_);
  scrollBar_->setEnabled(true);
  update();
}

bool CColorGrid::SetSelection(GridCell cell) {
  // Column 3 of visible row 1, with row 2 on top, is 3 + 16 * 3 = 51. An index past the end is
  // refused like an unchanged one.
  const std::size_t index = static_cast<std::size_t>(cell.column + kGridColumns * (cell.row + firstRow_));
  if (index == selected_ || index >= Count()) return false;
  selected_ = index;
  update();
  return true;
}

void CColorGrid::AddColor(uint32_t colour, bool asNew) {
  if (!asNew) {
    if (CColorDef* def = list_.GetDef(selected_)) def->SetSolidColor(colour, RgbToHls(colour));
    update();
    return;
  }
  // The quotient changes when the new entry fills a row: going from 15 to 16 entries raises
  // TotalRows from 1 to 2. The range must grow before the scroll step, as the bar would clamp the
  // new position.
  const std::size_t rowsBefore = Count() / kGridColumns;
  list_.AddDef(std::make_unique<CColorDef>(CColorDef::Solid(colour)));
  selected_ = Count() - 1;
  if (Count() / kGridColumns != rowsBefore) {
    UpdateScrollRange();
    Scroll(QAbstractSlider::SliderSingleStepAdd);
  }
  UpdateScrollRange();
}

void CColorGrid::ChangeSelected(uint32_t colour) {
  if (GetSelectedColor() == (colour & 0xFFFFFF)) return;
  AddColor(colour, false);
}

void CColorGrid::DeleteSelected() {
  if (Count() <= 1) {
    ShowMessageText(LoadString(kStrDeleteLastColor), MessageBoxIcon::kExclamation);
    return;
  }
  const int32_t rowsBefore = TotalRows();
  list_.RemoveAt(selected_);
  // The index now points at the entry that followed the removed one; past the end it steps back to
  // the new last entry.
  if (selected_ >= Count()) selected_ = Count() - 1;
  // With 8 visible rows, going from 144 to 143 colours cuts 10 rows to 9, so the highest possible
  // first row drops from 2 to 1 and the view steps up with it.
  if (TotalRows() < rowsBefore) Scroll(QAbstractSlider::SliderSingleStepSub);
  UpdateScrollRange();
  Notify(onSelectionChanged);
}

std::optional<GridCell> CColorGrid::HitTest(const QPoint& point) const {
  if (!rect().contains(point)) return std::nullopt;
  const int32_t column = (point.x() - border_) / cellSize_;
  const int32_t row = (point.y() - border_) / cellSize_;
  // Division truncates towards zero, so a point just inside the left or top border would count as
  // column or row 0 without the explicit tests.
  if (point.x() < border_ || point.y() < border_ || column >= kGridColumns || row >= visibleRows_) {
    return std::nullopt;
  }
  if (static_cast<std::size_t>(column + kGridColumns * (row + firstRow_)) >= Count()) return std::nullopt;
  return GridCell{column, row};
}

void CColorGrid::Scroll(int action) {
  const int32_t total = TotalRows();
  int32_t first = firstRow_;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      if (first > 0) --first;
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      if (visibleRows_ < total - first) ++first;
      break;
    case QAbstractSlider::SliderPageStepSub:
      if (first > 0) first -= std::min(visibleRows_, first);
      break;
    case QAbstractSlider::SliderPageStepAdd:
      // Paging down keeps one old row in view: with 20 rows, 8 visible, from row 0 it moves
      // min(12, 7) = 7. Paging up moves a full 8.
      if (visibleRows_ < total - first) first += std::min(total - first - visibleRows_, visibleRows_ - 1);
      break;
    case QAbstractSlider::SliderMove:
      // Qt sends the action before it updates value(), so only sliderPosition() has the new place.
      first = scrollBar_->sliderPosition();
      break;
    case QAbstractSlider::SliderToMinimum:
      first = 0;
      break;
    case QAbstractSlider::SliderToMaximum:
      if (total - visibleRows_ >= 0) first = total - visibleRows_;
      break;
    default:
      break;
  }
  SetFirstRow(first);
}

void CColorGrid::SetFirstRow(int32_t row) {
  // The thumb follows the first row, overriding the bar's own step.
  scrollBar_->setSliderPosition(row);
  if (row == firstRow_) return;
  firstRow_ = row;
  update();
}

QRect CColorGrid::CellRect(GridCell cell) const {
  return QRect(border_ + cell.column * cellSize_, border_ + cell.row * cellSize_, cellSize_, cellSize_);
}

void CColorGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QRect inner = rect().adjusted(0, 0, -1, -1);
  if (border_ == kBorder3d) {
    const QColor outer[] = {QColor(128, 128, 128), Qt::white};
    const QColor innerEdge[] = {Qt::black, QColor(192, 192, 192)};
    for (int ring = 0; ring < 2; ++ring) {
      const QColor* colours = ring == 0 ? outer : innerEdge;
      const QRect r = inner.adjusted(ring, ring, -ring, -ring);
      painter.setPen(colours[0]);
      painter.drawLine(r.topLeft(), r.topRight());
      painter.drawLine(r.topLeft(), r.bottomLeft());
      painter.setPen(colours[1]);
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
    }
  } else {
    painter.setPen(Qt::black);
    painter.drawRect(inner);
  }
  const std::size_t firstIndex = static_cast<std::size_t>(firstRow_ * kGridColumns);
  const std::size_t end = std::min(Count(), firstIndex + static_cast<std::size_t>(visibleRows_ * kGridColumns));
  for (std::size_t index = firstIndex; index < end; ++index) {
    const int32_t offset = static_cast<int32_t>(index - firstIndex);
    const GridCell cell{offset % kGridColumns, offset / kGridColumns};
    DrawCell(painter, CellRect(cell), GetColor(index), index == selected_);
  }
}

bool CColorGrid::SelectAt(const QPoint& point) {
  const std::optional<GridCell> cell = HitTest(point);
  return cell && SetSelection(*cell);
}

void CColorGrid::Notify(const std::function<void()>& listener) const {
  if (listener) listener();
}

void CColorGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  tracking_ = true;
  if (SelectAt(event->position().toPoint())) Notify(onSelectionChanged);
}

void CColorGrid::mouseMoveEvent(QMouseEvent* event) {
  if (tracking_ && (event->buttons() & Qt::LeftButton) != 0 && SelectAt(event->position().toPoint())) {
    Notify(onSelectionChanged);
  }
}

void CColorGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (!tracking_ || event->button() != Qt::LeftButton) return;
  tracking_ = false;
  if (SelectAt(event->position().toPoint())) Notify(onSelectionChanged);
  // Comes after a selection notice, and only for a release whose press began in the grid.
  Notify(onReleased);
}

}  // namespace penmoor
