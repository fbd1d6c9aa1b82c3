// Render: the edges are bucketed by their first row and the rows split
// into bands, each walked by a ScanWalk of its own. A row's pixels depend
// only on the edges that reach it, so bands can run on several threads
// and the picture is the same as from one walk over every row.
#include <algorithm>
#include <new>
#include <thread>
#include <vector>

#include "render/raster/scan_state.h"
#include "render/raster/shared_work.h"

namespace penmoor {

namespace {

// Renders smaller than this stay on the calling thread: starting threads
// would cost more than they save.
constexpr size_t kThreadedEdges = 4096;
constexpr int32_t kMinBandRows = 32;
constexpr unsigned kMaxThreads = 16;
// Bands per thread when the machine's cores share a render: the threads
// take them in turn, so one slowed by other work or given dense rows
// leaves the bands after to the others.
constexpr unsigned kBandsPerThread = 4;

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

// The rows [first, first + rows) cut into bands of nearly equal height:
// s.bandFrom[b] is the first row of band b (and of none past the last),
// s.bandOfRow[k] the band of row first + k. Bucketing asks them of every
// edge, so they are tables.
struct BandRows {
  int32_t first, rows;
  unsigned bands;

  bool Tabulate(ScanState& s) const {
    try {
      s.bandFrom.resize(bands + 1);
      s.bandOfRow.resize(static_cast<size_t>(rows));
    } catch (const std::bad_alloc&) {
      return false;
    }
    for (unsigned b = 0; b <= bands; ++b) s.bandFrom[b] = first + static_cast<int32_t>(int64_t{rows} * b / bands);
    for (unsigned b = 0; b < bands; ++b)
      std::fill(s.bandOfRow.begin() + (s.bandFrom[b] - first), s.bandOfRow.begin() + (s.bandFrom[b + 1] - first), b);
    return true;
  }
};

// What bucketing needs of each edge, four bytes for its 64: its bucket,
// kNotVisible, and whether it reaches into a later band.
constexpr uint32_t kNotVisible = UINT32_MAX;
constexpr uint32_t kReachesOn = 1u << 31;

// Edges each thread bucketing them should have at least, to repay starting it.
constexpr size_t kEdgesPerBucketingThread = 1 << 15;

// The edges cut into chunks, bucketed on a few of the render's threads:
// each chunk codes and counts its edges per row, then places them in the
// order after the earlier chunks' edges of the same row, so the order is
// the one a single pass would give.
struct EdgeChunks {
  size_t count;
  unsigned chunks;
  size_t From(unsigned chunk) const { return count * chunk / chunks; }
};

// Each edge's code, and the chunk's count of them per row in its share of
// s.chunkPlaces.
void CodeEdges(ScanState& s, const BandRows& bands, const EdgeChunks& edges, unsigned chunk) {
  const int32_t first = bands.first, last = bands.first + bands.rows - 1;
  uint32_t* counts = &s.chunkPlaces[size_t{chunk} * static_cast<size_t>(bands.rows)];
  std::fill(counts, counts + bands.rows, 0u);
  for (size_t i = edges.From(chunk), to = edges.From(chunk + 1); i < to; ++i) {
    const ScanEdge& e = s.edges[i];
    if (e.firstRow > last || e.endRow <= first) {
      s.edgeCodes[i] = kNotVisible;
      continue;
    }
    const uint32_t bucket = static_cast<uint32_t>(std::max(0, e.firstRow - first));
    const uint32_t band = s.bandOfRow[bucket] + 1;
    s.edgeCodes[i] = bucket | (band < bands.bands && s.bandFrom[band] < e.endRow ? kReachesOn : 0);
    ++counts[bucket];
  }
}

// The rows' first places in the order, and in s.chunkPlaces each chunk's
// first place in each row.
void NumberPlaces(ScanState& s, const BandRows& bands, unsigned chunks) {
  const size_t rows = static_cast<size_t>(bands.rows);
  uint32_t place = 0;
  for (size_t row = 0; row < rows; ++row) {
    s.starts[row] = place;
    for (unsigned c = 0; c < chunks; ++c) {
      uint32_t& counted = s.chunkPlaces[c * rows + row];
      const uint32_t n = counted;
      counted = place;
      place += n;
    }
  }
  s.starts[rows] = place;
}

// The chunk's edges put in their places; those reaching into later bands
// are listed for them in the chunk's share of s.chunkCarried.
void PlaceEdges(ScanState& s, const BandRows& bands, const EdgeChunks& edges, unsigned chunk) {
  uint32_t* next = &s.chunkPlaces[size_t{chunk} * static_cast<size_t>(bands.rows)];
  std::vector<uint32_t>* carried = &s.chunkCarried[size_t{chunk} * bands.bands];
  for (size_t i = edges.From(chunk), to = edges.From(chunk + 1); i < to; ++i) {
    const uint32_t code = s.edgeCodes[i];
    if (code == kNotVisible) continue;
    const uint32_t bucket = code & ~kReachesOn;
    const uint32_t at = next[bucket]++;
    s.order[at] = static_cast<uint32_t>(i);
    if (!(code & kReachesOn)) continue;
    const int32_t endRow = s.edges[i].endRow;
    for (uint32_t b = s.bandOfRow[bucket] + 1; b < bands.bands && s.bandFrom[b] < endRow; ++b)
      carried[b].push_back(at);
  }
}

// The visible edges in order of their first row (a counting sort of
// their indices); starts[k] is the first edge of row first + k. Edges
// outside the rows are left out. Each edge reaching into later bands is
// listed for them, by chunk; each band gathers its own (GatherCarried).
bool BucketEdges(ScanState& s, const BandRows& bands, unsigned threads) {
  const size_t count = s.edges.size();
  const EdgeChunks edges{count,
                         static_cast<unsigned>(std::clamp<size_t>(count / kEdgesPerBucketingThread, 1, threads))};
  try {
    s.starts.resize(static_cast<size_t>(bands.rows) + 1);
    s.order.resize(count);
    s.edgeCodes.resize(count);
    s.chunkPlaces.resize(size_t{edges.chunks} * static_cast<size_t>(bands.rows));
    s.chunkCarried.resize(size_t{edges.chunks} * bands.bands);
    s.carried.resize(bands.bands);
  } catch (const std::bad_alloc&) {
    return false;  // nothing is painted
  }
  for (size_t k = 0; k < size_t{edges.chunks} * bands.bands; ++k) s.chunkCarried[k].clear();
  s.firstRow = bands.first;
  RunShared(edges.chunks, edges.chunks - 1, [&](unsigned chunk) { CodeEdges(s, bands, edges, chunk); });
  NumberPlaces(s, bands, edges.chunks);
  RunShared(edges.chunks, edges.chunks - 1, [&](unsigned chunk) { PlaceEdges(s, bands, edges, chunk); });
  s.carriedChunks = edges.chunks;
  return true;
}

// The band's carried edges from every chunk, in the order's sequence, as
// the walk would have met them.
void GatherCarried(ScanState& s, unsigned band, unsigned bands) {
  std::vector<uint32_t>& carried = s.carried[band];
  carried.clear();
  for (unsigned c = 0; c < s.carriedChunks; ++c) {
    const std::vector<uint32_t>& part = s.chunkCarried[size_t{c} * bands + band];
    carried.insert(carried.end(), part.begin(), part.end());
  }
  std::sort(carried.begin(), carried.end());
}

// Threads for the render, and the bands they share: as many bands as
// threads when they are asked for.
struct RenderSplit {
  unsigned threads, bands;
};

RenderSplit SplitRender(const ScanState& s, int32_t rows, bool images) {
  // Image records keep the colour last sampled: one walk only.
  if (images) return {1, 1};
  const int asked = s.owner->renderThreads;
  if (asked > 0) {
    const unsigned bands = static_cast<unsigned>(std::min(asked, rows));
    return {bands, bands};
  }
  if (s.edges.size() < kThreadedEdges) return {1, 1};
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned most = static_cast<unsigned>(rows / kMinBandRows);
  const unsigned threads = std::max(1u, std::min({cores, kMaxThreads, most}));
  return {threads, threads == 1 ? 1 : std::min(threads * kBandsPerThread, most)};
}

void WalkBand(ScanState& s, unsigned band, unsigned bands) {
  GatherCarried(s, band, bands);
  const int32_t from = s.bandFrom[band], to = s.bandFrom[band + 1] - 1;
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
  const RenderSplit split = SplitRender(s, rows, images);
  const BandRows bands{first, rows, split.bands};
  if (!bands.Tabulate(s) || !BucketEdges(s, bands, split.threads)) return;
  for (ColorRecord* r : s.byRank) PrepareRecordForDib(s, *r);

  if (s.walks.size() < bands.bands) s.walks.resize(bands.bands);
  RunShared(bands.bands, split.threads - 1, [&s, &bands](unsigned b) { WalkBand(s, b, bands.bands); });
  for (unsigned b = 0; b < bands.bands; ++b) s.owner->pixelWrites += s.walks[b].pixelWrites;
}

}  // namespace penmoor
