// ScanImage: the pixels of a bitmap as the scan converter samples them.
// A view over memory someone else owns; the bitmap object hands one over
// when it draws itself.
#pragma once

#include <cstdint>

#include "model/geometry/rect.h"

namespace penmoor {

// Pixel formats: 0: 1 bit, 1: 2 bits, 2: 4 bits, 3: 8 bits (palette
// indices, high bits first); 4: 16 bits 5-5-5; 5: 32 bits 0x00RRGGBB.
enum ScanImageFormat : int16_t {
  kImage1Bit = 0,
  kImage2Bit = 1,
  kImage4Bit = 2,
  kImage8Bit = 3,
  kImage16Bit = 4,
  kImage32Bit = 5,
};

// One sampled colour, each channel 0..255.
struct PixelSample {
  int16_t red;
  int16_t green;
  int16_t blue;
  int16_t fourth;
};

struct ScanImage {
  const uint8_t* bits;     // rows top to bottom
  int32_t stride;          // bytes per row
  int32_t width;           // pixels
  int32_t height;          // pixels
  int16_t format;          // ScanImageFormat
  const uint32_t* palette;  // indexed formats: 0x00RRGGBB entries
  Rect frame;              // where the image lies, drawing units

  // The pixel at (x, y), each clamped into the image.
  static void GetPixel(const ScanImage& image, int32_t x, int32_t y, PixelSample& out);
  // Bilinear sample at (x16, y16), 16.16 pixels; never reads outside.
  static void SampleBilinear(const ScanImage& image, int32_t x16, int32_t y16, PixelSample& out);
};

}  // namespace penmoor
