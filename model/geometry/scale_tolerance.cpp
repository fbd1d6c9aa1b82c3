// Packed tolerances: a factor of the caller's unit, clamped to fractions
// of a reference length.
#include "model/geometry/stroke_fit.h"

#include <algorithm>

#include "model/geometry/fixed.h"

namespace penmoor {

namespace {

// The factor and both bounds count 1/256 of their base.
constexpr int kToleranceFracBits = 8;
constexpr int kFactorShift = 16;
constexpr int kUpperBoundShift = 8;
constexpr uint32_t kBoundMask = 0xFF;

}  // namespace

int32_t ScaleTolerance(PackedTolerance packed, int32_t unit, int64_t reference) {
  const int64_t factor = packed >> kFactorShift;
  const int64_t lowerBound = packed & kBoundMask;
  const int64_t upperBound = (packed >> kUpperBoundShift) & kBoundMask;
  // 16-bit factors times map-unit scales need more than 32 bits.
  int64_t d = (factor * unit) >> kToleranceFracBits;
  if (reference != 0) {
    // Arc lengths stay below 2^44 (8000 steps of at most 2^31), so a
    // byte times the reference fits easily.
    d = std::max(d, (lowerBound * reference) >> kToleranceFracBits);
    d = std::min(d, (upperBound * reference) >> kToleranceFracBits);
  }
  return SaturateInt32(d);
}

}  // namespace penmoor
