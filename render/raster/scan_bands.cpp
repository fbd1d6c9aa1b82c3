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

// The rows [first, first + rows) cut into bands of nearly equal height.
struct BandRows {
  int32_t first, rows;
  unsigned bands;

  int32_t From(unsigned b) const { return first + static_cast<int32_t>(int64_t{rows} * b / bands); }
  int32_t To(unsigned b) const { return From(b + 1) - 1; }
  // The band holding row y, first <= y < first + rows.
  unsigned Of(int32_t y) const {
    unsigned b = static_cast<unsigned>(int64_t{y - first} * bands / rows);
    while (b + 1 < bands && From(b + 1) <= y) ++b;
    while (From(b) > y) --b;
    return b;
  }
};

// The visible edges in order of their first row (a counting sort of
// their indices); starts[k] is the first edge of row first + k. Edges outside the rows are left out. Each edge
// reaching into later bands is listed for them.
bool BucketEdges(ScanState& s, const BandRows& bands) {
  const int32_t first = bands.first, last = bands.first + bands.rows - 1;
  try {
    s.starts.assign(static_cast<size_t>(last - first) + 2, 0);
    s.order.resize(s.edges.size());
    s.carried.resize(bands.bands);
  } catch (const std::bad_alloc&) {
    return false;  // nothing is painted
  }
  for (std::vector<uint32_t>& c : s.carried) c.clear();
  s.firstRow = first;
  auto bucketOf = [first](const ScanEdge& e) { return std::max(0, e.firstRow - first); };
  auto visible = [first, last](const ScanEdge& e) { return e.firstRow <= last && e.endRow > first; };
  for (const ScanEdge& e : s.edges)
    if (visible(e)) ++s.starts[bucketOf(e) + 1];
  for (size_t i = 1; i < s.starts.size(); ++i) s.starts[i] += s.starts[i - 1];
  // Placing advances each start to the next bucket's; they move back after.
  for (const ScanEdge& e : s.edges) {
    if (!visible(e)) continue;
    const uint32_t at = s.starts[bucketOf(e)]++;
    s.order[at] = static_cast<uint32_t>(&e - s.edges.data());
    for (unsigned b = bands.Of(first + bucketOf(e)) + 1; b < bands.bands && bands.From(b) < e.endRow; ++b)
      s.carried[b].push_back(at);
  }
  for (size_t i = s.starts.size() - 1; i > 0; --i) s.starts[i] = s.starts[i - 1];
  s.starts[0] = 0;
  // In the order's sequence, as the walk would have met them.
  for (std::vector<uint32_t>& c : s.carried) std::sort(c.begin(), c.end());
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

void WalkBand(ScanState& s, unsigned band, int32_t from, int32_t to) {
  ScanWalk& w = s.walks[band];
  w.scan = &s;
  w.carried = &s.carried[band];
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
  const bool images = RankRecords(s);
  const int32_t rows = last - first + 1;
  const BandRows bands{first, rows, BandCount(s, rows, images)};
  if (!BucketEdges(s, bands)) return;
  for (ColorRecord* r : s.byRank) PrepareRecordForDib(s, *r);

  if (s.walks.size() < bands.bands) s.walks.resize(bands.bands);
  std::vector<std::thread> helpers;
  for (unsigned b = 1; b < bands.bands; ++b)
    helpers.emplace_back([&s, &bands, b] { WalkBand(s, b, bands.From(b), bands.To(b)); });
  WalkBand(s, 0, bands.From(0), bands.To(0));
  for (std::thread& t : helpers) t.join();
  for (unsigned b = 0; b < bands.bands; ++b) s.owner->pixelWrites += s.walks[b].pixelWrites;
}

}  // namespace penmoor
