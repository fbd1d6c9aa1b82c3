#include "render/renderer/gdi/gdi_conversions.h"

#include <cstdlib>

namespace penmoor {
namespace {

constexpr float kFixedOne = 65536.0F;
// The two diagonals may differ this much (16.16) and still count equal.
constexpr int32_t kRotationScaleTolerance = 16;

}  // namespace

void MatrixToXform(const Matrix& m, XFORM& out) {
  out = XFORM{static_cast<float>(m.a) / kFixedOne, static_cast<float>(m.b) / kFixedOne,
              static_cast<float>(m.c) / kFixedOne, static_cast<float>(m.d) / kFixedOne,
              static_cast<float>(m.tx),            static_cast<float>(m.ty)};
}

bool IsRotationScale(const Matrix& m) {
  // Computed wide: the differences of two int32 values may not fit.
  return std::llabs(int64_t{m.a} - m.d) <= kRotationScaleTolerance &&
         std::llabs(int64_t{m.b} + m.c) <= kRotationScaleTolerance;
}

void UnionPointsIntoRect(const Point* points, int32_t count, Rect* rect) {
  if (rect == nullptr) return;
  for (int32_t i = 0; i < count; ++i) Rect::IncludePoint(points[i], *rect);
}

uint32_t LightenColor(uint32_t colour) {
  uint32_t light = colour & 0xFF000000;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t channel = (colour >> shift) & 0xFF;
    light |= (channel / 2 + 128) << shift;
  }
  return light;
}

}  // namespace penmoor
