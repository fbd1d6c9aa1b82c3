#include "editing/tools/brush_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>

#include "model/geometry/fixed.h"

namespace penmoor {

namespace {

// Sixteen intervals keep the table small; interpolating inside each one
// keeps the outline of a tall ellipse smooth.
constexpr int kCircleSteps = 16;
constexpr int kCircleStepBits = 12;  // 16.16 t >> 12 is the interval
constexpr int32_t kCircleStepMask = (1 << kCircleStepBits) - 1;
// Entries are 1.0 as 32768 so that 1.0 itself fits 16 bits.
constexpr double kCircleEntryOne = 32768.0;

// Footprints are clamped to this many capture units across (2048 screen
// pixels, far beyond any offered brush at full pressure), so every offset
// and every centre-plus-offset of a visible point stays within int16.
constexpr int32_t kMaxFootprintExtent = 8192;
constexpr int32_t kMinEllipseExtent = 4;
constexpr int32_t kMinBarExtent = 2;

const std::array<uint16_t, kCircleSteps + 1>& CircleTable() {
  static const std::array<uint16_t, kCircleSteps + 1> table = [] {
    std::array<uint16_t, kCircleSteps + 1> t{};
    for (int i = 0; i <= kCircleSteps; ++i) {
      const double u = static_cast<double>(i) / kCircleSteps;
      t[i] = static_cast<uint16_t>(kCircleEntryOne * std::sqrt(1.0 - u * u));
    }
    return t;
  }();
  return table;
}

int32_t ClampExtent(int32_t v, int32_t minimum) {
  return std::clamp(v, minimum, kMaxFootprintExtent);
}

}  // namespace

int32_t CircleHalfWidth(int32_t t) {
  if (t >= kFixedOne) return 0;
  if (t <= 0) return kFixedOne;
  const auto& table = CircleTable();
  const int k = t >> kCircleStepBits;
  const int32_t f = t & kCircleStepMask;
  // Doubled entries are 16.16.
  const int32_t v0 = 2 * table[k];
  const int32_t v1 = 2 * table[k + 1];
  return v0 + (v1 - v0) * f / (1 << kCircleStepBits);
}

void GetBrushShapeSize(const BrushShape& shape, int32_t factor, int32_t& width, int32_t& height) {
  const int32_t size = FixMul(factor, shape.scale, kFixedFracBits);
  width = FixMul(shape.width, size, kFixedFracBits);
  height = FixMul(shape.height, size, kFixedFracBits);
}

int BrushFootprint::Build(const BrushShape& shape, int32_t factor) {
  int32_t w, h;
  GetBrushShapeSize(shape, factor, w, h);
  switch (shape.kind) {
    case kBrushRectangle:
      BuildSlantedBar(w, h, 0);
      break;
    case kBrushSlantedBar: {
      const int32_t size = FixMul(factor, shape.scale, kFixedFracBits);
      BuildSlantedBar(w, h, FixMul(size, shape.slant, kFixedFracBits));
      break;
    }
    default:
      BuildEllipse(w, h);
      break;
  }
  return IsEmpty() ? -1 : 0;
}

void BrushFootprint::GetExtent(int32_t& leftmost, int32_t& rightmost) const {
  leftmost = INT16_MAX;
  rightmost = INT16_MIN;
  for (int32_t row = firstRow; row <= lastRow; ++row) {
    leftmost = std::min<int32_t>(leftmost, Left(row));
    rightmost = std::max<int32_t>(rightmost, Right(row));
  }
}

int BrushFootprint::Allocate(int32_t first, int32_t last) {
  const int32_t rows = last - first + 1;
  left_.reset(new (std::nothrow) int16_t[rows]);
  right_.reset(new (std::nothrow) int16_t[rows]);
  if (!left_ || !right_) {
    left_.reset();
    right_.reset();
    firstRow = 0;
    lastRow = -1;
    return -1;
  }
  firstRow = static_cast<int16_t>(first);
  lastRow = static_cast<int16_t>(last);
  return 0;
}

void BrushFootprint::BuildEllipse(int32_t w, int32_t h) {
  const int32_t a = ClampExtent(w, kMinEllipseExtent) / 2;
  const int32_t b = ClampExtent(h, kMinEllipseExtent) / 2;
  if (Allocate(-b, b) != 0) return;
  const int32_t step = kFixedOne / b;
  for (int32_t i = 0; i <= b; ++i) {
    const auto half = static_cast<int16_t>(FixMul(a, CircleHalfWidth(i * step), kFixedFracBits));
    left_[b + i] = left_[b - i] = static_cast<int16_t>(-half);
    right_[b + i] = right_[b - i] = half;
  }
}

// A bar of h rows whose centres move evenly from -slant/2 at the top to
// +slant/2 at the bottom. Each row is at least as wide as the step between
// rows, so a steep bar stays connected.
void BrushFootprint::BuildSlantedBar(int32_t w, int32_t h, int32_t slant) {
  w = ClampExtent(w, kMinBarExtent);
  h = ClampExtent(h, kMinBarExtent);
  slant = std::clamp(slant, -kMaxFootprintExtent, kMaxFootprintExtent);
  const int32_t d = FixDiv(slant, h, kFixedFracBits);  // 16.16 per row
  const int32_t rowStep = std::abs(slant / h);
  const int32_t half = std::max(w, rowStep + 1) >> 1;
  const int32_t n = h >> 1;
  if (Allocate(-n, n) != 0) return;
  int64_t centre = -int64_t{d} * n;
  for (int32_t k = 0; k <= 2 * n; ++k, centre += d) {
    const auto c = static_cast<int32_t>((centre + kFixedHalf) >> kFixedFracBits);
    left_[k] = static_cast<int16_t>(c - half);
    right_[k] = static_cast<int16_t>(c + half);
  }
}

}  // namespace penmoor
