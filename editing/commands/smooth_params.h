// The fitting settings of Smooth and Straighten by strength: the first
// use is gentle, each direct repetition works harder, and from the third
// on the settings stay at their strongest.
#pragma once

#include <cstdint>

#include "model/geometry/stroke_fit.h"

namespace penmoor {

enum class RefitKind : uint8_t { kSmooth = 0, kStraighten = 1 };

inline constexpr uint16_t kStrongestRefit = 2;

struct RefitParams {
  StrokeFitParams fit;           // maxGap in twips
  PackedTolerance shape;         // closed shapes and arcs; 1/100 inch units
  PackedTolerance shortChain;    // 0: no small scribbles are removed
};

// strength 0, 1, 2 and above; unitsPerPixel in twips.
RefitParams RefitParamsFor(RefitKind kind, uint16_t strength, int32_t unitsPerPixel);

}  // namespace penmoor
