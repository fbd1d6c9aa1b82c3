// Hue, saturation and lightness in whole numbers on the 0..240 scale,
// 240 itself kept off the scale's top.
#include <algorithm>
#include <cstdint>

#include "shell/colours/color_def.h"

namespace penmoor {
namespace {

constexpr uint32_t kScale = 240;

// Rounds to the nearest whole number, halves up: 7 / 2 gives 4. b must not be 0.
uint32_t RoundDiv(uint32_t a, uint32_t b) { return (a + b / 2) / b; }

int16_t BelowTop(uint32_t value) { return static_cast<int16_t>(value >= kScale ? kScale - 1 : value); }

}  // namespace

// Orange 0xFF0080FF scales to r 240, g 120, b 0: lightness 120, saturation 240 held to 239, and
// sixths 240 - 120 = 120, so hue 20.
ColorHls RgbToHls(uint32_t colour) {
  const uint32_t r = RoundDiv((colour & 0xFF) * kScale, 255);
  const uint32_t g = RoundDiv(((colour >> 8) & 0xFF) * kScale, 255);
  const uint32_t b = RoundDiv(((colour >> 16) & 0xFF) * kScale, 255);
  const uint32_t max = std::max({r, g, b});
  const uint32_t min = std::min({r, g, b});
  const uint32_t lightness = RoundDiv(max + min, 2);
  const uint32_t d = max - min;
  // Greys leave here, which keeps d from being a zero divisor below. With d above 0, the
  // saturation divisors are nonzero too.
  if (lightness == 0 || d == 0) return {0, 0, BelowTop(lightness)};

  const uint32_t saturation =
      lightness <= kScale / 2 ? RoundDiv(d * kScale, max + min) : RoundDiv(d * kScale, 2 * kScale - max - min);
  const uint32_t rd = RoundDiv((max - r) * kScale, d);
  const uint32_t gd = RoundDiv((max - g) * kScale, d);
  const uint32_t bd = RoundDiv((max - b) * kScale, d);
  // In sixths of the scale.
  uint32_t sixths;
  if (r == max) {
    sixths = g == min ? 5 * kScale + bd : kScale - gd;
  } else if (g == max) {
    sixths = b == min ? kScale + rd : 3 * kScale - bd;
  } else {
    sixths = r == min ? 3 * kScale + gd : 5 * kScale - rd;
  }
  uint32_t hue = RoundDiv(sixths, 6);
  // Pure red has g and b at the minimum: 5 * 240 + 240 = 1440 sixths, hue 240, which is the same
  // point of the circle as 0.
  if (hue == kScale) hue = 0;
  return {static_cast<int16_t>(hue), BelowTop(saturation), BelowTop(lightness)};
}

}  // namespace penmoor
