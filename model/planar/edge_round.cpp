// End points of edges snapped to half twips, so that edges meeting at a
// point agree on it exactly and vertex look-up can compare for equality.
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"
#include "model/planar/edges.h"

namespace penmoor {

namespace {

// Nearest multiple of kHalfTwip, halves up. Summed wide: map coordinates
// stay within +-2^30, but the sum must not overflow even beyond.
int32_t RoundToHalfTwip(int32_t v) {
  const int64_t lowBits = kHalfTwip - 1;
  return static_cast<int32_t>((int64_t{v} + kHalfTwip / 2) & ~lowBits);
}

}  // namespace

void RoundPointToHalfTwip(Point& p) {
  p.x = RoundToHalfTwip(p.x);
  p.y = RoundToHalfTwip(p.y);
}

// A curved edge keeps its shape: the control follows the ends by the
// mean of their two shifts.
void RoundCurveEnds(Curve& c) {
  Point start = c.start;
  Point end = c.end;
  RoundPointToHalfTwip(start);
  RoundPointToHalfTwip(end);
  if (c.isLine) {
    Curve::SetLine(start, end, c);
    return;
  }
  const Point startShift = start - c.start;
  const Point endShift = end - c.end;
  c.control.x += (startShift.x + endShift.x) >> 1;
  c.control.y += (startShift.y + endShift.y) >> 1;
  c.start = start;
  c.end = end;
}

}  // namespace penmoor
