// Constant tables behind the trigonometry and Point::Length.
#pragma once

#include <cstdint>

namespace penmoor {

// sin(i/4 degrees) * 2^31, nearest integer; entries 0..360 are read
// (entry 360 is 0x80000000, so the table is unsigned).
extern const uint32_t SineTable[512];

// sqrt(1 + (i/64)^2) * 2^30, nearest integer, for i = 0..64; entry 65
// repeats entry 64 so interpolation at the last step needs no test.
extern const uint32_t SqrtTable[66];

// Newton form of the arctangent polynomial on 0..1 in 7.25 fixed point:
// nodes x0..x9 and coefficients c0..c10. The result is in degrees.
extern const int32_t AtanNodes[10];
extern const int32_t AtanCoefficients[11];

}  // namespace penmoor
