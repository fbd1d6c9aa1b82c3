// Boundary positions for gap closing: the half-edges of the loops taking
// part are numbered by how far along their loop they lie, in steps of an
// eighth of the gap, so that "near along the boundary" does not depend on
// the drawing's scale, and a ray count over them tells which side of the
// numbered outlines a point lies on.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/geometry/point.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Boundary steps per gap length: fine enough that two ends one gap apart
// along the boundary are told apart from two ends further round.
inline constexpr int32_t kBoundaryStepsPerGap = 8;
// Two points closer than this along their boundary (five gaps) are the
// same stretch of outline: bridging them would cut off a corner.
inline constexpr int32_t kNearAlongBoundarySteps = 40;

// Where a half-edge lies along its numbered loop. Positions compare by
// loop number first, then by start; both are kept wide so that neither
// many loops nor long outlines wrap.
struct BoundaryPosition {
  uint32_t loop;  // the loop's number, from 1
  int64_t start;  // boundary steps before the half-edge
  int64_t end;    // boundary steps up to its end
};

// The half-edges of the loops taking part in one gap closing, with their
// positions (half-edges have no field of their own for them, so they are
// kept here and vanish with the numbering).
struct BoundaryNumbering {
  std::unordered_map<const HalfEdge*, BoundaryPosition> positions;
  std::vector<const Loop*> loops;  // loops[n - 1] is loop number n
  std::vector<int64_t> totals;     // totals[n - 1]: the boundary steps of loop n
  int32_t stepLength = 1;          // map units per boundary step

  const BoundaryPosition* Find(const HalfEdge* h) const;
};

// Numbers the loops taking part: the loop as 1 and its direct children as
// 2, 3, ..., or without a loop the map's top-level loops as 1, 2, 3, ...
// Loops must be built; gap in map units.
void NumberLoopBoundaries(const PlanarMap& map, const Loop* loop, int32_t gap,
                          BoundaryNumbering& numbering);

// Whether two points, each t (16.16) along a half-edge, lie on the same
// numbered loop within kNearAlongBoundarySteps of each other (round the
// loop's start too).
bool NearAlongBoundary(const BoundaryNumbering& numbering, const HalfEdge& h1, int32_t t1,
                       const HalfEdge& h2, int32_t t2);

// Whether p lies where bridges may go: inside the numbered loop and
// outside its children when haveLoop, else outside the numbered top-level
// outlines (on the open paper, not inside a closed figure).
bool IsInsideNumberedBoundary(const PlanarMap& map, const BoundaryNumbering& numbering, const Point& p,
                              bool haveLoop);

}  // namespace penmoor
