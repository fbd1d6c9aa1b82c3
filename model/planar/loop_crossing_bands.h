// Crossing bands: a long loop's half-edges sorted into horizontal bands
// by the y-range of their hulls, so an inside test counts the crossings
// of only the curves in the point's band. Building a loop tree tests one
// long outline (a grid's outside, a big face) against every loop placed
// inside it; without bands each test walks the map index along its ray.
//
// Bands live while a CrossingBandScope is open on the thread (BuildLoops
// opens one): the edges cannot change while loops are being built, and
// nothing then outlives the build that could go stale.
#pragma once

#include <cstdint>
#include <vector>

#include "model/geometry/point.h"
#include "model/planar/planar_map.h"

namespace penmoor {

struct LoopCrossingBands;

class CrossingBandScope {
 public:
  CrossingBandScope();
  ~CrossingBandScope();
  CrossingBandScope(const CrossingBandScope&) = delete;
  CrossingBandScope& operator=(const CrossingBandScope&) = delete;

  // The open scope of this thread, or null.
  static CrossingBandScope* Current();
  // The loop's bands, built on first use; null when memory runs out.
  const LoopCrossingBands* BandsOf(const Loop& loop);

 private:
  std::vector<const Loop*> banded_;
  CrossingBandScope* outer_;
};

// The ray crossings toward +x of the curves in p's band, each half-edge
// on the loop counted, as a walk along the loop counts them.
int32_t CountBandCrossings(const LoopCrossingBands& bands, const Point& p);

}  // namespace penmoor
