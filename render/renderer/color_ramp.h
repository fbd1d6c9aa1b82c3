// The colour ramp of gradients. Colours are 0xFF000000 | B << 16 | G << 8
// | R; ramp positions t are 16.16, 0 at the ramp's start.
#pragma once

#include <cstdint>

namespace penmoor {

// c0 for t <= 0, c1 for t >= 1, channels blended in between; opaque.
uint32_t InterpolateColor(int32_t t, uint32_t c0, uint32_t c1);
// |2t - 1|: the far colour at both ends, the near one in the middle.
int32_t PeakedRamp(int32_t t);
// The largest of the three channel differences.
int32_t ColorDistance(uint32_t a, uint32_t b);

}  // namespace penmoor
