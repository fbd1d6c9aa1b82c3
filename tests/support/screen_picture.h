// What the screen renderer paints, as a picture other renderings (a
// Ghostscript page, say) are compared with: a drawing drawn through a
// scan converter onto white, the area's top-left corner at pixel (0, 0).
// The renderer's device only stands by: paths, fills, bitmaps and text
// (as outlines) all go to the scan converter.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "model/geometry/fixed.h"
#include "model/geometry/matrix.h"
#include "platform/metafile/recording_device_context.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/support/pnm_tools.h"

namespace penmoor {

inline constexpr int32_t kTwipsPerInch = 1440;

// area in twips; width and height in pixels at pixelsPerInch.
inline RgbPicture ScreenPicture(const std::function<void(CRenderer&)>& draw, const Rect& area,
                                int32_t pixelsPerInch, int32_t width, int32_t height) {
  DibCanvas canvas(width, height);
  RecordingDeviceContext idle(MetafileKind::kEnhanced, ReferenceDevice{});
  CGdiRenderer r(&idle, nullptr);
  r.flagsA = RenderFlagsA::FullDrawing;
  r.flagsB |= RenderFlagsB::OutlineText;
  Matrix toOrigin, toPixels, view;
  Matrix::SetTranslation(-area.xmin, -area.ymin, toOrigin);
  const int32_t scale = FixDiv(pixelsPerInch, kTwipsPerInch, 16);
  Matrix::SetScale(scale, scale, toPixels);
  Matrix::Concat(toOrigin, toPixels, view);
  r.ConcatMatrix(view);
  r.scanConverter = canvas.converter.get();
  r.UpdateTransform();
  draw(r);
  r.FlushRaster();
  RgbPicture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) picture.pixels[static_cast<std::size_t>(y) * width + x] = canvas.At(x, y);
  }
  return picture;
}

inline bool SimilarPixels(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

// The share of pixels of a that have no pixel within reach pixels in b
// whose channels are each within tolerance, and the other way round: 0
// when the two agree up to edges placed a pixel apart.
inline double MismatchShare(const RgbPicture& a, const RgbPicture& b, int tolerance, int reach = 1) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1.0;
  auto unmatched = [&](const RgbPicture& from, const RgbPicture& to) {
    int64_t n = 0;
    for (int32_t y = 0; y < from.height; ++y) {
      for (int32_t x = 0; x < from.width; ++x) {
        bool found = false;
        for (int32_t dy = -reach; dy <= reach && !found; ++dy) {
          for (int32_t dx = -reach; dx <= reach && !found; ++dx) {
            // Beyond the picture lies the white page.
            const int32_t u = x + dx, v = y + dy;
            const bool inside = u >= 0 && v >= 0 && u < to.width && v < to.height;
            found = SimilarPixels(from.At(x, y), inside ? to.At(u, v) : kDibWhite, tolerance);
          }
        }
        n += !found;
      }
    }
    return n;
  };
  return double(unmatched(a, b) + unmatched(b, a)) / (2.0 * double(a.pixels.size()));
}

}  // namespace penmoor
