// The per-row walk: the walk keeps the records it is inside; at each
// crossing the record with the highest priority becomes the visible one,
// and only visible records are painted, so a pixel is written once however
// many objects cover it. Records are known by rank, and rank order is
// priority order: of two records the one of the higher rank is on top.
#include <algorithm>

#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

bool ClipAllows(const ScanWalk& w, const RankState& st) {
  return st.clipRank < 0 || w.rankState[st.clipRank].on;
}

// The visible record changes at x: without anti-aliasing the span of the
// one before ends there; with it, the crossed piece bounds the area of both.
void MakeCurrent(ScanWalk& w, int32_t rank, int32_t x) {
  if (w.scan->antiAlias) {
    if (w.crossing >= 0) AddCrossingCells(w, w.currentRank, rank);
  } else if (w.currentRank >= 0 && x > w.spanStart) {
    FillTargetRun(w, w.spanStart, x, *w.scan->byRank[w.currentRank]);
  }
  w.currentRank = rank;
  w.spanStart = x;
}

// The visible record is gone: the best record still inside takes over.
// Clipped records the walk has left are dropped on the way.
void RecomputeVisible(ScanWalk& w, int32_t x) {
  uint32_t top;
  int32_t best = w.insideRanks.Max(top) ? static_cast<int32_t>(top) : -1;
  size_t kept = 0;
  for (uint32_t rank : w.insideClipped) {
    RankState& st = w.rankState[rank];
    if (!st.on) {
      st.listed = false;
      continue;
    }
    w.insideClipped[kept++] = rank;
    if (ClipAllows(w, st) && static_cast<int32_t>(rank) > best) best = static_cast<int32_t>(rank);
  }
  w.insideClipped.resize(kept);
  if (best != w.currentRank) MakeCurrent(w, best, x);
}

// The three steps of a crossing run for every edge on every row: kept
// inline in the walk's loop, where the compiler would not put them.
[[gnu::always_inline]] inline void SetOn(ScanWalk& w, uint32_t rank, bool on) {
  RankState& st = w.rankState[rank];
  if (st.on == on) return;
  st.on = on;
  w.onCount += on ? 1 : -1;
  if (st.clipRank >= 0) {
    if (on && !st.listed) {
      st.listed = true;
      w.insideClipped.push_back(rank);
    }
  } else if (on) {
    w.insideRanks.Insert(rank);
  } else {
    w.insideRanks.Erase(rank);
  }
}

[[gnu::always_inline]] inline void ToggleRecord(ScanWalk& w, uint32_t rank, int32_t x) {
  const RankState& st = w.rankState[rank];
  if (st.counter == 0) {
    SetOn(w, rank, false);
    if (static_cast<int32_t>(rank) == w.currentRank) RecomputeVisible(w, x);
    return;
  }
  SetOn(w, rank, true);
  if (ClipAllows(w, st) && static_cast<int32_t>(rank) > w.currentRank) MakeCurrent(w, static_cast<int32_t>(rank), x);
}

void ToggleClip(ScanWalk& w, uint32_t clip, int32_t x) {
  RankState& st = w.rankState[clip];
  st.on = st.counter != 0;
  if (st.on || (w.currentRank >= 0 && w.rankState[w.currentRank].clipRank == static_cast<int32_t>(clip)))
    RecomputeVisible(w, x);
}

// Crossing an edge, inline in both walks' loops.
[[gnu::always_inline]] inline void CrossEdge(ScanWalk& w, const EdgeSides& e, int32_t x) {
  switch (e.kind) {
    case EdgeKind::TwoSided:
      w.rankState[e.left].counter ^= 1;
      ToggleRecord(w, e.left, x);
      w.rankState[e.right].counter ^= 1;
      ToggleRecord(w, e.right, x);
      break;
    case EdgeKind::OneSided:
      w.rankState[e.left].counter ^= 1;
      ToggleRecord(w, e.left, x);
      break;
    case EdgeKind::NonZero:
      w.rankState[e.left].counter += e.direction;
      ToggleRecord(w, e.left, x);
      break;
    case EdgeKind::Clip:
      w.rankState[e.left].counter ^= 1;
      ToggleClip(w, e.left, x);
      break;
  }
}

// Forgets everything the walk was inside.
void ClearInside(ScanWalk& w) {
  for (RankState& st : w.rankState) st.counter = 0, st.on = st.listed = false;
  w.insideRanks.Reset(static_cast<uint32_t>(w.rankState.size()));
  w.insideClipped.clear();
  w.onCount = 0;
  w.currentRank = -1;
}

uint32_t TakeSlot(ScanWalk& w) {
  if (!w.freeSlots.empty()) {
    const uint32_t slot = w.freeSlots.back();
    w.freeSlots.pop_back();
    return slot;
  }
  const uint32_t slot = static_cast<uint32_t>(std::max(w.activeSlots.size(), w.cellSlots.size()));
  if (w.scan->antiAlias) {
    w.cellSlots.emplace_back();
  } else {
    w.activeSlots.emplace_back();
  }
  return slot;
}

// The edges already active are nearly in order from the row before and
// are put in order by insertion; the entering ones, in no order, are
// sorted apart and merged in, so that many new edges cost no more than
// one pass over the list.
void OrderActiveEdges(ScanWalk& w) {
  InsertionSort(w.active);
  if (!w.entering.empty()) MergeEntering(w);
}

