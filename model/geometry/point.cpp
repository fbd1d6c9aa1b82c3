// Point operations: scaling, shifting, blending, lengths and distances.
#include "model/geometry/point.h"

#include <algorithm>
#include <cstdlib>

#include "model/geometry/fixed.h"
#include "model/geometry/trig.h"
#include "model/geometry/trig_tables.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// Shift counts beyond the range of FixRoundShift give the same result as
// its limits (every bit shifted out).
constexpr int kMinShift = INT8_MIN;
constexpr int kMaxShift = INT8_MAX;

// The length table has 64 steps over the ratio 0..1, so the 16.16 ratio
// splits into a 6-bit index and a 10-bit position within the step.
constexpr int kLengthStepBits = 10;
constexpr int32_t kLengthStepMask = (1 << kLengthStepBits) - 1;
constexpr int kLengthWeightShift = kFixedFracBits - kLengthStepBits;
// The table holds 2.30 factors; the length needs them in 16.16.
constexpr int kSqrtToFixedShift = 30 - kFixedFracBits;

// A segment counts as slanted (and takes the line-equation path) unless one
// extent is more than this many times the other; steeper slopes would
// lose too much precision in 16.16.
constexpr int kSlantRatioBits = 5;

int64_t Abs64(int32_t v) { return v < 0 ? -static_cast<int64_t>(v) : v; }

// |v| as a length input: 0x80000000 counts as 0x7FFFFFFF.
int32_t Magnitude(int32_t v) {
  return static_cast<int32_t>(std::min<int64_t>(Abs64(v), kFixedMax));
}

// Point::Shift counts left shifts as positive, FixRoundShift right shifts.
int32_t ShiftCoordinate(int32_t v, int16_t shift) {
  return FixRoundShift(v, static_cast<int8_t>(std::clamp<int>(-shift, kMinShift, kMaxShift)));
}

Point Transposed(const Point& p) { return {p.y, p.x}; }

// Nearest point of a segment that is far steeper than 45 degrees
// (|dx| < |dy|), found by walking along y.
Point FootOnSteepSegment(const Point& a, const Point& b, const Point& p) {
  const Point& low = a.y <= b.y ? a : b;
  const Point& high = a.y <= b.y ? b : a;
  if (p.y < low.y) return low;
  if (p.y > high.y) return high;
  const int32_t dxPerDy = FixDiv(b.x - a.x, b.y - a.y, kFixedFracBits);
  return {low.x + FixMul(p.y - low.y, dxPerDy, kFixedFracBits), p.y};
}

// Nearest point of a slanted segment: the foot of the perpendicular from
// p onto the line, clamped by x to the segment's ends.
Point FootOnSlantedSegment(const Point& a, const Point& b, const Point& p) {
  const int32_t slope = FixDiv(b.y - a.y, b.x - a.x, kFixedFracBits);
  const int32_t inverseSlope = FixDiv(b.x - a.x, b.y - a.y, kFixedFracBits);
  const int32_t lineIntercept = a.y - FixMul(slope, a.x, kFixedFracBits);
  const int32_t perpendicularIntercept = FixMul(inverseSlope, p.x, kFixedFracBits) + p.y;
  const int32_t x =
      FixDiv(perpendicularIntercept - lineIntercept, inverseSlope + slope, kFixedFracBits);
  const Point& left = a.x <= b.x ? a : b;
  const Point& right = a.x <= b.x ? b : a;
  if (x < left.x) return left;
  if (x > right.x) return right;
  return {x, FixMul(-inverseSlope, x, kFixedFracBits) + perpendicularIntercept};
}

bool IsSlanted(int32_t dx, int32_t dy) {
  const int64_t ax = Abs64(dx);
  const int64_t ay = Abs64(dy);
  return dx != 0 && dy != 0 && ay >= (ax >> kSlantRatioBits) && ax >= (ay >> kSlantRatioBits);
}

}  // namespace

void Point::Scale(const Point& p, int32_t factor, Point& out) {
  out = {FixMul(factor, p.x, kFixedFracBits), FixMul(factor, p.y, kFixedFracBits)};
}

void Point::Shift(const Point& p, int16_t shift, Point& out) {
  out = {ShiftCoordinate(p.x, shift), ShiftCoordinate(p.y, shift)};
}

