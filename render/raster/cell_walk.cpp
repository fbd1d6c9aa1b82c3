// Anti-aliased rows. Each pixel row is cut into bands at the corners
// inside it where an outline turns back (a start or end of an edge that
// no other edge of the same sides continues), so that within a band every
// chain of edges runs from its top to its bottom and the order of the
// chains holds across it. Each band is walked once, at its middle, to
// learn where the visible record changes; the chains crossed there bound
// the area of the records on both sides. A row with many such corners is
// cut into a few equal bands instead, a chain ending inside one carried on
// upright to the band's edge.
#include <algorithm>
#include <climits>

#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

// Turning corners a row is cut at before it is cut evenly instead.
constexpr size_t kMaxCornerSplits = 6;
constexpr int32_t kEvenBands = 2;

bool SameSides(const EdgeSides& a, const EdgeSides& b) {
  return a.left == b.left && a.right == b.right && a.kind == b.kind && a.direction == b.direction;
}

bool SamePlace(const CellCorner& a, const CellCorner& b) {
  return a.y == b.y && a.x == b.x && SameSides(a.sides, b.sides);
}

// A corner's height in its row, its x and its ranks, each saturated into
// a field of one 64-bit key, so that most comparisons are one compare.
// Saturating keeps the key's order that of the fields; equal keys fall
// back on the fields themselves.
uint64_t CornerKey(int64_t yInRow, int64_t x, const EdgeSides& sides) {
  constexpr uint32_t kRankField = (1u << 12) - 1;
  const int64_t clampedX = std::clamp<int64_t>(x, INT32_MIN, INT32_MAX) - int64_t{INT32_MIN};
  return static_cast<uint64_t>(yInRow) << 56 | static_cast<uint64_t>(clampedX) << 24 |
         uint64_t{std::min(sides.left, kRankField)} << 12 | std::min(sides.right, kRankField);
}

inline bool CornerBefore(const CellCorner& a, const CellCorner& b) {
  if (a.key != b.key) return a.key < b.key;
  if (a.y != b.y) return a.y < b.y;
  if (a.x != b.x) return a.x < b.x;
  if (a.sides.left != b.sides.left) return a.sides.left < b.sides.left;
  if (a.sides.right != b.sides.right) return a.sides.right < b.sides.right;
  if (a.sides.kind != b.sides.kind) return a.sides.kind < b.sides.kind;
  if (a.sides.direction != b.sides.direction) return a.sides.direction < b.sides.direction;
  return a.slot < b.slot;
}

// Links the chains through the corners inside the row and lists where the
// row must be cut: its top, the turning corners, its bottom.
void RowBands(ScanWalk& w) {
  const int64_t top = w.rowTop, bottom = w.rowTop + kCellOne;
  w.starts.clear();
  w.ends.clear();
  for (const ActiveRef& ref : w.active) {
    CellEdge& e = w.cellSlots[ref.slot];
    e.prev = e.next = -1;
    auto corner = [&](int64_t y, int64_t x) {
      return CellCorner{CornerKey(y - top, x, e.sides), y, x, e.sides, ref.slot};
    };
    if (e.y0 > top && e.y0 < bottom) w.starts.push_back(corner(e.y0, e.x0));
    if (e.y1 > top && e.y1 < bottom) w.ends.push_back(corner(e.y1, e.x1));
  }
  auto before = [](const CellCorner& a, const CellCorner& b) { return CornerBefore(a, b); };
  std::sort(w.starts.begin(), w.starts.end(), before);
  std::sort(w.ends.begin(), w.ends.end(), before);
  w.splits.clear();
  auto split = [&](int64_t y) { w.splits.push_back(static_cast<int32_t>(y - top)); };
  // Both lists are in one order: heads at one place join, else the lesser
  // head can meet nothing further on and turns.
  size_t i = 0, j = 0;
  while (i < w.ends.size() || j < w.starts.size()) {
    if (i < w.ends.size() && j < w.starts.size() && SamePlace(w.ends[i], w.starts[j])) {
      w.cellSlots[w.ends[i].slot].next = static_cast<int32_t>(w.starts[j].slot);
      w.cellSlots[w.starts[j].slot].prev = static_cast<int32_t>(w.ends[i].slot);
      ++i, ++j;
    } else if (j == w.starts.size() || (i < w.ends.size() && CornerBefore(w.ends[i], w.starts[j]))) {
      split(w.ends[i++].y);
    } else {
      split(w.starts[j++].y);
    }
  }
  std::sort(w.splits.begin(), w.splits.end());
  w.splits.erase(std::unique(w.splits.begin(), w.splits.end()), w.splits.end());
  if (w.splits.size() > kMaxCornerSplits) {
    w.splits.clear();
    for (int32_t k = 1; k < kEvenBands; ++k) w.splits.push_back(k * kCellOne / kEvenBands);
  }
  w.splits.insert(w.splits.begin(), 0);
  w.splits.push_back(kCellOne);
}