void WalkScanline(ScanWalk& w, int32_t y) {
  const ScanState& s = *w.scan;
  SetTargetRow(w, y);
  size_t kept = 0;
  for (size_t i = 0; i < w.active.size(); ++i) {
    ActiveRef ref = w.active[i];
    ActiveEdge& e = w.activeSlots[ref.slot];
    CrossEdge(w, e.sides, ref.X());
    if (y + 1 < e.endRow) {
      AdvanceActiveEdge(e);
      ref.key = ActiveRef::Key(ClampX(e.xWhole, s.clipX0, s.clipX1), static_cast<uint32_t>(ref.key));
      w.active[kept++] = ref;
    } else {
      w.freeSlots.push_back(ref.slot);
    }
  }
  w.active.resize(kept);
  if (w.onCount != 0 || w.currentRank >= 0) CloseRow(w);
}

}  // namespace

void InsertionSort(std::vector<ActiveRef>& active) {
  for (size_t i = 1; i < active.size(); ++i) {
    if (active[i - 1].key <= active[i].key) continue;
    const ActiveRef moving = active[i];
    size_t j = i;
    for (; j > 0 && active[j - 1].key > moving.key; --j) active[j] = active[j - 1];
    active[j] = moving;
  }
}

void MergeEntering(ScanWalk& w) {
  auto byKey = [](const ActiveRef& a, const ActiveRef& b) { return a.key < b.key; };
  std::sort(w.entering.begin(), w.entering.end(), byKey);
  w.merged.resize(w.active.size() + w.entering.size());
  std::merge(w.active.begin(), w.active.end(), w.entering.begin(), w.entering.end(), w.merged.begin(), byKey);
  w.active.swap(w.merged);
  w.entering.clear();
}

void CrossMiddleEdges(ScanWalk& w) {
  for (const ActiveRef& ref : w.active) {
    if (!ref.atMiddle) continue;
    w.crossing = static_cast<int32_t>(ref.slot);
    CrossEdge(w, w.cellSlots[ref.slot].sides, ref.X());
  }
  w.crossing = -1;
}

void ResetWalk(ScanWalk& w) {
  const ScanState& s = *w.scan;
  w.target = s.target;
  w.pixelWrites = 0;
  w.active.clear();
  w.entering.clear();
  w.activeSlots.clear();
  w.cellSlots.clear();
  w.freeSlots.clear();
  w.crossing = -1;
  w.rankState.resize(s.byRank.size());
  for (size_t i = 0; i < s.byRank.size(); ++i) w.rankState[i].clipRank = s.clipRanks[i];
  ClearInside(w);
}

// A chain left open by its sender leaves records on at the row's end;
// they must not spill into the next row.
void CloseRow(ScanWalk& w) {
  w.crossing = -1;  // what stays visible runs to the clip's edge
  if (w.currentRank >= 0) MakeCurrent(w, -1, w.scan->clipX1);
  ClearInside(w);
}

namespace {

// Edges are activated in bucket order, scattered over the edge table:
// fetching a few ahead overlaps their cache misses.
constexpr uint32_t kFetchAhead = 8;

void FetchEdge(const ScanState& s, uint32_t i) { __builtin_prefetch(&s.edges[s.order[i]]); }

// Edge i of the order becomes active at row y.
void ActivateEdge(ScanWalk& w, uint32_t i, int32_t y) {
  const ScanState& s = *w.scan;
  const ScanEdge& e = s.edges[s.order[i]];
  const uint32_t slot = TakeSlot(w);
  int32_t x = 0;
  if (s.antiAlias) {
    InitCellEdge(e, w.cellSlots[slot]);
  } else {
    ActiveEdge& a = w.activeSlots[slot];
    InitActiveEdge(e, y, s.pitchShift, a);
    x = ClampX(a.xWhole, s.clipX0, s.clipX1);
  }
  w.entering.push_back({ActiveRef::Key(x, i), slot, false});
}

}  // namespace

void ActivateEdges(ScanWalk& w, int32_t y, bool bandStart) {
  const ScanState& s = *w.scan;
  if (bandStart) {
    const std::vector<uint32_t>& carried = *w.carried;
    for (size_t k = 0; k < carried.size(); ++k) {
      if (k + kFetchAhead < carried.size()) FetchEdge(s, carried[k + kFetchAhead]);
      ActivateEdge(w, carried[k], y);
    }
  }
  const uint32_t bucket = static_cast<uint32_t>(y - s.firstRow);
  const uint32_t end = s.starts[bucket + 1];
  for (uint32_t i = s.starts[bucket]; i < end; ++i) {
    if (i + kFetchAhead < end) FetchEdge(s, i + kFetchAhead);
    ActivateEdge(w, i, y);
  }
}

void WalkAliasedBand(ScanWalk& w, int32_t from, int32_t to) {
  for (int32_t y = from; y <= to; ++y) {
    ActivateEdges(w, y, y == from);
    OrderActiveEdges(w);
    WalkScanline(w, y);
  }
  w.active.clear();
  ClearInside(w);
}

}  // namespace penmoor
