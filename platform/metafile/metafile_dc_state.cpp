/*
 * Turns a metafile's mapping state into a transform from logical units to reference-device pixels.
 * The pixel size comes from the header and is passed to the other two functions. Setting a fixed
 * map mode replaces the extents in the state, and the transform is later computed from those
 * extents and the origins, so a mode change must be followed by the extents call.
 */
#include "platform/metafile/metafile_dc_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace penmoor {

namespace {

constexpr double kHundredthsMmPerInch = 2540.0;
constexpr double kDefaultPixelsPerInch = 96.0;

// A fixed mode's unit in 0.01 mm.
double ModeUnit(int32_t mode) {
  switch (mode) {
    case MM_LOMETRIC: return 10.0;
    case MM_HIMETRIC: return 1.0;
    case MM_LOENGLISH: return kHundredthsMmPerInch / 100.0;
    case MM_HIENGLISH: return kHundredthsMmPerInch / 1000.0;
    case MM_TWIPS: return kHundredthsMmPerInch / 1440.0;
    default: return 0.0;
  }
}

}  // namespace

ReferencePixelSize ReferencePixelSizeOf(const EmfHeader& h) {
  const double fallback = kHundredthsMmPerInch / kDefaultPixelsPerInch;
  // The axes fall back separately. 320 mm over 1280 pixels gives 25 hundredths of a millimetre a
  // pixel.
  auto per = [&](int32_t mm, int32_t px) { return mm > 0 && px > 0 ? mm * 100.0 / px : fallback; };
  return {per(h.szlMillimeters.cx, h.szlDevice.cx), per(h.szlMillimeters.cy, h.szlDevice.cy)};
}

void SetFixedModeExtents(DcState& s, const ReferencePixelSize& device) {
  const double unit = ModeUnit(s.mapMode);
  if (unit == 0.0) {
    // Isotropic and anisotropic modes have no unit of their own and keep the extents already in
    // force.
    if (s.mapMode == MM_TEXT) s.windowExt = s.viewportExt = {1, 1};
    return;
  }
  // One logical unit is unit / (0.01 mm per pixel) pixels; extents are
  // kept as integers, so the window takes a large round number.
  constexpr int32_t kWindow = 1 << 20;
  auto pixels = [&](double perPixel) {
    // MM_LOMETRIC at 25 hundredths a pixel gives 1048576 * 10 / 25, rounded to 419430. The clamp
    // keeps the extent nonzero and within int32_t.
    return static_cast<int32_t>(std::clamp(std::round(kWindow * unit / perPixel), 1.0, double(INT32_MAX)));
  };
  s.windowExt = {kWindow, kWindow};
  s.viewportExt = {pixels(device.hundredthsMmPerPixelX), -pixels(device.hundredthsMmPerPixelY)};
}

Affine PageToDevice(const DcState& s, const ReferencePixelSize& device) {
  double sx = s.windowExt.x != 0 ? double(s.viewportExt.x) / s.windowExt.x : 1.0;
  double sy = s.windowExt.y != 0 ? double(s.viewportExt.y) / s.windowExt.y : 1.0;
  if (s.mapMode == MM_ISOTROPIC) {
    // Equal physical scales: the larger one shrinks to the smaller.
    const double px = std::fabs(sx) * device.hundredthsMmPerPixelX;
    const double py = std::fabs(sy) * device.hundredthsMmPerPixelY;
    const double physical = std::min(px, py);
    // The sign is put back so that a mirrored axis stays mirrored: with square pixels, scales 2
    // and -1 become 1 and -1.
    sx = std::copysign(physical / device.hundredthsMmPerPixelX, sx);
    sy = std::copysign(physical / device.hundredthsMmPerPixelY, sy);
  }
  return {sx, 0, 0, sy, s.viewportOrg.x - s.windowOrg.x * sx, s.viewportOrg.y - s.windowOrg.y * sy};
}

}  // namespace penmoor
