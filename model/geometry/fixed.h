// Fixed-point primitives with exact rounding and saturation.
#pragma once

#include <cstdint>

namespace penmoor {

// (a * b) >> shift, halves rounded toward +infinity, saturated to
// 0x7FFFFFFF / 0x80000000. shift is taken modulo 32; shift 0 returns the
// low 32 bits of the product, neither rounded nor saturated.
// Inline: point transforms call it several times per point.
inline int32_t FixMul(int32_t a, int32_t b, int shift) {
  const int64_t product = static_cast<int64_t>(a) * b;
  const int s = shift & 31;
  if (s == 0) return static_cast<int32_t>(product);  // the wrapped low word
  const int64_t rounded = (product >> s) + ((product >> (s - 1)) & 1);
  if (rounded > INT32_MAX || rounded < INT32_MIN) return product >= 0 ? INT32_MAX : INT32_MIN;
  return static_cast<int32_t>(rounded);
}

// (a << shift) / b, rounded half away from zero and saturated (a zero
// divisor saturates too; 0/0 gives 0x7FFFFFFF). shift is 1..31.
int32_t FixDiv(int32_t a, int32_t b, int shift);

// shift > 0: arithmetic right shift plus the last bit shifted out (halves
// go up); shift < 0: left shift by -shift; 0: v. shift is a signed byte.
int32_t FixRoundShift(int32_t v, int8_t shift);

// Nearest multiple of step (step > 0), halves away from zero.
int32_t RoundToMultiple(int32_t v, int32_t step);

// v clamped into int32: for wide intermediate results that must saturate.
inline int32_t SaturateInt32(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace penmoor
