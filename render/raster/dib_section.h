// DibSection: the pixel buffer a scan converter writes into directly. A
// plain view over rows of 8-, 16- or 32-bit pixels; the owner keeps the
// memory alive while a render runs.
#pragma once

#include <cstdint>

namespace penmoor {

struct DibSection {
  uint8_t* bits;         // row 0, the top row
  int32_t width;         // pixels
  int32_t height;        // pixels
  int32_t stride;        // bytes from one row to the next (negative: bottom-up)
  int32_t bitsPerPixel;  // 8 (palette index), 16 (5-5-5) or 32 (0x00RRGGBB / 0xAARRGGBB)
  // 8-bit targets only: 256 palette entries as 0x00RRGGBB, and the inverse
  // colour map indexed by (red >> 4) << 8 | (green >> 4) << 4 | (blue >> 4).
  const uint32_t* palette;
  const uint8_t* inverseMap;
};

inline constexpr int kInverseMapSize = 4096;

}  // namespace penmoor
