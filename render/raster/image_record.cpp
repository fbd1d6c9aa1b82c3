// Bitmap records: an image placed by the device matrix, painted where its
// record is visible by sampling the image at each target pixel.
#include <algorithm>
#include <cmath>

#include "render/raster/affine.h"
#include "render/raster/scan_state.h"
#include "render/raster/scan_tables.h"
#include "render/raster/target_pixels.h"

namespace penmoor {

namespace {

constexpr int32_t kHalfPixel = 0x8000;
// Error diffusion restarts its carried error every batch of this many
// pixels, so that a run's look does not depend on where it began.
constexpr int32_t kDiffusionBatch = 128;

// Image pixels to target pixels, inverted and sampled at pixel centres.
ImageMapping TargetToImage(const ScanState& s, const ScanImage& image) {
  const Affine placeFrame = PixelsOntoFrame(image.frame, image.width, image.height);
  const Affine m = Then(Then(placeFrame, FromMatrix(s.deviceMatrix)), FromMatrix(s.inverseSample));
  Affine inv;
  if (!Invert(m, inv)) return {};
  auto fixed = [](double v) { return static_cast<int64_t>(std::llround(v * kFixedOne)); };
  // Pixel (x, y) samples at its centre (x + 0.5, y + 0.5).
  return {fixed(inv.a), fixed(inv.b), fixed(inv.c), fixed(inv.d),
          fixed(inv.tx + 0.5 * (inv.a + inv.c)), fixed(inv.ty + 0.5 * (inv.b + inv.d))};
}

int32_t ImageX(const ImageMapping& m, int64_t x, int64_t y) {
  return static_cast<int32_t>(std::clamp<int64_t>(m.a * x + m.c * y + m.tx, INT32_MIN, INT32_MAX));
}
int32_t ImageY(const ImageMapping& m, int64_t x, int64_t y) {
  return static_cast<int32_t>(std::clamp<int64_t>(m.b * x + m.d * y + m.ty, INT32_MIN, INT32_MAX));
}

// Bilinear with anti-aliasing (positions moved back half an image pixel
// to the grid of pixel centres), else the nearest pixel.
PixelSample Sample(const ScanState& s, const ColorRecord& r, int32_t x, int32_t y) {
  const int32_t ix = ImageX(r.targetToImage, x, y);
  const int32_t iy = ImageY(r.targetToImage, x, y);
  PixelSample p;
  if (s.antiAlias)
    ScanImage::SampleBilinear(r.image, ix - kHalfPixel, iy - kHalfPixel, p);
  else
    ScanImage::GetPixel(r.image, ix >> 16, iy >> 16, p);
  return p;
}

bool Diffuses(const ScanState& s, const ColorRecord& r) {
  return s.target.kind == kTarget8 && r.image.format >= kImage8Bit && !s.owner->greyTarget &&
         (s.antiAlias || s.owner->alwaysDitherBitmaps);
}

}  // namespace

bool AddImageRecord(ScanState& s, const ScanImage& image) {
  if (image.width <= 0 || image.height <= 0 || !image.bits) return false;
  s.owner->AdvancePass();
  ColorRecord* r = NewRecord(s);
  if (!r) return false;
  r->bitmap = true;
  r->clipId = s.currentClip;
  r->clip = s.currentClipRecord;
  r->priority = RecordPriority(r->pass, kModeNormal, 0, 0, 0);
  r->green = 255;
  r->image = image;
  r->targetToImage = TargetToImage(s, image);

  const Rect& f = image.frame;
  const Point corners[4] = {{f.xmin, f.ymin}, {f.xmin, f.ymax}, {f.xmax, f.ymax}, {f.xmax, f.ymin}};
  Point mapped[4];
  for (int i = 0; i < 4; ++i) MapPoint(s, corners[i], mapped[i]);
  s.left = r;
  s.right = nullptr;
  s.kind = EdgeKind::OneSided;
  for (int i = 0; i < 4; ++i) AddLineEdge(s, mapped[i], mapped[(i + 1) % 4]);
  s.chainActive = false;
  s.owner->AdvancePass();
  return true;
}

void SampleImageRecord(const ScanState& s, ColorRecord& r, int32_t px, int32_t py) {
  const PixelSample p = Sample(s, r, px, py);
  r.red = static_cast<uint16_t>(p.red);
  r.green = static_cast<uint16_t>(p.green);
  r.blue = static_cast<uint16_t>(p.blue);
}

void FillImageRun(ScanWalk& w, int32_t x0, int32_t x1, const ColorRecord& r) {
  const ScanState& s = *w.scan;
  const DibTarget& t = w.target;
  x0 = std::max(x0, t.xmin);
  x1 = std::min(x1, t.xmax);
  if (!t.row || x0 >= x1) return;
  if (!Diffuses(s, r)) {
    for (int32_t x = x0; x < x1; ++x) {
      const PixelSample p = Sample(s, r, x, t.y);
      WriteTargetPixel(w, x, static_cast<uint32_t>(p.red << 16 | p.green << 8 | p.blue));
    }
    return;
  }
  // Error diffusion along the row: three quarters of each pixel's error
  // are carried to the next one.
  w.pixelWrites += static_cast<uint64_t>(x1 - x0);
  int32_t er = 0, eg = 0, eb = 0;
  for (int32_t x = x0; x < x1; ++x) {
    if ((x - x0) % kDiffusionBatch == 0) er = eg = eb = 0;
    const PixelSample p = Sample(s, r, x, t.y);
    const int32_t column = x + t.origin.x;
    const int32_t offset = DiffusionOffset(column, t.y + t.origin.y);
    const int32_t red = p.red + er, green = p.green + eg, blue = p.blue + eb;
    const uint32_t index = t.dib->inverseMap[ClampLevel(red + offset) << 8 |
                                             ClampLevel(green + offset) << 4 | ClampLevel(blue + offset)];
    StorePixel(t, column, index);
    const uint32_t got = t.dib->palette[index];
    auto carry = [](int32_t e) { return e / 4 + e / 2; };
    er = carry(red - static_cast<int32_t>(got >> 16 & 0xFF));
    eg = carry(green - static_cast<int32_t>(got >> 8 & 0xFF));
    eb = carry(blue - static_cast<int32_t>(got & 0xFF));
  }
}

}  // namespace penmoor
