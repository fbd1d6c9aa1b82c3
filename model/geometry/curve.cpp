// Curve construction and the simple queries: bounds, extrema, flatness,
// and the whole-curve transformations.
#include "model/geometry/curve.h"

#include <algorithm>
#include <cstdlib>

#include "model/geometry/curve_wide.h"
#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// A control within 4 units of its chord bends the curve at most 2 units
// off the chord, which no display or tolerance distinguishes from straight.
constexpr int32_t kStraightenDistance = 4;
// A curve is sharp when its bend (half the control's axis offset from the
// chord midpoint) exceeds 6 units and reaches more than half the chord.
constexpr int32_t kSharpMinBend = 6;
// 43690 / 65536 is 2/3, the control arm ratio of a degree-raised cubic.
constexpr int32_t kTwoThirds = 43690;

// Bounds of a and b, grown to hold c.
Rect BoundsOf(const Point& a, const Point& b, const Point* c) {
  Rect r;
  Rect::FromPoints(a, b, r);
  if (c) Rect::IncludePoint(*c, r);
  return r;
}

// The larger side of a box, saturated for boxes spanning the whole range.
int32_t LargerSide(const Rect& r) {
  const int64_t side = std::max(int64_t{r.xmax} - r.xmin, int64_t{r.ymax} - r.ymin);
  return static_cast<int32_t>(std::min<int64_t>(side, INT32_MAX));
}

// FixDiv(num, den, 16) for 0 <= num / den <= 1 with operands of equal
// sign: rounded half away from zero. The operands may need 33 bits.
int32_t WideUnitRatio(int64_t num, int64_t den) {
  const uint64_t n = static_cast<uint64_t>(std::llabs(num)) << kFixedFracBits;
  const uint64_t d = static_cast<uint64_t>(std::llabs(den));
  const uint64_t q = n / d;
  return static_cast<int32_t>(2 * (n % d) >= d ? q + 1 : q);
}

}  // namespace

void Curve::Set(const Point& start, const Point& control, const Point& end, Curve& out) {
  const Curve made{start, control, end, 0};
  out = made;
}

void Curve::SetLine(const Point& start, const Point& end, Curve& out) {
  const Curve made{start, Midpoint(start, end), end, 1};
  out = made;
}

void Curve::HullBounds(const Curve& c, Rect& out) {
  out = BoundsOf(c.start, c.end, c.isLine ? nullptr : &c.control);
}

void Curve::Bounds(const Curve& c, Rect& out) {
  Rect r = BoundsOf(c.start, c.end, nullptr);
  if (!c.isLine) {
    Point extremum;
    Extremum(c, &extremum.x, &extremum.y);
    Rect::IncludePoint(extremum, r);
  }
  out = r;
}

int32_t QuadExtremum(int32_t p0, int32_t p1, int32_t p2) {
  // P(t) = p0 + t^2 k - 2 t b, stationary at t = b / k.
  const int64_t b = int64_t{p0} - p1;
  const int64_t k = int64_t{p0} - 2 * int64_t{p1} + p2;
  const bool sameSign = (b > 0 && k > 0) || (b < 0 && k < 0) || (b == 0 && k != 0);
  if (!sameSign || std::llabs(k) < std::llabs(b)) return p0;
  const int32_t tt = WideUnitRatio(b, k);
  const int32_t tt2 = FixMul(tt, tt, kFixedFracBits);
  return static_cast<int32_t>(p0 + WideFixMul16(tt2, k) - 2 * WideFixMul16(tt, b));
}

void Curve::Extremum(const Curve& c, int32_t* x, int32_t* y) {
  const int32_t ex = QuadExtremum(c.start.x, c.control.x, c.end.x);
  const int32_t ey = QuadExtremum(c.start.y, c.control.y, c.end.y);
  if (x) *x = ex;
  if (y) *y = ey;
}

