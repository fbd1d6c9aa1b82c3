// Table-driven trigonometry on fixed-point degrees. Any int32 angle is
// accepted and reduced modulo 360 degrees; a positive angle turns +x
// toward +y (clockwise on the page, since y grows downward).
#pragma once

#include <cstdint>

namespace penmoor {

int32_t FixSin(int32_t angle, int angleFracBits, int resultFracBits);
int32_t FixCos(int32_t angle, int angleFracBits, int resultFracBits);

// FixDiv(FixSin(angle,16,16), FixCos(angle,16,16), 16).
int32_t FixTan(int32_t angle);

// Arctangent in degrees, odd in x.
int32_t FixAtan(int32_t x, int xFracBits, int resultFracBits);

// Direction of (x, y) in degrees, in (-180, 180]; (0, 0) gives +90.
int32_t FixAtan2(int32_t y, int32_t x, int xyFracBits, int resultFracBits);

}  // namespace penmoor
