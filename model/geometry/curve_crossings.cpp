// Crossings of a horizontal ray with a curve, for even-odd inside tests.
#include <algorithm>

#include "model/geometry/curve.h"
#include "model/geometry/rect.h"

namespace penmoor {

namespace {

// Twelve halvings leave pieces 1/4096 of the curve, flat for any curve of
// a drawing.
constexpr int kMaxCrossingDepth = 12;
// A piece whose hull diagonal is 4 units or less is decided by its ends.
constexpr int32_t kMinCrossingDiagonal = 4;

}  // namespace

int32_t Curve::CountCrossings(const Curve& c, const Point& p, int depth) {
  Rect hull;
  HullBounds(c, hull);
  // Half-open in y, so a ray through the vertex two curves share counts
  // once.
  if (hull.xmax < p.x || p.y < hull.ymin || p.y >= hull.ymax) return 0;
  if (Rect::ContainsPoint(hull, p) && depth < kMaxCrossingDepth &&
      Rect::DiagonalLength(hull) > kMinCrossingDiagonal) {
    Curve first, second;
    SplitHalf(c, first, second);
    return CountCrossings(first, p, depth + 1) + CountCrossings(second, p, depth + 1);
  }
  const int32_t low = std::min(c.start.y, c.end.y);
  const int32_t high = std::max(c.start.y, c.end.y);
  return c.start.y != c.end.y && low <= p.y && p.y < high ? 1 : 0;
}

}  // namespace penmoor
