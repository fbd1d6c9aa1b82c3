// Style equality, the painted half width of a line, and the stroke sort key.
#include "model/planar/styles.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace penmoor {

namespace {

// Ragged lines swing out by a factor of the width, by wave height.
constexpr int kRaggedWaveFactor[4] = {1, 3, 5, 9};
constexpr int kRaggedWaveHeightMask = 0x3;

// Stipple and hatch patterns are laid out on at least a 20-twip stroke,
// and stipple dots grow from a 40-twip base with a 13-twip minimum.
constexpr int64_t kPatternMinWidth = 20;
constexpr int64_t kStippleDotBase = 40;
constexpr int64_t kStippleMinDot = 13;

// Line parameters by kind (see LineStyle).
constexpr int kRaggedWaveHeight = 1;
constexpr int kStippleDotSize = 0;
constexpr int kStippleVariation = 1;
constexpr int kHatchJiggle = 3;
constexpr int kHatchLength = 5;

// Colour channels, 0xFF000000 | B << 16 | G << 8 | R.
constexpr int kRedShift = 0;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 16;
// The sort key keeps the top five bits of each channel, red highest,
// below the width: width << 15 | R5 << 10 | G5 << 5 | B5.
constexpr int kKeyChannelDrop = 3;
constexpr int kKeyWidthShift = 15;
constexpr int kKeyRedShift = 10;
constexpr int kKeyGreenShift = 5;
constexpr int kKeyBlueShift = 0;
constexpr uint32_t kKeySelectedBit = 0x80000000u;

uint32_t KeyChannel(uint32_t colour, int shift) {
  return ((colour >> shift) & 0xFF) >> kKeyChannelDrop;
}

// Parameters are meant to be 0..3 but arrive from anywhere: the
// products are taken in 64 bits and the result saturates.
int SaturateToInt(int64_t v) { return static_cast<int>(std::min<int64_t>(v, INT32_MAX)); }

int StippleHalfWidth(const LineStyle& s) {
  int64_t h = std::max<int64_t>(s.width, kPatternMinWidth) / 2;
  int64_t dot = (std::max(h, kStippleDotBase) - kStippleMinDot) * s.params[kStippleDotSize] / 2 +
                kStippleMinDot;
  return SaturateToInt(h + dot + s.params[kStippleVariation] * dot / 4);
}

int HatchedHalfWidth(const LineStyle& s) {
  int64_t h = std::max<int64_t>(s.width, kPatternMinWidth) / 2;
  return SaturateToInt(h + s.params[kHatchLength] * h / 2 + s.params[kHatchJiggle] * h / 4);
}

}  // namespace

bool FillStylesEqual(const FillStyle& a, const FillStyle& b) {
  if (a.kind != b.kind || a.colour != b.colour || a.flags != b.flags ||
      a.renderMode != b.renderMode) {
    return false;
  }
  if (a.kind == kFillSolid) return true;
  return a.secondColour == b.secondColour && a.matrix == b.matrix &&
         std::equal(std::begin(a.params), std::end(a.params), std::begin(b.params));
}

bool LineStylesEqual(const LineStyle& a, const LineStyle& b) {
  if (a.kind != b.kind || a.colour != b.colour || a.width != b.width || a.flags != b.flags) {
    return false;
  }
  if (a.kind == kLineSolid) return true;
  return std::equal(std::begin(a.params), std::end(a.params), std::begin(b.params));
}

int GetLineHalfWidth(const LineStyle& style) {
  switch (style.kind) {
    case kLineRagged: {
      int factor = kRaggedWaveFactor[style.params[kRaggedWaveHeight] & kRaggedWaveHeightMask];
      return style.width * factor / 2;
    }
    case kLineStipple:
      return StippleHalfWidth(style);
    case kLineHatched:
      return HatchedHalfWidth(style);
    default:
      return style.width / 2;
  }
}

uint32_t LineStyleSortKey(const LineStyle& style, bool selected) {
  uint32_t width = static_cast<uint16_t>(style.width);
  uint32_t key = width << kKeyWidthShift | KeyChannel(style.colour, kRedShift) << kKeyRedShift |
                 KeyChannel(style.colour, kGreenShift) << kKeyGreenShift |
                 KeyChannel(style.colour, kBlueShift) << kKeyBlueShift;
  return selected ? key | kKeySelectedBit : key;
}

}  // namespace penmoor
