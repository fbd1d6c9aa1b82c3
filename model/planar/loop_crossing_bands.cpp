// Crossing bands of a loop, stored as one array of curves grouped by band
// (offsets per band, as a compressed sparse row).
//
//   ymin ┌──────────────────┐
//   b0   │  ╭──╮            │  a curve is listed in every band its
//   b1   │  │  ╰───╮        │  hull's y-range touches
//   b2   │  ╰──────╯        │
//   ymax └──────────────────┘
#include "model/planar/loop_crossing_bands.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/rect.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

struct LoopCrossingBands {
  int32_t ymin = 0;
  int64_t height = 1;  // the loop's bounds' height plus one, map units
  uint32_t bandCount = 1;
  std::vector<uint32_t> first;  // bandCount + 1 offsets into curves
  std::vector<const Curve*> curves;

  uint32_t BandOf(int32_t y) const {
    const int64_t offset = std::clamp<int64_t>(static_cast<int64_t>(y) - ymin, 0, height - 1);
    return static_cast<uint32_t>(offset * bandCount / height);
  }
};

namespace {

// Bands per half-edge at most: the band count is halved until the listed
// curves fit, which bounds the memory of a loop whose curves are tall.
constexpr uint64_t kEntriesPerHalf = 4;
// One band per half-edge is enough for any outline; this bounds the
// offsets array of a huge loop.
constexpr uint32_t kMaxBands = 1u << 16;

thread_local CrossingBandScope* g_currentScope = nullptr;

struct HullRange {
  const Curve* curve;
  int32_t ymin;
  int32_t ymax;
};

uint64_t CountEntries(const LoopCrossingBands& bands, const std::vector<HullRange>& ranges) {
  uint64_t entries = 0;
  for (const HullRange& r : ranges) entries += bands.BandOf(r.ymax) - bands.BandOf(r.ymin) + 1;
  return entries;
}

void BuildBands(const Loop& loop, LoopCrossingBands& bands) {
  std::vector<HullRange> ranges;
  ranges.reserve(loop.edgeCount);
  HalfEdge* h = loop.firstHalf;
  do {
    const Curve& curve = EdgeOf(h)->curve;
    Rect hull;
    Curve::HullBounds(curve, hull);
    ranges.push_back({&curve, hull.ymin, hull.ymax});
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);

  bands.ymin = loop.bounds.ymin;
  bands.height = static_cast<int64_t>(loop.bounds.ymax) - loop.bounds.ymin + 1;
  bands.bandCount = std::min<uint32_t>(kMaxBands, std::bit_ceil(static_cast<uint32_t>(ranges.size())));
  while (bands.bandCount > 1 && CountEntries(bands, ranges) > kEntriesPerHalf * ranges.size()) {
    bands.bandCount /= 2;
  }
  bands.first.assign(bands.bandCount + 1, 0);
  for (const HullRange& r : ranges) {
    for (uint32_t b = bands.BandOf(r.ymin); b <= bands.BandOf(r.ymax); ++b) ++bands.first[b + 1];
  }
  for (uint32_t b = 0; b < bands.bandCount; ++b) bands.first[b + 1] += bands.first[b];
  bands.curves.resize(bands.first[bands.bandCount]);
  std::vector<uint32_t> fill(bands.first.begin(), bands.first.end() - 1);
  for (const HullRange& r : ranges) {
    for (uint32_t b = bands.BandOf(r.ymin); b <= bands.BandOf(r.ymax); ++b) {
      bands.curves[fill[b]++] = r.curve;
    }
  }
}

}  // namespace

CrossingBandScope::CrossingBandScope() : outer_(g_currentScope) { g_currentScope = this; }

CrossingBandScope::~CrossingBandScope() {
  for (const Loop* loop : banded_) {
    delete loop->crossingBands;
    loop->crossingBands = nullptr;
  }
  g_currentScope = outer_;
}

CrossingBandScope* CrossingBandScope::Current() { return g_currentScope; }

const LoopCrossingBands* CrossingBandScope::BandsOf(const Loop& loop) {
  if (loop.crossingBands) return loop.crossingBands;
  try {
    banded_.reserve(banded_.size() + 1);
    auto bands = std::make_unique<LoopCrossingBands>();
    BuildBands(loop, *bands);
    loop.crossingBands = bands.release();
    banded_.push_back(&loop);
    return loop.crossingBands;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

int32_t CountBandCrossings(const LoopCrossingBands& bands, const Point& p) {
  const uint32_t band = bands.BandOf(p.y);
  int32_t sum = 0;
  for (uint32_t i = bands.first[band]; i < bands.first[band + 1]; ++i) {
    sum += Curve::CountCrossings(*bands.curves[i], p, 0);
  }
  return sum;
}

}  // namespace penmoor
