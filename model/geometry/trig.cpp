// Sine and cosine by linear interpolation in a quarter-degree table;
// arctangent by a degree-10 polynomial on 0..1, folded for larger values.
#include "model/geometry/trig.h"

#include <cassert>

#include "model/geometry/fixed.h"
#include "model/geometry/trig_tables.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// The sine table holds 1.31 values and has four entries per degree.
constexpr int kSineFracBits = 31;
constexpr int kTableStepsPerDegreeBits = 2;
constexpr uint32_t kTableIndexMask = 0x1FF;

// The arctangent polynomial runs in 7.25 fixed point.
constexpr int kAtanFracBits = 25;
constexpr int kAtanDegree = 10;

// Whole degrees carried with this many fraction bits before rounding to
// the caller's precision: enough for any resultFracBits up to 20 exactly,
// and 180 << 20 still fits in int32.
constexpr int kDegreeConstFracBits = 20;

int64_t Degrees(int degrees, int fracBits) { return static_cast<int64_t>(degrees) << fracBits; }

int32_t DegreesAt(int degrees, int resultFracBits) {
  return FixRoundShift(static_cast<int32_t>(Degrees(degrees, kDegreeConstFracBits)),
                       static_cast<int8_t>(kDegreeConstFracBits - resultFracBits));
}

// The angle reduced into [0, 360) degrees.
int64_t ReduceAngle(int32_t angle, int fracBits) {
  const int64_t turn = Degrees(360, fracBits);
  const int64_t reduced = angle % turn;
  return reduced < 0 ? reduced + turn : reduced;
}

// sin(angle) for 0 <= angle <= 90 degrees.
int32_t QuadrantSine(int64_t angle, int fracBits, int resultFracBits) {
  assert(fracBits >= kTableStepsPerDegreeBits && "angles need at least quarter-degree steps");
  if (angle == Degrees(90, fracBits)) return 1 << resultFracBits;
  const int stepBits = fracBits - kTableStepsPerDegreeBits;
  const uint32_t i = static_cast<uint32_t>(angle >> stepBits) & kTableIndexMask;
  const int32_t rem = static_cast<int32_t>(angle - (static_cast<int64_t>(i) << stepBits));
  // Sine rises on 0..90 degrees, so the step to the next entry is positive.
  const int32_t step = static_cast<int32_t>(SineTable[i + 1] - SineTable[i]);
  const uint32_t v = SineTable[i] + static_cast<uint32_t>(FixMul(step, rem, stepBits));
  return FixRoundShift(static_cast<int32_t>(v),
                       static_cast<int8_t>(kSineFracBits - resultFracBits));
}

int32_t SignedQuadrantSine(bool negative, int64_t angle, int fracBits, int resultFracBits) {
  const int32_t v = QuadrantSine(angle, fracBits, resultFracBits);
  return negative ? -v : v;
}

// arctan(x) in degrees for 0 <= x <= 1.0 (x with fracBits fraction bits).
int32_t AtanPolynomial(int32_t x, int fracBits, int resultFracBits) {
  const int32_t X = FixRoundShift(x, static_cast<int8_t>(fracBits - kAtanFracBits));
  int32_t sum = AtanCoefficients[kAtanDegree];
  for (int i = kAtanDegree - 1; i >= 0; --i)
    sum = FixMul(sum, X - AtanNodes[i], kAtanFracBits) + AtanCoefficients[i];
  return FixRoundShift(sum, static_cast<int8_t>(kAtanFracBits - resultFracBits));
}

}  // namespace

int32_t FixSin(int32_t angle, int angleFracBits, int resultFracBits) {
  int64_t a = ReduceAngle(angle, angleFracBits);
  const int64_t deg90 = Degrees(90, angleFracBits);
  const bool negative = a >= 2 * deg90;
  if (negative) a -= 2 * deg90;
  if (a > deg90) a = 2 * deg90 - a;
  return SignedQuadrantSine(negative, a, angleFracBits, resultFracBits);
}

int32_t FixCos(int32_t angle, int angleFracBits, int resultFracBits) {
  const int64_t a = ReduceAngle(angle, angleFracBits);
  const int64_t deg90 = Degrees(90, angleFracBits);
  const int f = angleFracBits;
  const int r = resultFracBits;
  if (a < deg90) return SignedQuadrantSine(false, deg90 - a, f, r);
  if (a <= 2 * deg90) return SignedQuadrantSine(true, a - deg90, f, r);
  if (a < 3 * deg90) return SignedQuadrantSine(true, 3 * deg90 - a, f, r);
  return SignedQuadrantSine(false, a - 3 * deg90, f, r);
}

int32_t FixTan(int32_t angle) {
  return FixDiv(FixSin(angle, kAngleFracBits, kFixedFracBits),
                FixCos(angle, kAngleFracBits, kFixedFracBits), kFixedFracBits);
}

int32_t FixAtan(int32_t x, int xFracBits, int resultFracBits) {
  const int32_t ax = x == INT32_MIN ? INT32_MAX : (x < 0 ? -x : x);
  const int32_t one = 1 << xFracBits;
  const int32_t v =
      ax <= one ? AtanPolynomial(ax, xFracBits, resultFracBits)
                : DegreesAt(90, resultFracBits) -
                      AtanPolynomial(FixDiv(one, ax, xFracBits), xFracBits, resultFracBits);
  return x < 0 ? -v : v;
}

int32_t FixAtan2(int32_t y, int32_t x, int xyFracBits, int resultFracBits) {
  if (x == 0) return y >= 0 ? DegreesAt(90, resultFracBits) : -DegreesAt(90, resultFracBits);
  const int32_t r = FixAtan(FixDiv(y, x, xyFracBits), xyFracBits, resultFracBits);
  if (x > 0) return r;
  return y < 0 ? r - DegreesAt(180, resultFracBits) : r + DegreesAt(180, resultFracBits);
}

}  // namespace penmoor
