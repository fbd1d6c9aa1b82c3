/*
 * Computes tab and arrow positions, hit tests and scroll distances from its arguments alone,
 * keeping no state. Name widths become runs in LayOutTabs; their total length and the scroll
 * offset then decide in LayOutBar whether arrows take room from the tab area. Hit and drop tests
 * work on those runs in tab coordinates, so callers add the scroll offset to a client y first,
 * while DragZoneAt and MarkBand take client values.
 */
#include "editing/view/page_tab_bar_geometry.h"

#include <algorithm>

namespace penmoor {

namespace {

// An arrow button is a little shorter than the bar is wide.
constexpr int32_t ArrowSize(int32_t width) { return width - width / 4; }

}  // namespace

std::vector<TabRun> LayOutTabs(std::span<const int32_t> widths, const PageTabStyle& style) {
  std::vector<TabRun> tabs;
  tabs.reserve(widths.size());
  int32_t pos = 0;
  for (const int32_t w : widths) {
    // With a gap of 13, widths 40 and 30 start at 0 and 53.
    tabs.push_back({pos, w});
    pos += w + style.tabGap;
  }
  return tabs;
}

int32_t TotalTabLength(std::span<const TabRun> tabs, const PageTabStyle& style) {
  // The last tab is drawn tabExtra past its text, both end rows included. For widths 40 and 30
  // with extra 18 and gap 13: 6 + 53 + 30 + 13 = 102, matching rows 0 to 101.
  int32_t length = style.tabExtra - style.tabGap + 1;
  if (!tabs.empty()) length += tabs.back().pos + tabs.back().width + style.tabGap;
  return length;
}

int TabAt(std::span<const TabRun> tabs, int32_t tabY, const PageTabStyle& style) {
  // Tabs are in order: the last one starting at or above y is the only
  // candidate.
  auto after = std::upper_bound(tabs.begin(), tabs.end(), tabY, [](int32_t y, const TabRun& t) { return y < t.pos; });
  if (after == tabs.begin()) return -1;
  const TabRun& tab = *(after - 1);
  // The gap belongs to the tab before it: with a tab at 0, width 40 and gap 13, y 52 still hits it
  // and 53 does not.
  return tabY < tab.pos + tab.width + style.tabGap ? static_cast<int>(after - 1 - tabs.begin()) : -1;
}

BarRects LayOutBar(int32_t width, int32_t height, bool inPlace, int32_t totalLength, int32_t scrollOffset) {
  BarRects r;
  // A nonzero offset keeps the arrows even when everything would fit, so the tabs can be scrolled
  // back.
  r.arrowsShown = scrollOffset != 0 || height < totalLength;
  // The buttons reach one pixel past the bar's right and bottom edges,
  // which hides those outline lines against the window's edge.
  const int32_t w = width + 1;
  const int32_t a = ArrowSize(w);
  r.downArrow = {0, height - a + 1, width + 1, height + 1};
  // The buttons share one outline row. For width 19 and height 200, a is 15: the down arrow starts
  // at 186, the up arrow covers 172 to 186, and the tab area ends at 172.
  r.upArrow = {0, r.downArrow.top - (a - 1), width + 1, r.downArrow.bottom - (a - 1)};
  if (inPlace) {
    r.upArrow.top += 1;
    r.upArrow.right -= 1;
    r.downArrow.right -= 1;
    r.downArrow.bottom -= 1;
  }
  r.tabArea = {0, 0, width, r.arrowsShown ? r.upArrow.top : height};
  return r;
}

int32_t ClampScrollOffset(int32_t offset, int32_t totalLength, const BarRects& rects) {
  // The outer max wins when the tabs are shorter than the space above the arrows, giving 0 rather
  // than a negative offset.
  return std::max(0, std::min(offset, totalLength - rects.upArrow.top));
}

int32_t ScrollToShowTab(TabRun tab, int32_t scrollOffset, int32_t tabAreaHeight, const PageTabStyle& style) {
  const int32_t lo = scrollOffset + style.fontPoints;
  // A tab too long for the area makes hi equal lo, so its start is what gets shown.
  const int32_t hi = std::max(lo, scrollOffset + tabAreaHeight - style.tabExtra - style.fontPoints - tab.width);
  if (tab.pos < lo) return tab.pos - lo;
  if (tab.pos > hi) return tab.pos - hi;
  return 0;
}

std::array<QPoint, 6> TabOutline(int32_t pos, int32_t width, int32_t barWidth, const PageTabStyle& style) {
  const int32_t right = barWidth - 1;
  const int32_t bottom = pos + width + style.tabExtra;
  const int32_t s = style.slant;
  return {QPoint(0, pos),           QPoint(right - s, pos),   QPoint(right, pos + s),
          QPoint(right, bottom - s), QPoint(right - s, bottom), QPoint(0, bottom)};
}

std::array<QPoint, 6> TabInnerOutline(int32_t pos, int32_t width, int32_t barWidth, const PageTabStyle& style) {
  const int32_t right = barWidth - 2;
  const int32_t top = pos + 1;
  const int32_t bottom = pos + width + style.tabExtra - 1;
  const int32_t s = style.slant - 1;
  return {QPoint(1, top),           QPoint(right - s, top),   QPoint(right, top + s),
          QPoint(right, bottom - s), QPoint(right - s, bottom), QPoint(0, bottom)};
}

DragZone DragZoneAt(QPoint client, const BarRect& tabArea) {
  const BarRect tracked{tabArea.left - kDragMarginX, tabArea.top - kDragMarginY, tabArea.right + kDragMarginX,
                        tabArea.bottom + kDragMarginY};
  // Tested first, so above and below mean only the margins: for a tab area from 0 to 172, y -50 is
  // above and -51 outside.
  if (!tracked.Contains(client)) return DragZone::kOutside;
  if (client.y() < tabArea.top) return DragZone::kAbove;
  if (client.y() >= tabArea.bottom) return DragZone::kBelow;
  return DragZone::kOnTabs;
}

DropTarget DropTargetAt(std::span<const TabRun> tabs, int32_t tabY, const PageTabStyle& style) {
  if (tabs.empty()) return {};
  const int hit = TabAt(tabs, tabY, style);
  if (hit < 0) {
    if (tabY < 0) return {};
    const TabRun& last = tabs.back();
    return {static_cast<int>(tabs.size()) - 1, true, last.pos + last.width + style.tabGap};
  }
  const TabRun& tab = tabs[static_cast<size_t>(hit)];
  const int32_t next = tab.pos + tab.width + style.tabGap;
  // For a tab at 0 whose next one starts at 53, y 25 drops before it with the mark at 0, y 26
  // after it with the mark at 53.
  const bool after = tabY >= tab.pos + (next - tab.pos) / 2;
  return {hit, after, after ? next : tab.pos};
}

BarRect MarkBand(int32_t clientY, int32_t barWidth, const BarRect& tabArea) {
  return {0, clientY - 3, barWidth, std::min(clientY + 7, tabArea.bottom)};
}

}  // namespace penmoor
