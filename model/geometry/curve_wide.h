// 64-bit coordinate arithmetic for curves. Map-unit coordinates reach
// +-2^30, so start - 2 control + end and doubled control arms need up to
// 33 bits. WideFixMul16 keeps FixMul's shift-16 rounding (halves toward
// +infinity) on such operands and agrees with FixMul wherever FixMul does
// not saturate.
#pragma once

#include <cstdint>

#include "model/geometry/point.h"

namespace penmoor {

// (p + q) >> 1 per coordinate, summed without overflow.
inline Point Midpoint(const Point& p, const Point& q) {
  return {static_cast<int32_t>((int64_t{p.x} + q.x) >> 1),
          static_cast<int32_t>((int64_t{p.y} + q.y) >> 1)};
}

// (a * b) >> 16 with halves rounded up; the product is 128-bit so even a
// saturated parameter times a 33-bit difference cannot overflow.
inline int64_t WideFixMul16(int64_t a, int64_t b) {
  return static_cast<int64_t>((static_cast<__int128>(a) * b + 0x8000) >> 16);
}

}  // namespace penmoor
