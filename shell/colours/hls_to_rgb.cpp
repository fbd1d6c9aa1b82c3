// The colour of a hue, saturation and lightness on the 0..240 scale, in
// integers, the inverse of RgbToHls up to rounding.
#include <algorithm>
#include <cstdint>

#include "shell/colours/color_def.h"

namespace penmoor {
namespace {

constexpr int32_t kScale = 240;
constexpr int32_t kSixth = kScale / 6;

// One channel on the 0..240 scale from the two levels of the colour.
int32_t HueLevel(int32_t low, int32_t high, int32_t hue) {
  hue = (hue % kScale + kScale) % kScale;
  if (hue < kSixth) return low + ((high - low) * hue + kSixth / 2) / kSixth;
  if (hue < kScale / 2) return high;
  if (hue < 4 * kSixth) return low + ((high - low) * (4 * kSixth - hue) + kSixth / 2) / kSixth;
  return low;
}

uint32_t ToByte(int32_t level) { return static_cast<uint32_t>((std::clamp(level, 0, kScale) * 255 + kScale / 2) / kScale); }

}  // namespace

uint32_t HlsToRgb(ColorHls hls) {
  const int32_t l = hls.lightness;
  const int32_t s = hls.saturation;
  if (s == 0) {
    const uint32_t grey = ToByte(l);
    return grey | grey << 8 | grey << 16;
  }
  const int32_t high = l <= kScale / 2 ? (l * (kScale + s) + kScale / 2) / kScale : l + s - (l * s + kScale / 2) / kScale;
  const int32_t low = 2 * l - high;
  return ToByte(HueLevel(low, high, hls.hue + kScale / 3)) | ToByte(HueLevel(low, high, hls.hue)) << 8 |
         ToByte(HueLevel(low, high, hls.hue - kScale / 3)) << 16;
}

}  // namespace penmoor
