/*
 * Turns page, client and screen sizes into scales, a limited view matrix and scroll or tolerance
 * steps, with no state kept between calls. FitRectScale may answer with sy 0, which ClampZoom
 * resolves from sx, so that pair needs ClampZoom before it can scale a matrix. CapZoom works on a
 * finished matrix and reports in zoomLimit which bound it met.
 */
#include "editing/view/view_scale.h"

#include <algorithm>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

int32_t Width(const Rect& r) { return r.xmax - r.xmin; }
int32_t Height(const Rect& r) { return r.ymax - r.ymin; }

}  // namespace

int32_t UnitZoom(const ScreenResolution& screen) { return FixDiv(screen.x, kTwipsPerInch, kFixedFracBits); }

ZoomScale ClampZoom(int32_t sx, int32_t sy, const ScreenResolution& screen) {
  sx = std::max(sx, kMinZoom);
  if (sy < 1) {
    sy = FixMul(sx, FixDiv(screen.y, screen.x, kFixedFracBits), kFixedFracBits);
  }
  return {sx, std::max(sy, kMinZoom)};
}

CappedZoom CapZoom(const Matrix& view, const Rect& pageBounds) {
  CappedZoom result{view, {0, 0, 0, 0}, kZoomFree};
  // A drawing without a page area shows nothing to scroll.
  if (Rect::IsEmpty(pageBounds)) return result;
  Matrix::TransformRect(view, pageBounds, result.pagePixels);
  const int32_t maxWidth = std::min(Width(pageBounds), kMaxPagePixels);
  const int32_t maxHeight = std::min(Height(pageBounds), kMaxPagePixels);
  // Both sides must be under their limits, so a page at exactly one pixel per twip already counts
  // as capped.
  if (Width(result.pagePixels) < maxWidth && Height(result.pagePixels) < maxHeight) {
    if (view.a <= kMinZoom || view.d <= kMinZoom) result.zoomLimit = kZoomAtMinimum;
    return result;
  }
  // The uniform fit centres the page in the limit box; a page narrower
  // than the box would then start inside it and end past the scrollable
  // area, so the corner goes back to the origin.
  Matrix::RectToRectUniform(pageBounds, Rect{0, maxWidth, 0, maxHeight}, result.view);
  Matrix::TransformRect(result.view, pageBounds, result.pagePixels);
  // A 40000 x 10000 page fits its 30000 x 10000 box as 30000 x 7500, centred at y 1250; ty drops
  // by 1250, and the page is measured again to match.
  result.view.tx -= result.pagePixels.xmin;
  result.view.ty -= result.pagePixels.ymin;
  Matrix::TransformRect(result.view, pageBounds, result.pagePixels);
  result.zoomLimit = kZoomCapped;
  return result;
}

int32_t ScrollPageStep(int32_t clientExtent) {
  // The quarter wins below 40 pixels, where the overlap would leave almost no step or a negative
  // one: 32 gives 8, not 2.
  return std::max(clientExtent - kScrollPageOverlap, clientExtent / 4);
}

int32_t UnitsPerPixel(const Matrix& clientToDoc) {
  Point v;
  Matrix::TransformVector(clientToDoc, Point{1, 0}, v);
  return std::max(Point::Length(v), 1);
}

int32_t UnitsPerHundredth(const Matrix& clientToDoc, const ScreenResolution& screen, int32_t unitsPerPixel) {
  Point v;
  Matrix::TransformVector(clientToDoc, Point{screen.x, 0}, v);
  // At 96 pixels per inch and 100 %, 1440 / 100 gives 14, which is raised to the 15 twips of one
  // pixel.
  return std::max(Point::Length(v) / kHundredthsPerInch, unitsPerPixel);
}

ZoomScale FitRectScale(int32_t width, int32_t height, const Rect& r, bool keepAspect,
                       const ScreenResolution& screen) {
  const int32_t bx = FixDiv(width, Width(r), kFixedFracBits);
  const int32_t by = FixDiv(height, Height(r), kFixedFracBits);
  if (!keepAspect) return {bx, by};
  // The height's scale is restated as an x scale, so the smaller of the two fits both sides.
  const int32_t byAsX = FixMul(by, FixDiv(screen.x, screen.y, kFixedFracBits), kFixedFracBits);
  return {std::min(byAsX, bx), 0};
}

}  // namespace penmoor
