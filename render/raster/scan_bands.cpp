// Render: the edges are bucketed by their first row and the rows split
// into bands, each walked by a ScanWalk of its own. A row's pixels depend
// only on the edges that reach it, so bands can run on several threads
// and the picture is the same as from one walk over every row.
#include <algorithm>
#include <new>
#include <thread>
#include <vector>

#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

// Renders smaller than this stay on the calling thread: starting threads
// would cost more than they save.
constexpr size_t kThreadedEdges = 4096;
constexpr int32_t kMinBandRows = 32;
constexpr unsigned kMaxBands = 16;

// Numbers the records: the paintable ones in priority order, then the
// clip regions; the walk keeps its state per rank. Returns whether an
// image record is among them.
bool RankRecords(ScanState& s) {
  s.byRank.clear();
  bool images = false;
  for (ColorRecord* r = s.records; r; r = r->recordNext) {
    if (r->id == 0) s.byRank.push_back(r);
    images |= r->bitmap;
  }
  std::stable_sort(s.byRank.begin(), s.byRank.end(),
                   [](const ColorRecord* a, const ColorRecord* b) { return a->priority < b->priority; });
  for (ColorRecord* r = s.records; r; r = r->recordNext)
    if (r->id != 0) s.byRank.push_back(r);
  for (size_t i = 0; i < s.byRank.size(); ++i) s.byRank[i]->rank = static_cast<uint32_t>(i);
  s.clipRanks.resize(s.byRank.size());
  for (size_t i = 0; i < s.byRank.size(); ++i)
    s.clipRanks[i] = s.byRank[i]->clip ? static_cast<int32_t>(s.byRank[i]->clip->rank) : -1;
  return images;
}

// The visible edges copied in order of their first row (a counting
// sort), so that the walks read them in sequence; starts[k] is the first
// edge of row first + k. Edges outside [first, last] are left out.
bool BucketEdges(ScanState& s, int32_t first, int32_t last) {
  try {
    s.starts.assign(static_cast<size_t>(last - first) + 2, 0);
    s.ordered.resize(s.edges.size());
  } catch (const std::bad_alloc&) {
    return false;  // nothing is painted
  }
  s.firstRow = first;
  auto bucketOf = [first](const ScanEdge& e) { return std::max(0, e.firstRow - first); };
  auto visible = [first, last](const ScanEdge& e) { return e.firstRow <= last && e.endRow > first; };
  for (const ScanEdge& e : s.edges)
    if (visible(e)) ++s.starts[bucketOf(e) + 1];
  for (size_t i = 1; i < s.starts.size(); ++i) s.starts[i] += s.starts[i - 1];
  // Placing advances each start to the next bucket's; they move back after.
  for (const ScanEdge& e : s.edges)
    if (visible(e)) s.ordered[s.starts[bucketOf(e)]++] = e;
  for (size_t i = s.starts.size() - 1; i > 0; --i) s.starts[i] = s.starts[i - 1];
  s.starts[0] = 0;
  return true;
}

unsigned BandCount(const ScanState& s, int32_t rows, bool images) {
  // Image records keep the colour last sampled: one walk only.
  if (images) return 1;
  const int asked = s.owner->renderThreads;
  if (asked > 0) return static_cast<unsigned>(std::min(asked, rows));
  if (s.edges.size() < kThreadedEdges) return 1;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return std::max(1u, std::min({cores, kMaxBands, static_cast<unsigned>(rows / kMinBandRows)}));
}

void WalkBand(ScanState& s, ScanWalk& w, int32_t from, int32_t to) {
  w.scan = &s;
  ResetWalk(w);
  if (s.antiAlias)
    WalkCellBand(w, from, to);
  else
    WalkAliasedBand(w, from, to);
}

}  // namespace

void RenderEdges(ScanState& s) {
  const int32_t first = std::max(s.edgeRowMin, s.clipRow0);
  const int32_t last = std::min(s.edgeRowMax - 1, s.clipRow1 - 1);
  if (last < first || !PrepareDibTarget(s)) return;
  if (!BucketEdges(s, first, last)) return;
  const bool images = RankRecords(s);
  for (ColorRecord* r : s.byRank) PrepareRecordForDib(s, *r);

  const int32_t rows = last - first + 1;
  const unsigned bands = BandCount(s, rows, images);
  if (s.walks.size() < bands) s.walks.resize(bands);
  auto bandRows = [&](unsigned b, int32_t& from, int32_t& to) {
    from = first + static_cast<int32_t>(int64_t{rows} * b / bands);
    to = first + static_cast<int32_t>(int64_t{rows} * (b + 1) / bands) - 1;
  };
  std::vector<std::thread> helpers;
  for (unsigned b = 1; b < bands; ++b) {
    int32_t from, to;
    bandRows(b, from, to);
    helpers.emplace_back([&s, b, from, to] { WalkBand(s, s.walks[b], from, to); });
  }
  int32_t from, to;
  bandRows(0, from, to);
  WalkBand(s, s.walks[0], from, to);
  for (std::thread& t : helpers) t.join();
  for (unsigned b = 0; b < bands; ++b) s.owner->pixelWrites += s.walks[b].pixelWrites;
}

}  // namespace penmoor
