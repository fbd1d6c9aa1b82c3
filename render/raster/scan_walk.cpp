// Render: the edges are bucketed by their first sample row, and each row
// is walked left to right over the active edges. The walk keeps the
// records it is inside; at each crossing the record with the highest
// priority becomes the visible one, and only the spans of visible records
// are painted, so a pixel is written once however many objects cover it.
// Records are known by rank, and rank order is priority order: of two
// records the one of the higher rank is on top.
#include <algorithm>
#include <new>

#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

bool ClipAllows(const ScanState& s, const RankState& st) {
  return st.clipRank < 0 || s.rankState[st.clipRank].on;
}

void MakeCurrent(ScanState& s, int32_t rank, int32_t x) {
  if (s.currentRank >= 0) EmitSpan(s, s.byRank[s.currentRank], s.spanStart, x);
  s.currentRank = rank;
  s.spanStart = x;
}

// The visible record is gone: the best record still inside takes over.
// Clipped records the walk has left are dropped on the way.
void RecomputeVisible(ScanState& s, int32_t x) {
  uint32_t top;
  int32_t best = s.insideRanks.Max(top) ? static_cast<int32_t>(top) : -1;
  size_t kept = 0;
  for (uint32_t rank : s.insideClipped) {
    RankState& st = s.rankState[rank];
    if (!st.on) {
      st.listed = false;
      continue;
    }
    s.insideClipped[kept++] = rank;
    if (ClipAllows(s, st) && static_cast<int32_t>(rank) > best) best = static_cast<int32_t>(rank);
  }
  s.insideClipped.resize(kept);
  if (best != s.currentRank) MakeCurrent(s, best, x);
}

// The three steps of a crossing run for every edge on every row: kept
// inline in the walk's loop, where the compiler would not put them.
[[gnu::always_inline]] inline void SetOn(ScanState& s, uint32_t rank, bool on) {
  RankState& st = s.rankState[rank];
  if (st.on == on) return;
  st.on = on;
  s.onCount += on ? 1 : -1;
  if (st.clipRank >= 0) {
    if (on && !st.listed) {
      st.listed = true;
      s.insideClipped.push_back(rank);
    }
  } else if (on) {
    s.insideRanks.Insert(rank);
  } else {
    s.insideRanks.Erase(rank);
  }
}

[[gnu::always_inline]] inline void ToggleRecord(ScanState& s, uint32_t rank, int32_t x) {
  const RankState& st = s.rankState[rank];
  if (st.counter == 0) {
    SetOn(s, rank, false);
    if (static_cast<int32_t>(rank) == s.currentRank) RecomputeVisible(s, x);
    return;
  }
  SetOn(s, rank, true);
  if (ClipAllows(s, st) && static_cast<int32_t>(rank) > s.currentRank) MakeCurrent(s, static_cast<int32_t>(rank), x);
}

void ToggleClip(ScanState& s, uint32_t clip, int32_t x) {
  RankState& st = s.rankState[clip];
  st.on = st.counter != 0;
  if (st.on || (s.currentRank >= 0 && s.rankState[s.currentRank].clipRank == static_cast<int32_t>(clip)))
    RecomputeVisible(s, x);
}

[[gnu::always_inline]] inline void CrossEdge(ScanState& s, const ActiveEdge& e, int32_t x) {
  switch (e.kind) {
    case EdgeKind::TwoSided:
      s.rankState[e.left].counter ^= 1;
      ToggleRecord(s, e.left, x);
      s.rankState[e.right].counter ^= 1;
      ToggleRecord(s, e.right, x);
      break;
    case EdgeKind::OneSided:
      s.rankState[e.left].counter ^= 1;
      ToggleRecord(s, e.left, x);
      break;
    case EdgeKind::NonZero:
      s.rankState[e.left].counter += e.direction;
      ToggleRecord(s, e.left, x);
      break;
    case EdgeKind::Clip:
      s.rankState[e.left].counter ^= 1;
      ToggleClip(s, e.left, x);
      break;
  }
}

// Edges come in nearly sorted from the row before: insertion sort is
// linear then.
void SortActiveEdges(std::vector<ActiveRef>& active) {
  for (size_t i = 1; i < active.size(); ++i) {
    if (active[i - 1].x <= active[i].x) continue;
    const ActiveRef moving = active[i];
    size_t j = i;
    for (; j > 0 && active[j - 1].x > moving.x; --j) active[j] = active[j - 1];
    active[j] = moving;
  }
}

// Forgets everything the walk was inside.
void ClearInside(ScanState& s) {
  for (RankState& st : s.rankState) st.counter = 0, st.on = st.listed = false;
  s.insideRanks.Reset(static_cast<uint32_t>(s.rankState.size()));
  s.insideClipped.clear();
  s.onCount = 0;
  s.currentRank = -1;
}

// A chain left open by its sender leaves records on at the row's end;
// they must not spill into the next row.
void CloseRow(ScanState& s) {
  if (s.currentRank >= 0) MakeCurrent(s, -1, s.clipX1);
  ClearInside(s);
}

void WalkScanline(ScanState& s, int32_t y) {
  s.walkRow = y;
  if (!s.antiAlias) SetTargetRow(s, y);
  size_t kept = 0;
  for (size_t i = 0; i < s.active.size(); ++i) {
    ActiveRef ref = s.active[i];
    ActiveEdge& e = s.activeSlots[ref.slot];
    CrossEdge(s, e, ref.x);
    if (y + 1 < e.endRow) {
      AdvanceActiveEdge(e);
      ref.x = ActiveX(e, s.clipX0, s.clipX1);
      s.active[kept++] = ref;
    } else {
      s.freeSlots.push_back(ref.slot);
    }
  }
  s.active.resize(kept);
  if (s.onCount != 0 || s.currentRank >= 0) CloseRow(s);
}

