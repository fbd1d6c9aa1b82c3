// The two samplers of an image: nearest pixel and bilinear, both clamped
// so that no pixel outside the image is read.
#include "render/raster/scan_image.h"

#include <algorithm>

#include "render/raster/scan_tables.h"

namespace penmoor {

namespace {

PixelSample FromPalette(const ScanImage& image, uint32_t index) {
  const uint32_t e = image.palette ? image.palette[index] : (index ? 0xFFFFFF : 0);
  return {static_cast<int16_t>(e >> 16 & 0xFF), static_cast<int16_t>(e >> 8 & 0xFF),
          static_cast<int16_t>(e & 0xFF), 255};
}

PixelSample ReadPixel(const ScanImage& image, int32_t x, int32_t y) {
  const uint8_t* row = image.bits + static_cast<int64_t>(y) * image.stride;
  switch (image.format) {
    case kImage1Bit:
      return FromPalette(image, row[x >> 3] >> (7 - (x & 7)) & 1);
    case kImage2Bit:
      return FromPalette(image, row[x >> 2] >> (6 - 2 * (x & 3)) & 3);
    case kImage4Bit:
      return FromPalette(image, row[x >> 1] >> (x & 1 ? 0 : 4) & 15);
    case kImage8Bit:
      return FromPalette(image, row[x]);
    case kImage16Bit: {
      const uint32_t v = static_cast<uint32_t>(row[2 * x] | row[2 * x + 1] << 8);
      return {Expand5(v >> 10), Expand5(v >> 5), Expand5(v), 255};
    }
    default:
      return {row[4 * x + 2], row[4 * x + 1], row[4 * x], 255};
  }
}

// The two neighbouring columns (or rows) and the weight moved between
// them when the position lies at or beyond an edge of the image.
struct Axis {
  int32_t i0, i1;
  int8_t clampTo;  // -1: all weight on i0, +1: all on i1, 0: as computed
};

Axis ClampAxis(int32_t pos16, int32_t size) {
  const int32_t i = pos16 >> 16;
  if (size <= 1) return {0, 0, 0};
  if (pos16 < 0) return {0, 1, -1};
  if (i >= size - 1) return {size - 2, size - 1, 1};
  return {i, i + 1, 0};
}

}  // namespace

void ScanImage::GetPixel(const ScanImage& image, int32_t x, int32_t y, PixelSample& out) {
  out = ReadPixel(image, std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
}

void ScanImage::SampleBilinear(const ScanImage& image, int32_t x16, int32_t y16, PixelSample& out) {
  const Axis ax = ClampAxis(x16, image.width);
  const Axis ay = ClampAxis(y16, image.height);
  const BilinearWeights& w = BilinearWeightsAt((x16 >> 13) & 7, (y16 >> 13) & 7);
  // Column weights for each row, then rows: moved onto one side at edges.
  int wx[2][2] = {{w.w00, w.w10}, {w.w01, w.w11}};
  for (auto& r : wx) {
    if (ax.clampTo < 0) r[0] += r[1], r[1] = 0;
    if (ax.clampTo > 0) r[1] += r[0], r[0] = 0;
  }
  if (ay.clampTo < 0) wx[0][0] += wx[1][0], wx[0][1] += wx[1][1], wx[1][0] = wx[1][1] = 0;
  if (ay.clampTo > 0) wx[1][0] += wx[0][0], wx[1][1] += wx[0][1], wx[0][0] = wx[0][1] = 0;
  const PixelSample p[2][2] = {{ReadPixel(image, ax.i0, ay.i0), ReadPixel(image, ax.i1, ay.i0)},
                               {ReadPixel(image, ax.i0, ay.i1), ReadPixel(image, ax.i1, ay.i1)}};
  int32_t r = 0, g = 0, b = 0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      r += wx[j][i] * p[j][i].red;
      g += wx[j][i] * p[j][i].green;
      b += wx[j][i] * p[j][i].blue;
    }
  out = {static_cast<int16_t>(r / kBilinearTotal), static_cast<int16_t>(g / kBilinearTotal),
         static_cast<int16_t>(b / kBilinearTotal), 255};
}

}  // namespace penmoor
