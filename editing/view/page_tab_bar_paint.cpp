// The page-tab bar's picture: the tabs (the current one last, white, over
// its neighbours), the line along the left edge, the scroll arrows as
// buttons, and the reorder mark inverted over everything.
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include "editing/view/page_tab_bar.h"
#include "editing/view/tablo_view.h"
#include "platform/ui/system_colors.h"

namespace penmoor {

namespace {

// A tab a few pixels off the area drawn may still reach into it with its
// outline.
constexpr int32_t kClipSlack = 4;
// The arrow inside a button keeps this far from its edges.
constexpr int32_t kArrowInset = 5;

QPolygon PolygonOf(const std::array<QPoint, 6>& points, size_t first, size_t count) {
  QPolygon polygon;
  for (size_t i = first; i < first + count; ++i) polygon << points[i];
  return polygon;
}

}  // namespace

CDocumentPage* CPageTabBar::CurrentPage() const {
  if (highlightedPage_ != nullptr) return highlightedPage_;
  return view_ != nullptr ? view_->ShownPage() : nullptr;
}

void CPageTabBar::PaintTab(QPainter& painter, const TabRun& tab, const CDocumentPage& page, bool current) const {
  const QColor face = GetSysColor(SysColor::kBtnFace, palette());
  painter.setPen(Qt::black);
  painter.setBrush(current ? QColor(Qt::white) : face);
  painter.drawPolygon(PolygonOf(TabOutline(tab.pos, tab.width, barWidth_, style_), 0, 6));
  const std::array<QPoint, 6> inner = TabInnerOutline(tab.pos, tab.width, barWidth_, style_);
  painter.setPen(Qt::white);
  painter.drawPolyline(PolygonOf(inner, 0, 4));
  painter.setPen(GetSysColor(SysColor::kBtnShadow, palette()));
  painter.drawPolyline(PolygonOf(inner, 3, 3));
  // The name runs downwards, the tops of its letters to the right.
  painter.save();
  painter.setPen(Qt::black);
  painter.translate(2, tab.pos + style_.tabExtra / 2);
  painter.rotate(90);
  painter.drawText(0, -QFontMetrics(font_).descent(), PageTabText(page));
  painter.restore();
}

void CPageTabBar::PaintArrowButton(QPainter& painter, const BarRect& button, bool up, bool pressed) const {
  const QColor face = GetSysColor(SysColor::kBtnFace, palette());
  const QColor shadow = GetSysColor(SysColor::kBtnShadow, palette());
  const int32_t l = button.left;
  const int32_t t = button.top;
  const int32_t r = button.right - 1;  // the outline's right and bottom lines
  const int32_t b = button.bottom - 1;
  painter.setPen(Qt::black);
  painter.setBrush(face);
  painter.drawRect(l, t, r - l, b - t);
  if (pressed) {
    painter.setPen(shadow);
    painter.drawLine(l + 1, t + 1, r - 1, t + 1);
    painter.drawLine(l + 1, t + 1, l + 1, b - 1);
  } else {
    painter.setPen(Qt::white);
    painter.drawLine(l + 1, t + 1, r - 2, t + 1);
    painter.drawLine(l + 1, t + 1, l + 1, b - 2);
    painter.setPen(shadow);
    for (int32_t in : {1, 2}) {
      painter.drawLine(l + 1, b - in, r - 1, b - in);
      painter.drawLine(r - in, t + 1, r - in, b - 1);
    }
  }
  // Rows of the arrow, 2 pixels shorter and 1 further right each, from
  // the base to the apex, centred on the button.
  const int32_t shift = pressed ? 1 : 0;
  const int32_t base = button.right - button.left - 2 * kArrowInset;
  const int32_t rows = (base + 1) / 2;
  const int32_t middle = (button.top + button.bottom) / 2;
  const int32_t baseRow = up ? middle + rows / 2 : middle - rows / 2;
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t y = (up ? baseRow - row : baseRow + row) + shift;
    const int32_t x = button.left + kArrowInset + row + shift;
    painter.fillRect(x, y, base - 2 * row, 1, Qt::black);
  }
}

QRect CPageTabBar::MarkRect(int32_t mark) const {
  if (mark < 0) return {};
  return MarkBand(mark - scrollOffset_, width(), rects_.tabArea).ToQRect();
}

void CPageTabBar::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect clip = event->rect();
  painter.fillRect(clip, GetSysColor(SysColor::kBtnFace, palette()));
  MeasureTabs();
  painter.setFont(font_);

  // Tabs in tab coordinates.
  painter.save();
  painter.translate(0, -scrollOffset_);
  const int32_t top = clip.top() + scrollOffset_ - kClipSlack;
  const int32_t bottom = clip.bottom() + scrollOffset_ + kClipSlack;
  const CDocumentPage* current = CurrentPage();
  int currentIndex = -1;
  for (size_t i = 0; i < tabs_.size(); ++i) {
    const TabRun& tab = tabs_[i];
    if (pages_[i] == current) {
      currentIndex = static_cast<int>(i);
      continue;
    }
    if (tab.pos + tab.width + style_.tabExtra < top || tab.pos > bottom) continue;
    PaintTab(painter, tab, *pages_[i], false);
  }
  if (currentIndex >= 0) {
    const auto i = static_cast<size_t>(currentIndex);
    PaintTab(painter, tabs_[i], *pages_[i], true);
  }
  painter.restore();

  if (!inPlace_) painter.fillRect(0, 0, 1, height(), Qt::black);
  if (rects_.arrowsShown) {
    PaintArrowButton(painter, rects_.upArrow, true, pressedArrow_ == Arrow::kUp);
    PaintArrowButton(painter, rects_.downArrow, false, pressedArrow_ == Arrow::kDown);
  }
  if (insertMark_ >= 0) {
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(MarkRect(insertMark_), Qt::black);
  }
}

}  // namespace penmoor
