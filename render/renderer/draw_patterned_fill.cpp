// Fills of a kind other than solid: gradients as bands of colour,
// hatches as strokes and blobs clipped to the region. A kind this
// renderer does not know fills solid in its first colour.
#include "render/renderer/gradient_fill.h"
#include "render/renderer/hatch_fill.h"
#include "render/renderer/renderer.h"

namespace penmoor {

void CRenderer::DrawSpecialFill(const Path* path, Loop* loop, const FillStyle& fill) {
  if (!path && !loop) return;
  switch (fill.kind) {
    case kFillLinearGradient:
    case kFillPeakedGradient:
    case kFillRadialGradient:
      // A ramp squashed to nothing has no bands to divide it into.
      if (GradientIsDegenerate(*this, fill)) {
        FillRegionSolid(*this, path, loop, fill, fill.colour);
      } else if (fill.kind == kFillRadialGradient) {
        FillRadialGradient(*this, path, loop, fill);
      } else {
        FillLinearGradient(*this, path, loop, fill);
      }
      break;
    case kFillRaggedCrossHatch:
      FillRaggedCrossHatch(*this, path, loop, fill);
      break;
    case kFillDiagonalLines:
      FillDiagonalLines(*this, path, loop, fill);
      break;
    case kFillCrossHatchLines:
      FillCrossHatchLines(*this, path, loop, fill);
      break;
    case kFillStipple:
      FillStippleHatch(*this, path, loop, fill);
      break;
    default:
      FillRegionSolid(*this, path, loop, fill, fill.colour);
      break;
  }
}

}  // namespace penmoor
