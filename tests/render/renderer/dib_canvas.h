// A white 32-bit pixel buffer with a scan converter drawing into it, for
// tests that look at what a renderer's output paints.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/raster/dib_section.h"
#include "render/raster/scan_converter.h"

namespace penmoor {

inline constexpr uint32_t kDibWhite = 0x00FFFFFF;

// A style colour (0xFF000000 | B << 16 | G << 8 | R) as a pixel (0x00RRGGBB).
inline constexpr uint32_t PixelOf(uint32_t colour) {
  return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

class DibCanvas {
 public:
  DibCanvas(int32_t width, int32_t height)
      : pixels_(static_cast<size_t>(width) * height, kDibWhite) {
    dib_.bits = reinterpret_cast<uint8_t*>(pixels_.data());
    dib_.width = width;
    dib_.height = height;
    dib_.stride = width * 4;
    dib_.bitsPerPixel = 32;
    dib_.palette = nullptr;
    dib_.inverseMap = nullptr;
    converter = std::make_unique<CScanConverter>(RECT{0, 0, width, height}, false, &dib_);
  }

  uint32_t At(int32_t x, int32_t y) const { return pixels_[y * dib_.width + x] & 0xFFFFFF; }
  int Count(uint32_t pixel) const {
    int n = 0;
    for (uint32_t p : pixels_) n += (p & 0xFFFFFF) == pixel;
    return n;
  }

  std::unique_ptr<CScanConverter> converter;

 private:
  std::vector<uint32_t> pixels_;
  DibSection dib_;
};

}  // namespace penmoor