bool Curve::HullsOverlap(const Curve& c1, const Curve& c2, int32_t tol1, int32_t tol2,
                         int32_t* size1, int32_t* size2) {
  const Rect h1 = BoundsOf(c1.start, c1.end, &c1.control);
  const Rect h2 = BoundsOf(c2.start, c2.end, &c2.control);
  if (size1) *size1 = LargerSide(h1);
  if (size2) *size2 = LargerSide(h2);
  // Growing box 1 by tol1 and box 2 by tol2 lets their gap reach the sum.
  const int64_t reach = int64_t{tol1} + tol2;
  return int64_t{h1.xmin} - h2.xmax <= reach && int64_t{h2.xmin} - h1.xmax <= reach &&
         int64_t{h1.ymin} - h2.ymax <= reach && int64_t{h2.ymin} - h1.ymax <= reach;
}

int32_t Curve::Flatness(const Curve& c) {
  if (c.isLine) return 0;
  return Point::ApproxLength(Midpoint(c.start, c.end) - c.control);
}

bool Curve::IsFlat(const Curve& c, int32_t tol) {
  Point middle;
  PointAt(c, kFixedHalf, middle);
  return Point::DistanceToSegment(c.start, c.end, middle) < tol;
}

void Curve::StraightenIfFlat(Curve& c) {
  if (Point::DistanceToSegment(c.start, c.end, c.control) <= kStraightenDistance) {
    SetLine(c.start, c.end, c);
  }
}

bool Curve::IsSharp(const Curve& c) {
  if (c.isLine) return false;
  const int32_t bend = Point::HalfMaxAxisDistance(c.control, Midpoint(c.start, c.end));
  return bend > kSharpMinBend && Point::HalfMaxAxisDistance(c.start, c.end) < 2 * int64_t{bend};
}

int32_t Curve::LineParamOfPoint(const Curve& c, const Point& p) {
  return FixDiv(Point::Distance(c.start, p), Point::Distance(c.start, c.end), kFixedFracBits);
}

void Curve::Shift(const Curve& c, int16_t shift, Curve& out) {
  Curve shifted = c;
  Point::Shift(shifted.start, shift, shifted.start);
  Point::Shift(shifted.control, shift, shifted.control);
  Point::Shift(shifted.end, shift, shifted.end);
  out = shifted;
}

void Curve::Transform(const Curve& c, const Matrix& m, Curve& out) {
  Curve moved = c;
  Matrix::TransformPoint(m, moved.start, moved.start);
  Matrix::TransformPoint(m, moved.control, moved.control);
  Matrix::TransformPoint(m, moved.end, moved.end);
  out = moved;
}

void Curve::Reverse(const Curve& c, Curve& out) {
  const Curve reversed{c.end, c.control, c.start, c.isLine};
  out = reversed;
}

void Curve::ToCubic(const Curve& c, CubicCurve& out) {
  Point startArm, endArm;
  Point::Scale(c.control - c.start, kTwoThirds, startArm);
  Point::Scale(c.control - c.end, kTwoThirds, endArm);
  out = {c.start, c.start + startArm, c.end + endArm, c.end};
}

bool Curve::MergeCollinearLines(const Curve& c1, const Curve& c2, int32_t tol, Curve& out) {
  if (!c1.isLine || !c2.isLine) return false;
  if (Point::DistanceToSegment(c1.start, c2.end, c1.end) >= tol) return false;
  SetLine(c1.start, c2.end, out);
  return true;
}

void Curve::Refit(const Curve& c, const Point& newStart, const Point& newEnd, Curve& out) {
  const Curve old = c;
  const Point start = newStart;
  const Point end = newEnd;
  const int32_t oldChord = Point::Distance(old.start, old.end);
  const int32_t ratio =
      oldChord == 0 ? kFixedOne : FixDiv(Point::Distance(start, end), oldChord, kFixedFracBits);
  // The longer arm carries the direction more reliably.
  Point arm;
  Point control;
  if (Point::ApproxLength(old.control - old.end) < Point::ApproxLength(old.control - old.start)) {
    Point::Scale(old.control - old.start, ratio, arm);
    control = start + arm;
  } else {
    Point::Scale(old.control - old.end, ratio, arm);
    control = end + arm;
  }
  Set(start, control, end, out);
}

}  // namespace penmoor
