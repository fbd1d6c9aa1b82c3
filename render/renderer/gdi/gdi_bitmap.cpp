// CGdiRenderer's bitmaps: upright ones are stretched straight onto the
// device, rotated ones go through the device's world transform when it
// has one, else they are resampled band by band (clipped by a device path,
// or masked where paths are not available).
#include <algorithm>
#include <cmath>

#include "render/raster/resample_dib.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_conversions.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "render/renderer/passthrough_section.h"

namespace penmoor {
namespace {

// Pixels kept around the visible part of a rotated bitmap, so that the
// transformed edges are complete.
constexpr int32_t kVisibleMarginPixels = 5;

Rect Intersection(const Rect& a, const Rect& b) {
  Rect r{std::max(a.xmin, b.xmin), std::min(a.xmax, b.xmax), std::max(a.ymin, b.ymin), std::min(a.ymax, b.ymax)};
  if (r.xmin >= r.xmax || r.ymin >= r.ymax) Rect::SetEmpty(r);
  return r;
}

Rect PixelRect(const DibImage& image) { return {0, image.width, 0, image.height}; }

// r, a part of from, as the same part of to, grown to whole units. Kept in
// doubles: a picture of few pixels is a rectangle Matrix::RectToRect widens.
Rect MapRect(const Rect& r, const Rect& from, const Rect& to) {
  auto map = [](double v, int32_t f0, int32_t f1, int32_t t0, int32_t t1) {
    return t0 + (v - f0) * (double(t1) - t0) / std::max(double(f1) - f0, 1.0);
  };
  auto clampInt = [](double v) { return static_cast<int32_t>(std::clamp(v, -2147483647.0, 2147483647.0)); };
  return {clampInt(std::floor(map(r.xmin, from.xmin, from.xmax, to.xmin, to.xmax))),
          clampInt(std::ceil(map(r.xmax, from.xmin, from.xmax, to.xmin, to.xmax))),
          clampInt(std::floor(map(r.ymin, from.ymin, from.ymax, to.ymin, to.ymax))),
          clampInt(std::ceil(map(r.ymax, from.ymin, from.ymax, to.ymin, to.ymax)))};
}

}  // namespace

void CGdiRenderer::BlitDib(const DibImage& image, const Rect& source, const Rect& target, RasterOp op) {
  deviceContext_->StretchDIBits(RECT{target.xmin, target.ymin, target.xmax, target.ymax},
                                RECT{source.xmin, source.ymin, source.xmax, source.ymax}, image.View(), op);
}

void CGdiRenderer::DrawBitmap(const DibImage& image) {
  if (!image.bits || !Rect::Overlaps(image.frame, drawingClip)) return;
  if (scanConverter) {
    scanConverter->DrawBitmap(image.View());
    return;
  }
  if (redirect) {
    const PassthroughScope section(redirect);
    redirect->DrawBitmap(image);
    return;
  }
  Rect device;
  Matrix::TransformRect(currentMatrix, image.frame, device);
  FlushRaster();
  DeviceContext& dc = *deviceContext_;
  bool saved = false;
  const Rect pixels = PixelRect(image);
  if (Matrix::IsUprightScale(currentMatrix)) {
    BlitDib(image, pixels, device, RasterOp::SrcCopy);
  } else if (flagsB & RenderFlagsB::AdvancedMode) {
    Rect visible = Intersection(MapRect(drawingClip, image.frame, pixels), pixels);
    if (!Rect::IsEmpty(visible)) {
      visible = Intersection({visible.xmin - kVisibleMarginPixels, visible.xmax + kVisibleMarginPixels,
                              visible.ymin - kVisibleMarginPixels, visible.ymax + kVisibleMarginPixels},
                             pixels);
      dc.SaveDC();
      saved = true;
      XFORM xform;
      MatrixToXform(currentMatrix, xform);
      dc.ModifyWorldTransform(xform, WorldTransformMode::RightMultiply);
      BlitDib(image, visible, MapRect(visible, pixels, image.frame), RasterOp::SrcCopy);
    }
  } else {
    BitmapBandJob job{&image, this, currentMatrix, {}, {}, 1};
    Matrix::SetIdentity(job.blitMatrix);
    if (flagsB & RenderFlagsB::GdiPaths) {
      dc.SaveDC();
      saved = true;
      Path outline;
      if (MakeRectPath(outline, image.frame) == 0) {
        Rect bounds;
        Rect::SetEmpty(bounds);
        dc.BeginPath();
        EmitPath(outline, &bounds);
        dc.EndPath();
        dc.SelectClipPath();
        job.useMask = 0;
      }
    }
    job.target = Intersection(device, deviceClip);
    if (!Rect::IsEmpty(job.target)) DrawBitmapInBands(job);
  }
  if (flagsA & RenderFlagsA::Dimmed) ShadeRect(image.frame);
  if (saved) dc.RestoreDC(-1);
}

void CGdiRenderer::DrawBitmapInBands(BitmapBandJob& job) {
  const DibImage& image = *job.image;
  const Rect& target = job.target;
  const int32_t w = target.xmax - target.xmin;
  const int32_t stride = RowStrideOfFormat(image.format, w);
  if (stride == 0 || target.ymax <= target.ymin) return;
  // At least one row a band, however wide the rows.
  const int32_t bandRows = std::clamp(kMaxBitmapBandBytes / stride, 1, target.ymax - target.ymin);
  DibImage band;
  DibImage mask;
  if (!band.CreateLike(image, w, bandRows)) return;
  if (job.useMask && !mask.Create(w, bandRows, image.format == kImage1Bit ? kImage1Bit : kImage8Bit)) return;
  for (int32_t y = target.ymin; y < target.ymax; y += bandRows) {
    if ((flagsB & RenderFlagsB::Printing) && g_printAborted) break;
    const int32_t rows = std::min(bandRows, target.ymax - y);
    band.height = mask.height = rows;
    band.frame = {target.xmin, target.xmax, y, y + rows};
    ResampleDib(image, job.resampleMatrix, band, job.useMask ? &mask : nullptr);
    Rect device;
    Matrix::TransformRect(job.blitMatrix, band.frame, device);
    const Rect pixels{0, w, 0, rows};
    if (job.useMask) {
      BlitDib(mask, pixels, device, RasterOp::SrcAnd);
      BlitDib(band, pixels, device, RasterOp::SrcPaint);
    } else {
      BlitDib(band, pixels, device, RasterOp::SrcCopy);
    }
  }
}

}  // namespace penmoor
