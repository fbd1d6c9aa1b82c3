// What the gradients share: the band width (bands at least minBandPixels
// wide, no more than maxBands and no fewer than minBands over the ramp,
// and at least a colorStep change of colour from one band to the next),
// the test for a degenerate ramp, and the solid fill beyond the ramp.
#include <algorithm>

#include "render/renderer/color_ramp.h"
#include "render/renderer/fill_context.h"
#include "render/renderer/gradient_fill.h"
#include "render/renderer/renderer.h"
#include "render/renderer/style_kinds.h"

namespace penmoor {
namespace {

// Equal colours need no bands of their own; this is above the widest
// band the minimum band count allows, so that count decides.
inline constexpr int32_t kUniformStep = 4000;

int32_t RampDeviceLength(const Matrix& m) {
  Point from, to;
  Matrix::TransformPoint(m, {0, kRampStart}, from);
  Matrix::TransformPoint(m, {0, kRampEnd}, to);
  return Point::Distance(from, to);
}

}  // namespace

int32_t GradientStep(const CRenderer& renderer, const FillStyle& fill) {
  const int32_t a = RampDeviceLength(renderer.currentMatrix);
  if (a == 0) return 0;
  const int32_t b = std::max(renderer.minBandPixels * kRampLength / a,
                             kRampLength / std::max(renderer.maxBands, 1));
  int32_t d = ColorDistance(fill.colour, fill.secondColour);
  if (fill.kind != kFillLinearGradient) d *= 2;
  const int32_t e = d == 0 ? kUniformStep : std::max(renderer.colorStep * kRampLength / d, b);
  return std::max(std::min(kRampLength / std::max(renderer.minBands, 1), e), 1);
}

bool GradientIsDegenerate(const CRenderer& renderer, const FillStyle& fill) {
  const Matrix& m = fill.matrix;
  if (int64_t{m.a} * m.d == int64_t{m.b} * m.c) return true;
  Matrix placed;
  Matrix::Concat(m, renderer.currentMatrix, placed);
  return RampDeviceLength(placed) == 0;
}

void FillRegionSolid(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill,
                     uint32_t colour) {
  FillStyle solid = SolidFillLike(fill);
  solid.colour = colour;
  if (path) {
    renderer.DrawStyledPath(*path, nullptr, &solid);
  } else if (loop) {
    renderer.FillRegion(loop, solid);
  }
}

bool StartGradient(FillContext& context, CRenderer& renderer, const Path* path, Loop* loop,
                   const FillStyle& fill, const Rect& reach, Rect& bounds) {
  context.Init(renderer, path, loop, fill.matrix);
  context.Bounds(bounds);
  if (Rect::IsEmpty(bounds)) return false;
  if (!Rect::Overlaps(bounds, reach)) {
    FillRegionSolid(renderer, path, loop, fill, fill.colour);
    return false;
  }
  return true;
}

}  // namespace penmoor
