/*
 * Works out the new rectangles for Align without touching any object. The union of all old bounds
 * is the frame that both axes are placed against, and it is not taken again after sizes are
 * matched. Sizes are matched first, since growing a rectangle about its centre would shift edges
 * already lined up. An Axis picks the x or y fields, so the same code serves both passes.
 */
#include "editing/commands/align_rects.h"

#include <algorithm>
#include <numeric>

namespace penmoor {

namespace {

// One axis of a rectangle: xmin/xmax or ymin/ymax.
struct Axis {
  int32_t Rect::*min;
  int32_t Rect::*max;
};

constexpr Axis kXAxis{&Rect::xmin, &Rect::xmax};
constexpr Axis kYAxis{&Rect::ymin, &Rect::ymax};

// The member pointer is looked up first: r.*axis.max means r.*(axis.max).
int32_t Extent(const Rect& r, Axis axis) { return r.*axis.max - r.*axis.min; }
// Halves toward zero: 3 and 6 give 4, -6 and -3 give -4.
int32_t Middle(const Rect& r, Axis axis) { return (r.*axis.min + r.*axis.max) / 2; }

void Move(Rect& r, Axis axis, int32_t delta) {
  r.*axis.min += delta;
  r.*axis.max += delta;
}

// Grows every rectangle on both sides to the largest extent (one short
// when the difference is odd).
void MatchExtent(std::vector<AlignItem>& items, Axis axis) {
  int32_t largest = 0;
  for (const AlignItem& item : items) largest = std::max(largest, Extent(item.oldBounds, axis));
  for (AlignItem& item : items) {
    // Half the missing extent goes to each side: 61 wide against a largest of 100 gives f = 19 and
    // a new width of 99.
    const int32_t f = (largest + item.newBounds.*axis.min - item.newBounds.*axis.max) / 2;
    item.newBounds.*axis.min -= f;
    item.newBounds.*axis.max += f;
  }
}

int32_t SortKey(const Rect& r, Axis axis, int32_t mode) {
  switch (mode) {
    case kSpaceMin:
      return r.*axis.min;
    case kSpaceMax:
      return r.*axis.max;
    // Equal gaps and even centres both sort by the middle.
    default:
      return Middle(r, axis);
  }
}

void Distribute(std::vector<AlignItem>& items, const Rect& all, Axis axis, int32_t mode) {
  const int32_t n = static_cast<int32_t>(items.size());
  // No gap to share between fewer than two.
  if (n < 2) return;
  // Sorts pointers and leaves items in place, because AlignSelection matches results to its
  // objects by index.
  std::vector<AlignItem*> sorted(items.size());
  std::transform(items.begin(), items.end(), sorted.begin(), [](AlignItem& item) { return &item; });
  std::stable_sort(sorted.begin(), sorted.end(), [axis, mode](const AlignItem* a, const AlignItem* b) {
    return SortKey(a->newBounds, axis, mode) < SortKey(b->newBounds, axis, mode);
  });
  const int32_t lo = all.*axis.min;
  const int32_t hi = all.*axis.max;
  const Rect& first = sorted.front()->newBounds;
  const Rect& last = sorted.back()->newBounds;
  switch (mode) {
    case kSpaceGaps: {
      const int64_t widths = std::accumulate(sorted.begin(), sorted.end(), int64_t{0}, [axis](int64_t sum, const AlignItem* item) {
        return sum + Extent(item->newBounds, axis);
      });
      // For widths 20, 30 and 20 between 0 and 100 the gap is 30 / 2 = 15, which puts the left
      // edges at 0, 35 and 80. When the widths exceed the room the gap is negative and neighbours
      // overlap evenly. A remainder is dropped, so the last one can end a little short of hi.
      const int32_t gap = static_cast<int32_t>((hi - widths - lo) / (n - 1));
      int32_t x = lo;
      for (AlignItem* item : sorted) {
        Move(item->newBounds, axis, x - item->newBounds.*axis.min);
        x += Extent(item->newBounds, axis) + gap;
      }
      break;
    }
    case kSpaceMin: {
      // The last edge is chosen so that its rectangle ends at hi: from 0 to 100 with the last 20
      // wide and three items, the step is 40 and the edges are 0, 40 and 80.
      const int32_t step = (hi - Extent(last, axis) - lo) / (n - 1);
      for (int32_t k = 0; k < n; ++k) Move(sorted[k]->newBounds, axis, lo + k * step - sorted[k]->newBounds.*axis.min);
      break;
    }
    case kSpaceCentre: {
      // c is the centre of the first rectangle placed at lo, and the term in the step is minus
      // half the last extent. With 20 wide first, 30 wide last, three items and 0 to 100, c is 10,
      // the step 75 / 2 = 37, and the centres are 10, 47 and 84.
      const int32_t c = lo + Extent(first, axis) / 2;
      const int32_t step = (hi + (last.*axis.min - last.*axis.max) / 2 - c) / (n - 1);
      for (int32_t k = 0; k < n; ++k) Move(sorted[k]->newBounds, axis, c + k * step - Middle(sorted[k]->newBounds, axis));
      break;
    }
    case kSpaceMax: {
      // e is the far edge of the first rectangle placed at lo: 20 wide, three items and 0 to 100
      // give edges at 20, 60 and 100.
      const int32_t e = lo + Extent(first, axis);
      const int32_t step = (hi - e) / (n - 1);
      for (int32_t k = 0; k < n; ++k) Move(sorted[k]->newBounds, axis, e + k * step - sorted[k]->newBounds.*axis.max);
      break;
    }
    default:
      break;
  }
}

void AlignAxis(std::vector<AlignItem>& items, const Rect& all, Axis axis, int32_t mode) {
  switch (mode) {
    case kAlignToMin:
      for (AlignItem& item : items) Move(item.newBounds, axis, all.*axis.min - item.newBounds.*axis.min);
      break;
    case kAlignToCentre:
      for (AlignItem& item : items) Move(item.newBounds, axis, Middle(all, axis) - Middle(item.newBounds, axis));
      break;
    case kAlignToMax:
      for (AlignItem& item : items) Move(item.newBounds, axis, all.*axis.max - item.newBounds.*axis.max);
      break;
    case kSpaceGaps:
    case kSpaceMin:
    case kSpaceCentre:
    case kSpaceMax:
      Distribute(items, all, axis, mode);
      break;
    // kAlignKeep and values outside the list, such as -1 for a row with no button checked, leave
    // this axis alone.
    default:
      break;
  }
}

}  // namespace

void AlignRects(std::vector<AlignItem>& items, int32_t horizontal, int32_t vertical, int32_t match) {
  Rect all;
  Rect::SetEmpty(all);
  for (AlignItem& item : items) {
    item.newBounds = item.oldBounds;
    Rect::Union(all, item.oldBounds, all);
  }
  if ((match & kMatchWidth) != 0) MatchExtent(items, kXAxis);
  if ((match & kMatchHeight) != 0) MatchExtent(items, kYAxis);
  AlignAxis(items, all, kXAxis, horizontal);
  AlignAxis(items, all, kYAxis, vertical);
}

}  // namespace penmoor