// Numbers the records: the paintable ones in priority order, then the
// clip regions; the walk keeps its state per rank.
void RankRecords(ScanState& s) {
  s.byRank.clear();
  for (ColorRecord* r = s.records; r; r = r->recordNext)
    if (r->id == 0) s.byRank.push_back(r);
  std::stable_sort(s.byRank.begin(), s.byRank.end(),
                   [](const ColorRecord* a, const ColorRecord* b) { return a->priority < b->priority; });
  for (ColorRecord* r = s.records; r; r = r->recordNext)
    if (r->id != 0) s.byRank.push_back(r);
  for (size_t i = 0; i < s.byRank.size(); ++i) s.byRank[i]->rank = static_cast<uint32_t>(i);
  s.rankState.assign(s.byRank.size(), {});
  for (size_t i = 0; i < s.byRank.size(); ++i)
    s.rankState[i].clipRank = s.byRank[i]->clip ? static_cast<int32_t>(s.byRank[i]->clip->rank) : -1;
}

// The visible edges copied in order of their first row (a counting sort),
// so that the walk reads them one after another; starts[k] is the first
// edge of row first + k. Edges outside [first, last] are left out.
bool BucketEdges(const ScanState& s, int32_t first, int32_t last, std::vector<uint32_t>& starts,
                 std::vector<ScanEdge>& order) {
  try {
    starts.assign(static_cast<size_t>(last - first) + 2, 0);
    order.resize(s.edges.size());
  } catch (const std::bad_alloc&) {
    return false;  // nothing is painted
  }
  auto bucketOf = [first](const ScanEdge& e) { return std::max(0, e.firstRow - first); };
  auto visible = [first, last](const ScanEdge& e) { return e.firstRow <= last && e.endRow > first; };
  for (const ScanEdge& e : s.edges)
    if (visible(e)) ++starts[bucketOf(e) + 1];
  for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
  std::vector<uint32_t> fill(starts.begin(), starts.end() - 1);
  for (const ScanEdge& e : s.edges)
    if (visible(e)) order[fill[bucketOf(e)]++] = e;
  return true;
}

void InsertNewEdges(ScanState& s, const std::vector<ScanEdge>& order, uint32_t from, uint32_t to,
                    int32_t y) {
  for (uint32_t i = from; i < to; ++i) {
    uint32_t slot;
    if (s.freeSlots.empty()) {
      slot = static_cast<uint32_t>(s.activeSlots.size());
      s.activeSlots.emplace_back();
    } else {
      slot = s.freeSlots.back();
      s.freeSlots.pop_back();
    }
    ActiveEdge& a = s.activeSlots[slot];
    InitActiveEdge(order[i], y, s.pitchShift, a);
    s.entering.push_back({ActiveX(a, s.clipX0, s.clipX1), slot});
  }
}

// The edges already active are nearly in order from the row before and
// are put in order by insertion; the entering ones, in no order, are
// sorted apart and merged in, so that many new edges cost no more than
// one pass over the list.
void OrderActiveEdges(ScanState& s) {
  SortActiveEdges(s.active);
  if (s.entering.empty()) return;
  auto byX = [](const ActiveRef& a, const ActiveRef& b) { return a.x < b.x; };
  std::sort(s.entering.begin(), s.entering.end(), byX);
  s.merged.resize(s.active.size() + s.entering.size());
  std::merge(s.active.begin(), s.active.end(), s.entering.begin(), s.entering.end(), s.merged.begin(), byX);
  s.active.swap(s.merged);
  s.entering.clear();
}

}  // namespace

void EmitSpan(ScanState& s, ColorRecord* r, int32_t x0, int32_t x1) {
  if (x1 <= x0) return;
  if (s.antiAlias)
    AccumulateCoverage(s, r, x0, x1);
  else
    FillTargetRun(s, x0, x1, *r);
}

void RenderEdges(ScanState& s) {
  const int32_t first = std::max(s.edgeRowMin, s.clipRow0);
  const int32_t last = std::min(s.edgeRowMax - 1, s.clipRow1 - 1);
  if (last < first || !PrepareDibTarget(s)) return;
  std::vector<uint32_t> starts;
  std::vector<ScanEdge> order;
  if (!BucketEdges(s, first, last, starts, order)) return;
  RankRecords(s);
  for (ColorRecord* r : s.byRank) PrepareRecordForDib(s, *r);

  s.active.clear();
  s.activeSlots.clear();
  s.freeSlots.clear();
  ClearInside(s);
  if (s.antiAlias) PrepareCoverage(s);
  for (int32_t y = first; y <= last; ++y) {
    const uint32_t bucket = static_cast<uint32_t>(y - first);
    InsertNewEdges(s, order, starts[bucket], starts[bucket + 1], y);
    OrderActiveEdges(s);
    if (s.antiAlias) s.pixelRow = y >> kAaRowShift;
    WalkScanline(s, y);
    if (s.antiAlias && ((y & (kAaRows - 1)) == kAaRows - 1 || y == last)) FlushCoverage(s);
  }
  s.active.clear();
  ClearInside(s);
}

}  // namespace penmoor
