// Exact point helpers for pattern curves.
#include "render/renderer/curve_points.h"

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {

Point Midpoint(const Point& p, const Point& q) {
  Point m;
  Point::Lerp(p, q, kFixedHalf, m);
  return m;
}

void SplitCurveAt(const Curve& c, int32_t t, Curve& first, Curve& second) {
  if (!c.isLine) {
    Curve::SplitAt(c, t, first, second);
    return;
  }
  // Both pieces get this same point, so they meet without a gap; from x = 0 to 100, a t of one
  // half puts it at 50.
  const Point at{c.start.x + FixMul(c.end.x - c.start.x, t, kFixedFracBits),
                 c.start.y + FixMul(c.end.y - c.start.y, t, kFixedFracBits)};
  // The copy keeps the end readable for the second piece even when first is the same object as c.
  const Curve whole = c;
  Curve::SetLine(whole.start, at, first);
  Curve::SetLine(at, whole.end, second);
}

}  // namespace penmoor
