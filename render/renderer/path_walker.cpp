// Positions along a path: each step splits the current curve where the walked length
// reaches the distance, or consumes the curve and goes on to the next.
#include "render/renderer/path_walker.h"

#include <algorithm>

#include "model/geometry/units.h"
#include "render/renderer/curve_points.h"

namespace penmoor {

void PathWalker::Init(const Path& path) {
  Path::BeginCurves(path, curves);
  atEnd = !PathCurveIterator::Next(curves, current);
  if (atEnd) Curve::SetLine(curves.current, curves.current, current);
  walked = current;
}

void PathWalker::Advance(int32_t distance) {
  while (distance > 0 && !atEnd) {
    const int32_t length = Curve::Length(current);
    if (distance < length) {
      // At least one parameter step, so that a short step along a very
      // long curve still moves and every walk ends.
      const int32_t t = std::max(Curve::ParamAtLength(current, distance), 1);
      if (t < kFixedOne) {
        const Curve whole = current;
        SplitCurveAt(whole, t, walked, current);
        return;
      }
    }
    distance -= length;
    walked = current;
    if (!PathCurveIterator::Next(curves, current)) {
      atEnd = true;
      Curve::SetLine(walked.end, walked.end, current);
    }
  }
}

}  // namespace penmoor
