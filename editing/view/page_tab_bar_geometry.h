// Where the page-tab bar's tabs, arrows and reorder mark lie, as plain
// values. Tabs run from top to bottom; a tab's position is in tab
// coordinates (client y + the bar's scroll offset). Rectangles are
// half-open, left and top inside, right and bottom outside.
//
//   pos_0 = 0 ---+-----\        a tab is drawn over [pos, pos + w + tabExtra]
//                |      |       and hit over [pos, pos + w + tabGap), so
//   pos_1 -------+-----\|       neighbours overlap by tabExtra - tabGap
//                |      |
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <QPoint>
#include <QRect>

namespace penmoor {

// The sizes of a bar's tabs, in points (the font) and pixels.
struct PageTabStyle {
  int32_t fontPoints;
  int32_t margin;    // beside the text, across the bar
  int32_t tabExtra;  // a tab's length beyond its text
  int32_t tabGap;    // from one tab's text to the next tab's start
  int32_t slant;     // the cut of a tab's two right-hand corners
};

// A drawing view's tabs, and the smaller ones of a clip-art window.
inline constexpr PageTabStyle kDrawingViewTabs{9, 7, 18, 13, 4};
inline constexpr PageTabStyle kClipArtTabs{8, 7, 14, 11, 3};

struct BarRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool Contains(QPoint p) const { return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom; }
  int32_t Height() const { return bottom - top; }
  QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
  bool operator==(const BarRect&) const = default;
};

// One tab: where it starts and the pixel length of its page's name.
struct TabRun {
  int32_t pos;
  int32_t width;
};

// The tabs for names of these lengths, in page order.
std::vector<TabRun> LayOutTabs(std::span<const int32_t> widths, const PageTabStyle& style);
// The length of all tabs, the last one drawn whole.
int32_t TotalTabLength(std::span<const TabRun> tabs, const PageTabStyle& style);
// The tab a tab-coordinate y hits; -1 for none.
int TabAt(std::span<const TabRun> tabs, int32_t tabY, const PageTabStyle& style);

// The scroll arrows at the bar's foot and the tab area above them.
struct BarRects {
  bool arrowsShown = false;
  BarRect tabArea;
  BarRect upArrow;
  BarRect downArrow;
};

// The client area (0, 0, width, height); in place the arrows keep their
// outer edges inside the bar.
BarRects LayOutBar(int32_t width, int32_t height, bool inPlace, int32_t totalLength, int32_t scrollOffset);
// The scroll offset brought into 0 .. totalLength - the arrows' top.
int32_t ClampScrollOffset(int32_t offset, int32_t totalLength, const BarRects& rects);
// How far to scroll so that the tab is seen whole, a little in from
// either end of a tab area of that height; 0 when it is.
int32_t ScrollToShowTab(TabRun tab, int32_t scrollOffset, int32_t tabAreaHeight, const PageTabStyle& style);

// A tab's outline, from its top-left corner round its two cut corners
// to its bottom-left corner, for a bar barWidth pixels across.
std::array<QPoint, 6> TabOutline(int32_t pos, int32_t width, int32_t barWidth, const PageTabStyle& style);
// The same outline one pixel in: its first four points make the lit
// edge, its last three the shaded one.
std::array<QPoint, 6> TabInnerOutline(int32_t pos, int32_t width, int32_t barWidth, const PageTabStyle& style);

// Where a page dragged by its tab goes.
enum class DragZone { kOutside, kAbove, kBelow, kOnTabs };
// The zone of a client point: the tab area grown by kDragMarginX across
// and kDragMarginY along the bar is tracked.
DragZone DragZoneAt(QPoint client, const BarRect& tabArea);
inline constexpr int32_t kDragMarginX = 10;
inline constexpr int32_t kDragMarginY = 50;

// The page to move beside and the mark (tab coordinates) that shows it.
struct DropTarget {
  int index = -1;  // -1: none
  bool after = false;
  int32_t mark = -1;
  bool operator==(const DropTarget&) const = default;
};
// On a tab: its upper half puts the page before it, its lower half after.
// Below the last tab: after the last page, marked at its end.
DropTarget DropTargetAt(std::span<const TabRun> tabs, int32_t tabY, const PageTabStyle& style);
// The inverted band of a mark at client y, across a bar of that width,
// cut off at the tab area's foot.
BarRect MarkBand(int32_t clientY, int32_t barWidth, const BarRect& tabArea);

}  // namespace penmoor
