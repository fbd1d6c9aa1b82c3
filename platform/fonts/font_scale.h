// Font units to the caller's units: y scales by height / unitsPerEm; x
// the same, or, when a width is asked for, so that the average width
// becomes it. Products are 64-bit: heights reach 32767 and glyph points
// are scaled on into 16.16.
#pragma once

#include <cstdint>

namespace penmoor {

struct FontScale {
  int64_t xNum, xDen;
  int64_t yNum, yDen;

  static FontScale For(int32_t height, int32_t width, int32_t unitsPerEm, int32_t avgCharWidth);

  // Rounded to the nearest, halves away from zero, clamped to int32.
  int32_t X(int64_t units) const;
  int32_t Y(int64_t units) const;
  // units / divisor font units into 16.16; false when the value does not
  // fit.
  bool FixedX(int64_t units, int64_t divisor, int32_t& out) const;
  bool FixedY(int64_t units, int64_t divisor, int32_t& out) const;
};

}  // namespace penmoor
