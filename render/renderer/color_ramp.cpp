// Colour ramp: per-channel blends in 16.16.
#include "render/renderer/color_ramp.h"

#include <algorithm>
#include <cstdlib>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {
namespace {

inline constexpr uint32_t kOpaque = 0xFF000000;
inline constexpr int32_t kChannelMax = 255;

int32_t Channel(uint32_t colour, int shift) { return static_cast<int32_t>(colour >> shift & 0xFF); }

int32_t BlendChannel(int32_t t, int32_t from, int32_t to) {
  // A sum above 255 would spill into the next channel's bits once shifted into place, so it is
  // capped.
  return std::min(FixMul(t, to, kFixedFracBits) + FixMul(kFixedOne - t, from, kFixedFracBits),
                  kChannelMax);
}

}  // namespace

uint32_t InterpolateColor(int32_t t, uint32_t c0, uint32_t c1) {
  // The ends return their colour as it is, top byte included; past them both weights, t and 1 - t,
  // are positive.
  if (t <= 0) return c0;
  if (t >= kFixedOne) return c1;
  uint32_t out = kOpaque;
  for (int shift : {0, 8, 16}) {
    out |= static_cast<uint32_t>(BlendChannel(t, Channel(c0, shift), Channel(c1, shift))) << shift;
  }
  return out;
}

// A quarter and three quarters both give a half: |0.5 - 1| and |1.5 - 1|.
int32_t PeakedRamp(int32_t t) { return std::abs(2 * t - kFixedOne); }

int32_t ColorDistance(uint32_t a, uint32_t b) {
  int32_t d = 0;
  // The top byte takes no part.
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
  return d;
}

}  // namespace penmoor