// The edges' order at a band's middle: from their order at the band
// before, by insertion.
void OrderAt(ScanWalk& w, int64_t y, int32_t clipX0, int32_t clipX1) {
  for (ActiveRef& ref : w.active) {
    const CellEdge& e = w.cellSlots[ref.slot];
    const int64_t x = e.XAt(std::clamp(y, e.y0, e.y1));
    ref.key = ActiveRef::Key(ClampX(x, clipX0, clipX1), static_cast<uint32_t>(ref.key));
    ref.atMiddle = e.y0 <= y && e.y1 > y;
  }
  InsertionSort(w.active);
}

// Walks the band at its middle: only the edges crossing the middle are
// crossed, each standing for its chain.
void WalkBandOfRow(ScanWalk& w, int32_t top, int32_t bottom, int32_t clipX0, int32_t clipX1) {
  w.bandTop = w.rowTop + top;
  w.bandBottom = w.rowTop + bottom;
  const int64_t middle = (w.bandTop + w.bandBottom) / 2;
  OrderAt(w, middle, clipX0, clipX1);
  for (const ActiveRef& ref : w.active) {
    if (!ref.atMiddle) continue;
    w.crossing = static_cast<int32_t>(ref.slot);
    CrossEdge(w, w.cellSlots[ref.slot].sides, ref.X());
  }
  w.crossing = -1;
  if (w.onCount != 0 || w.currentRank >= 0) CloseRow(w);
}

}  // namespace

void WalkCellBand(ScanWalk& w, int32_t from, int32_t to) {
  const ScanState& s = *w.scan;
  constexpr int kClipToCell = kCellShift - kAaUnitShift;
  const int32_t clipX0 = s.clipX0 * (1 << kClipToCell), clipX1 = s.clipX1 * (1 << kClipToCell);
  for (int32_t y = from; y <= to; ++y) {
    ActivateEdges(w, y, y == from);
    if (!w.entering.empty()) {
      // Keyed at their tops, the entering edges merge in nearly in place.
      for (ActiveRef& ref : w.entering) {
        const CellEdge& e = w.cellSlots[ref.slot];
        ref.key = ActiveRef::Key(ClampX(e.x0, clipX0, clipX1), static_cast<uint32_t>(ref.key));
      }
      MergeEntering(w);
    }
    w.rowTop = int64_t{y} << kCellShift;
    w.pixelRow = y;
    SetTargetRow(w, y);
    PrepareCells(w);
    RowBands(w);
    for (size_t b = 0; b + 1 < w.splits.size(); ++b) WalkBandOfRow(w, w.splits[b], w.splits[b + 1], clipX0, clipX1);
    SweepCells(w);
    size_t kept = 0;
    for (const ActiveRef& ref : w.active) {
      if (w.cellSlots[ref.slot].lastRow > y)
        w.active[kept++] = ref;
      else
        w.freeSlots.push_back(ref.slot);
    }
    w.active.resize(kept);
  }
  w.active.clear();
}

}  // namespace penmoor
