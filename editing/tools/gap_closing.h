// Gap closing for the Paint Bucket: before a click fills the face under
// the pointer, small openings in the outlines around it are bridged with
// straight edges that carry neither line nor fill, so that an outline
// drawn almost closed fills as the user meant.
//
//   ●──────────────●     s and p come within the gap of each other: a
//   s                    bridge joins their closest points, provided both
//   ┊ bridge             are far apart along the boundary (not a corner)
//   p                    and the bridge lies inside the outlines taking
//   ●──────────────●     part (the face clicked, or the open paper).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "editing/tools/boundary_numbering.h"
#include "model/geometry/curve.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Milliseconds on a monotonic clock that wraps like a 32-bit tick count.
using TickClock = std::function<uint32_t()>;

// Gap closing stops starting on new loops after this long; the bridges
// found by then are still used. A drawing with thousands of outlines in
// view must not hold the click for minutes.
inline constexpr uint32_t kGapClosingMilliseconds = 12000;

// A straight edge to be added across a gap.
struct GapBridge {
  int32_t distance;   // closest approach found so far, map units
  HalfEdge* ends[2];  // the half-edges it joins, in boundary order
  int32_t params[2];  // 16.16 along each half-edge, in its direction
  Curve curve;
};

// Adds to bridges the closest approaches closer than gap between the
// loop's half-edges and the numbered half-edges after them, within clip
// (map units).
void FindGapBridges(const PlanarMap& map, const Loop& loop, bool haveLoop, int32_t gap, const Rect& clip,
                    const BoundaryNumbering& numbering, std::vector<GapBridge>& bridges);

// Bridges the gaps narrower than gap (map units) around the loop's face
// and its holes, or, without a loop, around the top-level outlines, as far
// as they lie within clip (map units), then mends the edge ends there.
// Inside an open edit. 0, or -1 when memory or the undo log ran out.
int CloseGaps(PlanarMap& map, const Loop* loop, int32_t gap, const Rect& clip,
              const TickClock& clock);

}  // namespace penmoor