void Point::Lerp(const Point& p, const Point& q, int32_t t, Point& out) {
  // Curve splitting needs the midpoint exact, but the two separately
  // rounded halves come out one unit high when p + q is odd; so the
  // midpoint is taken from the wide sum instead.
  if (t == kFixedHalf) {
    out = {static_cast<int32_t>((static_cast<int64_t>(p.x) + q.x) >> 1),
           static_cast<int32_t>((static_cast<int64_t>(p.y) + q.y) >> 1)};
    return;
  }
  const int32_t s = kFixedOne - t;
  out = {FixMul(t, p.x, kFixedFracBits) + FixMul(s, q.x, kFixedFracBits),
         FixMul(t, p.y, kFixedFracBits) + FixMul(s, q.y, kFixedFracBits)};
}

bool Point::NearlyEqual(const Point& p, const Point& q, int32_t tol) {
  return std::abs(static_cast<int64_t>(p.x) - q.x) <= tol &&
         std::abs(static_cast<int64_t>(p.y) - q.y) <= tol;
}

int32_t Point::ApproxLength(const Point& v) {
  const int64_t ax = Abs64(v.x);
  const int64_t ay = Abs64(v.y);
  return SaturateInt32(ax + ay - (std::min(ax, ay) >> 1));
}

int32_t Point::Length(const Point& v) {
  const int32_t ax = Magnitude(v.x);
  const int32_t ay = Magnitude(v.y);
  const int32_t major = std::max(ax, ay);
  if (major == 0) return 0;
  const int32_t ratio = FixDiv(std::min(ax, ay), major, kFixedFracBits);
  const int i = ratio >> kLengthStepBits;
  const int32_t w = (ratio & kLengthStepMask) << kLengthWeightShift;
  const int32_t low = static_cast<int32_t>(SqrtTable[i]);
  const int32_t high = static_cast<int32_t>(SqrtTable[i + 1]);
  const int32_t factor =
      (FixMul(kFixedOne - w, low, kFixedFracBits) + FixMul(w, high, kFixedFracBits)) >>
      kSqrtToFixedShift;
  return FixMul(major, factor, kFixedFracBits);
}

int32_t Point::Distance(const Point& p, const Point& q) {
  // Far-apart points would overflow p - q; their distance saturates anyway.
  return Length({SaturateInt32(static_cast<int64_t>(p.x) - q.x),
                 SaturateInt32(static_cast<int64_t>(p.y) - q.y)});
}

int32_t Point::HalfMaxAxisDistance(const Point& p, const Point& q) {
  const int64_t dx = std::abs(static_cast<int64_t>(p.x) - q.x);
  const int64_t dy = std::abs(static_cast<int64_t>(p.y) - q.y);
  return static_cast<int32_t>(std::max(dx, dy) >> 1);
}

int32_t Point::AngleFrom(const Point& p, const Point* origin) {
  const Point o = origin ? *origin : Point{0, 0};
  return FixAtan2(p.y - o.y, p.x - o.x, kFixedFracBits, kAngleFracBits);
}

void Point::FromPolar(int32_t radius, int32_t angle, const Point* origin, Point& out) {
  const Point o = origin ? *origin : Point{0, 0};
  out = {FixMul(radius, FixCos(angle, kAngleFracBits, kFixedFracBits), kFixedFracBits) + o.x,
         FixMul(radius, FixSin(angle, kAngleFracBits, kFixedFracBits), kFixedFracBits) + o.y};
}

int32_t Point::DistanceToSegment(const Point& a, const Point& b, const Point& p, Point* out) {
  const int32_t dx = b.x - a.x;
  const int32_t dy = b.y - a.y;
  Point foot;
  if (IsSlanted(dx, dy))
    foot = FootOnSlantedSegment(a, b, p);
  else if (Abs64(dx) < Abs64(dy))
    foot = FootOnSteepSegment(a, b, p);
  else  // nearly horizontal or zero length: the same walk along x
    foot = Transposed(FootOnSteepSegment(Transposed(a), Transposed(b), Transposed(p)));
  const int32_t distance = Distance(foot, p);
  if (out) *out = foot;
  return distance;
}

void Point::SetLength(Point& v, int32_t length) {
  if (v.x == 0 && v.y == 0) return;
  Scale(v, FixDiv(length, Length(v), kFixedFracBits), v);
}

}  // namespace penmoor
