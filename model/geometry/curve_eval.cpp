// Evaluation and subdivision: points, splits, end directions, walked
// length.
#include <algorithm>

#include "model/geometry/curve.h"
#include "model/geometry/curve_wide.h"
#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// The control arm must reach 10 on HalfMaxAxisDistance (20 units on its
// longer axis) before its direction is trusted over the chord's.
constexpr int32_t kTangentMinArm = 10;
// Sixteen forward-difference steps keep the chord error of the walked
// length small for drawing-sized curves at the cost of 16 square roots.
constexpr int kLengthSteps = 16;
// SplitRange looks the far split point up on the rest of the curve; the
// point lies on it up to rounding, so any generous limit finds it.
constexpr int32_t kSplitRangeSearchLimit = 1000;

int32_t CoordinateAt(int32_t start, int32_t control, int32_t end, int32_t t, int32_t tt) {
  const int64_t k = int64_t{start} - 2 * int64_t{control} + end;
  const int64_t b = int64_t{start} - control;
  return static_cast<int32_t>(start + WideFixMul16(tt, k) - 2 * WideFixMul16(t, b));
}

// (2 control + start + end) / 4, truncated toward zero.
int32_t CoordinateAtHalf(int32_t start, int32_t control, int32_t end) {
  return static_cast<int32_t>((2 * int64_t{control} + start + end) / 4);
}

}  // namespace

void Curve::PointAt(const Curve& c, int32_t t, Point& out) {
  if (t == kFixedHalf) {
    const Point half{CoordinateAtHalf(c.start.x, c.control.x, c.end.x),
                     CoordinateAtHalf(c.start.y, c.control.y, c.end.y)};
    out = half;
    return;
  }
  const int32_t tt = FixMul(t, t, kFixedFracBits);
  const Point at{CoordinateAt(c.start.x, c.control.x, c.end.x, t, tt),
                 CoordinateAt(c.start.y, c.control.y, c.end.y, t, tt)};
  out = at;
}

void Curve::SplitHalf(const Curve& c, Curve& first, Curve& second) {
  const Curve whole = c;
  const Point a = Midpoint(whole.start, whole.control);
  const Point b = Midpoint(whole.control, whole.end);
  const Point m = Midpoint(a, b);
  first = {whole.start, a, m, whole.isLine};
  second = {m, b, whole.end, whole.isLine};
}

void Curve::SplitAt(const Curve& c, int32_t t, Curve& first, Curve& second) {
  const Curve whole = c;
  Point a, b, m;
  Point::Lerp(whole.control, whole.start, t, a);
  Point::Lerp(whole.end, whole.control, t, b);
  Point::Lerp(b, a, t, m);
  first = {whole.start, a, m, whole.isLine};
  second = {m, b, whole.end, whole.isLine};
}

void Curve::SplitRange(const Curve& c, int32_t t1, int32_t t2, Curve& first, Curve& middle,
                       Curve& last) {
  const Curve whole = c;
  const int32_t lower = std::min(t1, t2);
  const int32_t upper = std::max(t1, t2);
  Point farPoint;
  PointAt(whole, upper, farPoint);
  Curve rest;
  SplitAt(whole, lower, first, rest);
  // The far point lies on the rest; a miss or a rounding overshoot is
  // clamped so the split stays on the rest.
  const int32_t u =
      std::clamp(NearestPoint(rest, farPoint, kSplitRangeSearchLimit, nullptr), 0, kFixedOne);
  SplitAt(rest, u, middle, last);
}

int32_t Curve::TangentAngle(const Curve& c, int32_t end) {
  if (end == 0) {
    if (Point::HalfMaxAxisDistance(c.control, c.start) >= kTangentMinArm) {
      return Point::AngleFrom(c.control, &c.start);
    }
  } else if (Point::HalfMaxAxisDistance(c.end, c.control) >= kTangentMinArm) {
    return Point::AngleFrom(c.end, &c.control);
  }
  return Point::AngleFrom(c.end, &c.start);
}

int32_t Curve::Length(const Curve& c) {
  if (c.isLine) return Point::Distance(c.start, c.end);
  CurveStepper s;
  CurveStepper::Init(c, kLengthSteps, s);
  int64_t sum = 0;
  while (CurveStepper::Next(s)) sum += Point::Distance(s.previous, s.current);
  return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t Curve::ParamAtLength(const Curve& c, int32_t length) {
  if (c.isLine) {
    return std::clamp(FixDiv(length, Point::Distance(c.start, c.end), kFixedFracBits), 0,
                      kFixedOne);
  }
  CurveStepper s;
  CurveStepper::Init(c, kLengthSteps, s);
  int64_t sum = 0;
  int32_t step = 0;
  while (sum < length && CurveStepper::Next(s)) {
    step = Point::Distance(s.previous, s.current);
    sum += step;
  }
  int32_t t = s.t;
  if (step != 0) {
    // Linear inside the last step; sum - length lies within one step, or
    // is the negative remainder when the walk ran out.
    const int32_t over = static_cast<int32_t>(sum - length);
    t -= FixMul(s.dt, FixDiv(over, step, kFixedFracBits), kFixedFracBits);
  }
  return std::clamp(t, 0, kFixedOne);
}

}  // namespace penmoor
