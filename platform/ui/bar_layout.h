// Where a toolbar's entries fall: buttons in rows of two on a vertical
// bar and in one row on a horizontal one, neighbours sharing their
// border pixel, separators continuing a row or starting a band.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace penmoor {

// One entry of a bar: a button, or a separator of the given width.
struct BarEntry {
  bool separator = false;
  int width = 0;
};

inline constexpr int kVerticalRowLimit = 2;
inline constexpr int kHorizontalRowLimit = 1000;

// The rectangle of every entry, the first button's top-left at origin.
std::vector<QRect> LayOutBar(const std::vector<BarEntry>& entries, QSize button, bool vertical, QPoint origin);

// The index of the button holding point (right and bottom edges
// excluded), -1 for none; rows counts the bar's rows of buttons.
int HitTestBar(const std::vector<BarEntry>& entries, const std::vector<QRect>& rects, QSize button,
               bool vertical, int rows, QPoint point);

// The rectangle all entries cover; empty without entries.
QRect BarExtent(const std::vector<QRect>& rects);

}  // namespace penmoor
