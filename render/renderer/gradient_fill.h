// Gradient fills: linear, radial and peaked ramps drawn as bands of
// solid colour. The ramp runs over -8000..8000 in the fill's own space,
// which the fill matrix places on the drawing; the number of bands
// follows the device size and the colours, so that a ramp looks smooth at
// any zoom without wasting bands.
#pragma once

#include <cstdint>

#include "model/geometry/path.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

class CRenderer;

// Gradient space: the ramp's ends, and its length.
inline constexpr int32_t kRampStart = -8000;
inline constexpr int32_t kRampEnd = 8000;
inline constexpr int32_t kRampLength = kRampEnd - kRampStart;

// The band width in gradient units, with the fill matrix already
// concatenated into the renderer; 0 when the ramp has no length on the
// device (a degenerate fill matrix).
int32_t GradientStep(const CRenderer& renderer, const FillStyle& fill);

// Linear and peaked gradients.
void FillLinearGradient(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill);
void FillRadialGradient(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill);

class FillContext;

// Sets the context up over the region and gives the visible part of its
// bounds in gradient space. False when nothing is left to band: the
// region is not visible, or lies wholly outside reach (the ramp's square
// or strip), and then it has been filled solid in the first colour.
bool StartGradient(FillContext& context, CRenderer& renderer, const Path* path, Loop* loop,
                   const FillStyle& fill, const Rect& reach, Rect& bounds);

// The region in the fill's first colour, solid.
void FillRegionSolid(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill,
                     uint32_t colour);

// Whether the fill matrix squashes the ramp to nothing on the device;
// such a gradient is drawn solid in its first colour.
bool GradientIsDegenerate(const CRenderer& renderer, const FillStyle& fill);

}  // namespace penmoor
