// Fixed-point primitives. Products are formed in 64 bits; rounding adds
// the last bit shifted out, so halves go toward +infinity.
#include "model/geometry/fixed.h"

#include "model/geometry/units.h"

namespace penmoor {

namespace {

// Right shifts beyond this all give the same result on a sign-extended
// int32, and 63 is the widest shift an int64 allows.
constexpr int kMaxRightShift = 63;
constexpr int kInt32Bits = 32;

// |v|, where 0x80000000 counts as 0x7FFFFFFF.
uint32_t SaturatedMagnitude(int32_t v) {
  if (v == INT32_MIN) return static_cast<uint32_t>(kFixedMax);
  return static_cast<uint32_t>(v < 0 ? -v : v);
}

}  // namespace

int32_t FixDiv(int32_t a, int32_t b, int shift) {
  const bool negative = (a < 0) != (b < 0);
  const int32_t saturated = negative ? kFixedMin : kFixedMax;
  const uint32_t num = SaturatedMagnitude(a);
  const uint32_t den = SaturatedMagnitude(b);
  // The early test keeps num << shift from needing more than 63 bits.
  if (den == 0 || ((num / den) >> (kInt32Bits - 1 - shift)) != 0) return saturated;
  const uint64_t wide = static_cast<uint64_t>(num) << shift;
  uint64_t q = wide / den;
  if (2 * (wide % den) >= den) ++q;
  if (q > static_cast<uint64_t>(kFixedMax)) return saturated;
  const int32_t magnitude = static_cast<int32_t>(q);
  return negative ? -magnitude : magnitude;
}

int32_t FixRoundShift(int32_t v, int8_t shift) {
  if (shift > 0) {
    const int s = shift < kMaxRightShift ? shift : kMaxRightShift;
    const int64_t wide = v;
    return static_cast<int32_t>((wide >> s) + ((wide >> (s - 1)) & 1));
  }
  if (shift < 0) {
    const int s = -shift;
    if (s >= kInt32Bits) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(v) << s);  // wraps like a register shift
  }
  return v;
}

int32_t RoundToMultiple(int32_t v, int32_t step) {
  const int64_t half = step / 2;
  const int64_t biased = v < 0 ? static_cast<int64_t>(v) - half : static_cast<int64_t>(v) + half;
  int64_t multiple = biased / step * step;
  // Near the int32 limits the nearest multiple may not fit; take the
  // nearest one that does.
  if (multiple > kFixedMax) multiple -= step;
  if (multiple < kFixedMin) multiple += step;
  return static_cast<int32_t>(multiple);
}

}  // namespace penmoor
