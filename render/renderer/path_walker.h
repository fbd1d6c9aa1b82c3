// PathWalker: a position moving along a path by distance, for laying out
// dots, hatches and ragged runs at even spacing. Distances are in the
// path's own units (view twips for styled lines).
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"

namespace penmoor {

struct PathWalker {
  PathCurveIterator curves;
  Curve walked;   // the part of a curve passed by the last step
  Curve current;  // what remains of the current curve; starts at the position
  bool atEnd;

  // At the path's start; at the end at once when the path has no curve.
  void Init(const Path& path);
  // Moves on by distance; past the last curve the walker stays at the
  // path's end and atEnd is set.
  void Advance(int32_t distance);
  const Point& Position() const { return current.start; }
};

}  // namespace penmoor
