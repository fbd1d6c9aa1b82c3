// The colours of the lessons, named by what they paint.
#pragma once

#include <cstdint>

namespace penmoor {

// A map or text colour: opaque, 0xFF000000 | B << 16 | G << 8 | R.
constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return 0xFF000000u | uint32_t{b} << 16 | uint32_t{g} << 8 | r;
}

inline constexpr uint32_t kInkColour = Rgb(0x22, 0x22, 0x22);
inline constexpr uint32_t kTitleColour = Rgb(0x1F, 0x3A, 0x6E);
inline constexpr uint32_t kMutedColour = Rgb(0x5A, 0x5A, 0x5A);
inline constexpr uint32_t kSunColour = Rgb(0xF5, 0xA6, 0x23);
inline constexpr uint32_t kSunEdgeColour = Rgb(0xD9, 0x7A, 0x0B);
inline constexpr uint32_t kSeaColour = Rgb(0x2B, 0x7B, 0xB9);
inline constexpr uint32_t kLeafColour = Rgb(0x3C, 0x9D, 0x4E);
inline constexpr uint32_t kRegionColour = Rgb(0xFF, 0xD8, 0x4D);
inline constexpr uint32_t kWallColour = Rgb(0xE8, 0x8D, 0x72);
inline constexpr uint32_t kRoofColour = Rgb(0x9C, 0x3D, 0x2E);
inline constexpr uint32_t kLassoColour = Rgb(0x80, 0x80, 0x80);
inline constexpr uint32_t kPaperColour = Rgb(0xFF, 0xFF, 0xFF);
inline constexpr uint32_t kTabColour = Rgb(0xD6, 0xD6, 0xD6);

}  // namespace penmoor
