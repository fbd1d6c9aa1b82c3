/*
 * Places toolbar entries in one pass, each derived from the rectangle before it, and finds buttons
 * and the total extent from the result. Entries and rectangles share their indexes, so HitTestBar
 * needs the rectangles LayOutBar made for the same entries.
 */
#include "platform/ui/bar_layout.h"

namespace penmoor {

std::vector<QRect> LayOutBar(const std::vector<BarEntry>& entries, QSize button, bool vertical, QPoint origin) {
  const int rowLimit = vertical ? kVerticalRowLimit : kHorizontalRowLimit;
  std::vector<QRect> rects;
  rects.reserve(entries.size());
  // Right and bottom are exclusive here, as the neighbour's left is
  // previous right - 1.
  int left = origin.x(), top = origin.y(), right = left + button.width(), bottom = top + button.height();
  // The column of the latest button in its row; separators on a horizontal bar do not count.
  int columns = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const BarEntry& entry = entries[i];
    if (i > 0) {
      if (entry.separator && !vertical) {
        left = right - 1;
        right = left + entry.width;
      } else if (entry.separator) {
        top = bottom - 1;
        bottom = top + entry.width;
        left = origin.x();
        right = left + button.width();
        // Marks the row as full, so the next button opens a new row below the separator.
        columns = rowLimit;
      } else if (++columns >= rowLimit) {
        columns = 0;
        top = bottom - 1;
        bottom = top + button.height();
        left = origin.x();
        right = left + button.width();
      } else {
        // Buttons 24 wide from x 2: the first covers 2 to 25, the second starts at 25 and ends at
        // 48, sharing column 25.
        left = right - 1;
        right = left + button.width();
      }
    } else if (entry.separator) {
      right = left + entry.width;
    }
    rects.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
  }
  return rects;
}

int HitTestBar(const std::vector<BarEntry>& entries, const std::vector<QRect>& rects, QSize button,
               bool vertical, int rows, QPoint point) {
  if (rects.empty()) return -1;
  const QPoint start = rects.front().topLeft();
  const int rowLimit = vertical ? kVerticalRowLimit : kHorizontalRowLimit;
  if (point.y() < start.y() || point.y() > start.y() + rows * button.height() || point.x() < start.x() ||
      point.x() > start.x() + rowLimit * button.width()) {
    return -1;
  }
  for (size_t i = 0; i < rects.size(); ++i) {
    // The first match wins, so a shared border pixel belongs to the earlier button.
    if (!entries[i].separator && rects[i].contains(point)) return static_cast<int>(i);
  }
  return -1;
}

QRect BarExtent(const std::vector<QRect>& rects) {
  QRect extent;
  for (const QRect& rect : rects) extent |= rect;
  return extent;
}

}  // namespace penmoor
