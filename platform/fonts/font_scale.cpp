/*
 * Holds the scale as two integer fractions, one per axis, and applies each with a single rounded
 * 64-bit division. Layout values are clamped to int32, while 16.16 outline coordinates report
 * failure instead.
 */
#include "platform/fonts/font_scale.h"

#include <algorithm>
#include <limits>

namespace penmoor {
namespace {

// Works on the magnitude so that signs round alike: 5/2 gives 3 and -5/2 gives -3. The divisor
// must be positive.
int64_t RoundDiv(int64_t a, int64_t b) {
  return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b);
}

int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

bool Fits32(int64_t v, int32_t& out) {
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(v);
  return true;
}

constexpr int64_t kFixedOne = 0x10000;

}  // namespace

FontScale FontScale::For(int32_t height, int32_t width, int32_t unitsPerEm, int32_t avgCharWidth) {
  FontScale s{height, unitsPerEm, height, unitsPerEm};
  if (width > 0 && avgCharWidth > 0) {
    s.xNum = width;
    s.xDen = avgCharWidth;
  }
  return s;
}

int32_t FontScale::X(int64_t units) const { return Clamp32(RoundDiv(units * xNum, xDen)); }
int32_t FontScale::Y(int64_t units) const { return Clamp32(RoundDiv(units * yNum, yDen)); }

bool FontScale::FixedX(int64_t units, int64_t divisor, int32_t& out) const {
  // The divisor joins the denominator so that rounding happens once.
  return Fits32(RoundDiv(units * kFixedOne * xNum, xDen * divisor), out);
}

bool FontScale::FixedY(int64_t units, int64_t divisor, int32_t& out) const {
  return Fits32(RoundDiv(units * kFixedOne * yNum, yDen * divisor), out);
}

}  // namespace penmoor
