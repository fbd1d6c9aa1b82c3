// Exact segment intersection by cross products.
#include "model/geometry/point.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// Map coordinates reach +-0x40000000, so a difference needs 32 bits and
// more, a cross product of two differences just over 63 bits, and the
// numerators shifted by 16 for the division about 80: all of it is
// computed in 128 bits, where 64 would overflow far from the origin.
using Wide = __int128;

struct WideVector {
  Wide x;
  Wide y;
};

WideVector Difference(const Point& p, const Point& q) {
  return {static_cast<Wide>(p.x) - q.x, static_cast<Wide>(p.y) - q.y};
}

Wide Cross(const WideVector& v, const WideVector& w) { return v.x * w.y - v.y * w.x; }

// n / d lies in 0..1 exactly when n is between 0 and d inclusive.
bool IsUnitFraction(Wide n, Wide d) { return d > 0 ? (0 <= n && n <= d) : (d <= n && n <= 0); }

int32_t FixedFraction(Wide n, Wide d) {
  return static_cast<int32_t>(n * kFixedOne / d);  // truncates toward zero, at most 0x10000
}

}  // namespace

int SegmentsIntersect(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                      int32_t* t, int32_t* u) {
  const WideVector a = Difference(a2, a1);
  const WideVector b = Difference(b2, b1);
  const WideVector start = Difference(a1, b1);
  const Wide d = Cross(b, a);
  if (d == 0) return 0;  // parallel or collinear
  const Wide n1 = Cross(start, b);
  const Wide n2 = Cross(start, a);
  if (!IsUnitFraction(n1, d) || !IsUnitFraction(n2, d)) return 0;
  if (t) {
    *t = FixedFraction(n1, d);
    if (u) *u = FixedFraction(n2, d);
  }
  return 1;
}

}  // namespace penmoor
