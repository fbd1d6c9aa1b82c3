// Each target row steps through the source with one addition per pixel
// and axis; only the run of pixels that lands inside the source is
// sampled, the rest of the row is filled.
#include "render/raster/resample_dib.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/raster/affine.h"
#include "render/raster/pixel_values.h"

namespace penmoor {

namespace {

struct Run {
  int64_t first, end;
};

int64_t CeilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Narrows run to the pixels k whose position p + k s lies in [0, limit).
void ClipAxis(int64_t p, int64_t s, int64_t limit, Run& run) {
  if (s == 0) {
    if (p < 0 || p >= limit) run.end = run.first;
    return;
  }
  if (s > 0) {
    run.first = std::max(run.first, CeilDiv(-p, s));
    run.end = std::min(run.end, CeilDiv(limit - p, s));
  } else {
    run.first = std::max(run.first, FloorDiv(p - limit, -s) + 1);
    run.end = std::min(run.end, FloorDiv(p, -s) + 1);
  }
}

uint32_t BackgroundIndex(const DibImage& source) {
  if (source.format > kImage8Bit) return 0;
  for (int32_t i = 0; i < source.colorCount; ++i)
    if ((source.colorTable[static_cast<std::size_t>(i)] & 0xFFFFFF) == 0) return static_cast<uint32_t>(i);
  return 0;
}

void FillRange(uint8_t* row, int64_t from, int64_t to, int bpp, uint32_t v) {
  for (int64_t x = from; x < to; ++x) WritePixelValue(row, x, bpp, v);
}

}  // namespace

bool ResampleDib(const DibImage& source, const Matrix& m, DibImage& target, DibImage* mask) {
  if (source.format != target.format || !source.bits || !target.bits) return false;
  // Source pixels to target pixels, then its inverse in 1/65536 pixel.
  const Rect& tf = target.frame;
  const Affine toTarget{double(target.width) / std::max(tf.xmax - tf.xmin, 1), 0, 0,
                        double(target.height) / std::max(tf.ymax - tf.ymin, 1), 0, 0};
  const Affine framed{toTarget.a, 0, 0, toTarget.d, -tf.xmin * toTarget.a, -tf.ymin * toTarget.d};
  const Affine forward =
      Then(Then(PixelsOntoFrame(source.frame, source.width, source.height), FromMatrix(m)), framed);
  Affine inverse;
  if (!Invert(forward, inverse)) return false;
  auto fixed = [](double v) { return static_cast<int64_t>(std::llround(v * kFixedOne)); };
  const int64_t sx = fixed(inverse.a), sy = fixed(inverse.b);  // per target pixel along a row

  std::vector<const uint8_t*> rows(static_cast<std::size_t>(source.height));
  for (int32_t y = 0; y < source.height; ++y) rows[static_cast<std::size_t>(y)] = source.bits + int64_t{y} * source.stride;

  const int bpp = BitsPerPixelOfFormat(source.format);
  const int maskBpp = mask ? BitsPerPixelOfFormat(mask->format) : 0;
  const uint32_t background = BackgroundIndex(source);
  const int64_t limitX = int64_t{source.width} << 16, limitY = int64_t{source.height} << 16;
  const int64_t w = target.width;
  for (int32_t i = 0; i < target.height; ++i) {
    uint8_t* row = target.bits + int64_t{i} * target.stride;
    // Pixel k of row i samples at its centre (k + 0.5, i + 0.5).
    const int64_t px = fixed(inverse.a * 0.5 + inverse.c * (i + 0.5) + inverse.tx);
    const int64_t py = fixed(inverse.b * 0.5 + inverse.d * (i + 0.5) + inverse.ty);
    Run run{0, w};
    ClipAxis(px, sx, limitX, run);
    ClipAxis(py, sy, limitY, run);
    run.first = std::clamp<int64_t>(run.first, 0, w);
    run.end = std::clamp<int64_t>(run.end, run.first, w);
    if (mask) {
      uint8_t* maskRow = mask->bits + int64_t{i} * mask->stride;
      FillRange(maskRow, 0, w, maskBpp, 1);
      FillRange(maskRow, run.first, run.end, maskBpp, 0);
    }
    if (run.first == run.end) {
      FillRange(row, 0, w, bpp, background);
      continue;
    }
    int64_t x = px + run.first * sx, y = py + run.first * sy;
    uint32_t v = 0, firstValue = 0;
    for (int64_t k = run.first; k < run.end; ++k, x += sx, y += sy) {
      v = ReadPixelValue(rows[static_cast<std::size_t>(y >> 16)], x >> 16, bpp);
      if (k == run.first) firstValue = v;
      WritePixelValue(row, k, bpp, v);
    }
    FillRange(row, 0, run.first, bpp, mask ? background : firstValue);
    FillRange(row, run.end, w, bpp, mask ? background : v);
  }
  return true;
}

}  // namespace penmoor
