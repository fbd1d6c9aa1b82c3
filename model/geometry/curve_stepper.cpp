// Forward-difference walk of a curve in equal parameter steps.
#include <cassert>

#include "model/geometry/curve.h"
#include "model/geometry/curve_wide.h"
#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// Positions and differences carry 4 fraction bits so the rounded
// differences do not drift by whole units over a walk.
constexpr int kSubunitBits = 4;

}  // namespace

void CurveStepper::Init(const Curve& c, int n, CurveStepper& s) {
  assert(n >= 1 && n <= UINT16_MAX && "a curve is walked in 1 to 65535 steps");
  const int32_t dt = FixDiv(1, n, kFixedFracBits);
  // First difference 2 (control - start) dt; second difference
  // 2 (start - 2 control + end) dt^2: hence one more bit on the second.
  const int32_t firstScale = dt << kSubunitBits;
  const int32_t secondScale = FixMul(dt, dt, kFixedFracBits) << (kSubunitBits + 1);
  s.firstDiffX = WideFixMul16(2 * (int64_t{c.control.x} - c.start.x), firstScale);
  s.firstDiffY = WideFixMul16(2 * (int64_t{c.control.y} - c.start.y), firstScale);
  s.secondDiffX =
      WideFixMul16(int64_t{c.start.x} - 2 * int64_t{c.control.x} + c.end.x, secondScale);
  s.secondDiffY =
      WideFixMul16(int64_t{c.start.y} - 2 * int64_t{c.control.y} + c.end.y, secondScale);
  s.x = int64_t{c.start.x} << kSubunitBits;
  s.y = int64_t{c.start.y} << kSubunitBits;
  s.current = c.start;
  s.previous = c.start;
  s.t = 0;
  s.dt = dt;
  s.stepsLeft = static_cast<uint16_t>(n);
}

bool CurveStepper::Next(CurveStepper& s) {
  if (s.stepsLeft == 0) return false;
  s.x += s.firstDiffX;
  s.y += s.firstDiffY;
  s.firstDiffX += s.secondDiffX;
  s.firstDiffY += s.secondDiffY;
  s.previous = s.current;
  s.current = {static_cast<int32_t>(s.x >> kSubunitBits),
               static_cast<int32_t>(s.y >> kSubunitBits)};
  s.t += s.dt;
  --s.stepsLeft;
  return true;
}

}  // namespace penmoor
