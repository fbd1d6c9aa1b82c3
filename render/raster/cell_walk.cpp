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
#include <bit>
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

// Joins each end to the start at its place in slot order, both lists
// sorted: heads at one place join, else the lesser head can meet nothing
// further on and turns.
template <typename Turn>
void JoinSorted(ScanWalk& w, Turn turn) {
  const int64_t top = w.rowTop;
  for (std::vector<CellCorner>* corners : {&w.starts, &w.ends})
    for (CellCorner& c : *corners) c.key = CornerKey(c.y - top, c.x, c.sides);
  auto before = [](const CellCorner& a, const CellCorner& b) { return CornerBefore(a, b); };
  std::sort(w.starts.begin(), w.starts.end(), before);
  std::sort(w.ends.begin(), w.ends.end(), before);
  size_t i = 0, j = 0;
  while (i < w.ends.size() || j < w.starts.size()) {
    if (i < w.ends.size() && j < w.starts.size() && SamePlace(w.ends[i], w.starts[j])) {
      w.cellSlots[w.ends[i].slot].next = static_cast<int32_t>(w.starts[j].slot);
      w.cellSlots[w.starts[j].slot].prev = static_cast<int32_t>(w.ends[i].slot);
      ++i, ++j;
    } else if (j == w.starts.size() || (i < w.ends.size() && CornerBefore(w.ends[i], w.starts[j]))) {
      turn(w.ends[i++].y);
    } else {
      turn(w.starts[j++].y);
    }
  }
}

// A corner of the row: the start (y0, x0) or the end (y1, x1) of an edge.
struct CornerAt {
  const CellEdge& e;
  bool isStart;
  int64_t Y() const { return isStart ? e.y0 : e.y1; }
  int64_t X() const { return isStart ? e.x0 : e.x1; }
  bool SamePlaceAs(const CornerAt& o) const { return Y() == o.Y() && X() == o.X() && SameSides(e.sides, o.e.sides); }
  uint64_t Hash() const {
    uint64_t h = static_cast<uint64_t>(Y()) * 0x9E3779B97F4A7C15u;
    h ^= static_cast<uint64_t>(X()) * 0xC2B2AE3D27D4EB4Fu;
    h ^= (uint64_t{e.sides.left} << 32 | e.sides.right) * 0x165667B19E3779F9u;
    h ^= static_cast<uint64_t>(static_cast<int>(e.sides.kind) << 8 | (e.sides.direction & 0xFF)) * 0x27D4EB2F165667C5u;
    return h ^ h >> 31;
  }
};

// The same joins where no place holds two ends or two starts, as is
// nearly always so: then each end has one partner at most, found in a
// hash table of the row's corners, with no sort. False, joining nothing,
// where a place holds two.
bool JoinHashed(ScanWalk& w) {
  const size_t size = std::bit_ceil(2 * (w.startSlots.size() + w.endSlots.size()));
  const size_t mask = size - 1;
  w.placeTable.assign(size, 0);
  // Entries: ends as slot + 1, starts as ~slot.
  auto corner = [&](uint32_t entry) {
    const bool isStart = (entry & 0x80000000u) != 0;
    return CornerAt{w.cellSlots[isStart ? ~entry : entry - 1], isStart};
  };
  auto probe = [&](uint32_t entry, int32_t& partner) {
    const CornerAt c = corner(entry);
    for (size_t h = c.Hash() & mask;; h = (h + 1) & mask) {
      const uint32_t other = w.placeTable[h];
      if (other == 0) {
        w.placeTable[h] = entry;
        return true;
      }
      const CornerAt o = corner(other);
      if (!c.SamePlaceAs(o)) continue;
      if (o.isStart == c.isStart) return false;
      partner = static_cast<int32_t>(other - 1);
    }
  };
  int32_t unused = -1;
  for (uint32_t slot : w.endSlots)
    if (!probe(slot + 1, unused)) return false;
  w.partners.resize(w.startSlots.size());
  for (size_t j = 0; j < w.startSlots.size(); ++j) {
    w.partners[j] = -1;
    if (!probe(~w.startSlots[j], w.partners[j])) return false;
  }
  for (size_t j = 0; j < w.startSlots.size(); ++j) {
    if (w.partners[j] < 0) continue;
    const uint32_t end = static_cast<uint32_t>(w.partners[j]), start = w.startSlots[j];
    w.cellSlots[end].next = static_cast<int32_t>(start);
    w.cellSlots[start].prev = static_cast<int32_t>(end);
  }
  return true;
}

// Where a row is cut: at most kMaxCornerSplits heights inside it, kept in
// order as they come, or evenly once there are more.
class RowCuts {
 public:
  void Add(int32_t y) {
    if (count_ > kMaxCornerSplits) return;
    int32_t* at = std::lower_bound(y_, y_ + count_, y);
    if (at != y_ + count_ && *at == y) return;
    std::copy_backward(at, y_ + count_, y_ + count_ + 1);
    *at = y;
    ++count_;
  }
  void Into(std::vector<int32_t>& splits) const {
    splits.assign(1, 0);
    if (count_ > kMaxCornerSplits) {
      for (int32_t k = 1; k < kEvenBands; ++k) splits.push_back(k * kCellOne / kEvenBands);
    } else {
      splits.insert(splits.end(), y_, y_ + count_);
    }
    splits.push_back(kCellOne);
  }

 private:
  int32_t y_[kMaxCornerSplits + 1];
  size_t count_ = 0;
};

// Links the chains through the corners inside the row and lists where the
// row must be cut: its top, the turning corners, its bottom.
void RowBands(ScanWalk& w) {
  const int64_t top = w.rowTop, bottom = w.rowTop + kCellOne;
  // Room for every edge's corners, cut down after: no growth checks.
  w.startSlots.resize(w.active.size());
  w.endSlots.resize(w.active.size());
  size_t starts = 0, ends = 0;
  for (const ActiveRef& ref : w.active) {
    CellEdge& e = w.cellSlots[ref.slot];
    e.prev = e.next = -1;
    w.startSlots[starts] = w.endSlots[ends] = ref.slot;
    starts += e.y0 > top && e.y0 < bottom;
    ends += e.y1 > top && e.y1 < bottom;
  }
  w.startSlots.resize(starts);
  w.endSlots.resize(ends);
  RowCuts cuts;
  auto cut = [&](int64_t y) { cuts.Add(static_cast<int32_t>(y - top)); };
  if (JoinHashed(w)) {
    for (uint32_t slot : w.endSlots)
      if (w.cellSlots[slot].next < 0) cut(w.cellSlots[slot].y1);
    for (uint32_t slot : w.startSlots)
      if (w.cellSlots[slot].prev < 0) cut(w.cellSlots[slot].y0);
  } else {
    w.starts.clear();
    w.ends.clear();
    for (uint32_t slot : w.startSlots) {
      CellEdge& e = w.cellSlots[slot];
      e.prev = -1;
      w.starts.push_back({0, e.y0, e.x0, e.sides, slot});
    }
    for (uint32_t slot : w.endSlots) {
      CellEdge& e = w.cellSlots[slot];
      e.next = -1;
      w.ends.push_back({0, e.y1, e.x1, e.sides, slot});
    }
    JoinSorted(w, cut);
  }
  cuts.Into(w.splits);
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
  CrossMiddleEdges(w);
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
