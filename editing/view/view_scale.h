// The zoom and scroll arithmetic of the drawing view, as pure functions of
// the page, the client size and the screen's resolution.
//
// Units: scales are 16.16 device pixels per twip; page and document
// rectangles are twips; client sizes and scroll steps are pixels.
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"

namespace penmoor {

inline constexpr int32_t kTwipsPerInch = 1440;
// The smallest scale on either axis: 1/256 pixel per twip.
inline constexpr int32_t kMinZoom = 256;
// A page is never more than this many pixels on a side, so scroll
// positions and device coordinates stay far from overflow.
inline constexpr int32_t kMaxPagePixels = 30000;
inline constexpr int32_t kScrollLinePixels = 30;
// A page scroll keeps this much of the old view in sight.
inline constexpr int32_t kScrollPageOverlap = 30;
// The tolerance unit: a hundredth of an inch.
inline constexpr int32_t kHundredthsPerInch = 100;

// What zoomLimit tells the Magnifier.
inline constexpr int32_t kZoomAtMinimum = -1;
inline constexpr int32_t kZoomFree = 0;
inline constexpr int32_t kZoomCapped = 1;

// LOGPIXELSX and LOGPIXELSY of the screen.
struct ScreenResolution {
  int32_t x;
  int32_t y;
};

struct ZoomScale {
  int32_t sx;
  int32_t sy;
};

// The scale of 100 %: one inch of the document is one inch of screen.
int32_t UnitZoom(const ScreenResolution& screen);

// sx is raised to kMinZoom; sy below 1 is derived from sx so that a twip
// is equally long on both axes of the screen, else raised to kMinZoom.
ZoomScale ClampZoom(int32_t sx, int32_t sy, const ScreenResolution& screen);

// The view matrix after the zoom cap and the page's pixels through it.
struct CappedZoom {
  Matrix view;
  Rect pagePixels;
  int32_t zoomLimit;  // kZoomAtMinimum, kZoomFree or kZoomCapped
};

// Caps a view matrix so that the page is never more than one pixel per
// twip nor kMaxPagePixels on a side; the capped page keeps its top-left
// corner at the device origin.
CappedZoom CapZoom(const Matrix& view, const Rect& pageBounds);

// The scroll view's page step along an axis of the client area.
int32_t ScrollPageStep(int32_t clientExtent);

// Document units one client pixel covers (at least 1).
int32_t UnitsPerPixel(const Matrix& clientToDoc);
// Document units in a hundredth of an inch of screen, never below
// unitsPerPixel.
int32_t UnitsPerHundredth(const Matrix& clientToDoc, const ScreenResolution& screen, int32_t unitsPerPixel);

// The scale that makes r fill a client area of width x height pixels;
// with keepAspect one twip stays equally long on both axes (sy 0: derive
// it from sx).
ZoomScale FitRectScale(int32_t width, int32_t height, const Rect& r, bool keepAspect,
                       const ScreenResolution& screen);

}  // namespace penmoor
