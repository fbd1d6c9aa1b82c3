// CGdiRenderer: the renderer back end that draws on a DeviceContext (the
// view, its off-screen image, printers, style samples). Each operation
// goes to the scan converter when one is attached, then to the redirect
// renderer when one is bound, and only then to the device: as device
// paths or as flattened polygons, and text by the first of several ways
// that works.
#pragma once

#include <cstdint>
#include <vector>

#include "model/geometry/path.h"
#include "platform/gdi/device_context.h"
#include "render/raster/dib_image.h"
#include "render/renderer/renderer.h"

namespace penmoor {

// Polygon calls stay below this many points; larger regions go in bands.
inline constexpr int32_t kMaxRegionPolygonPoints = 2000;
// With device paths, regions estimated above this many points (a curve
// weighing kRegionCurveWeight) go in bands.
inline constexpr int32_t kMaxRegionPathPoints = 800;
inline constexpr int32_t kRegionCurveWeight = 8;
// Polyline and Bezier runs of EmitPath are sent in pieces of this size.
inline constexpr int32_t kMaxEmitRunPoints = 64;
// A run drawn with a device font takes this many bytes at most.
inline constexpr int32_t kMaxFontRunBytes = 255;
// Fonts of the glyph strategies: the em height of outlines read through
// the device, and that of glyph bitmaps, scaled to the size by matrix.
inline constexpr int32_t kGlyphBitmapHeight = 64;

// Rotated or skewed bitmaps are resampled in bands of at most this many
// bytes, so that no full-size working image is ever made.
inline constexpr int32_t kMaxBitmapBandBytes = 250000;

class CGdiRenderer;

// The working record of one banded DrawBitmap.
struct BitmapBandJob {
  const DibImage* image;
  CGdiRenderer* renderer;
  Matrix resampleMatrix;  // drawing units to the space the bands are resampled in
  Matrix blitMatrix;      // that space to device units
  Rect target;            // the part of the resample space to cover
  int32_t useMask;        // 1: a mask beside each band instead of a clip path
};

class CGdiRenderer : public CRenderer {
 public:
  CGdiRenderer(DeviceContext* deviceContext, const RECT* clip);

  void DrawPath(const Path& path, const LineStyle* solidLine, const FillStyle* solidFill) override;
  bool DrawText(int count, const Point& origin, const char* bytes, const int32_t* advances,
                const TextStyle& style) override;
  void FillRegion(Loop* region, const FillStyle& fill) override;
  void DrawBitmap(const DibImage& image) override;

  // The source pixel rectangle of the image onto the target device
  // rectangle, combined by op.
  void BlitDib(const DibImage& image, const Rect& source, const Rect& target, RasterOp op);
  void DrawBitmapInBands(BitmapBandJob& job);

  // Switches the device to world transforms; sets RenderFlagsB::AdvancedMode
  // when it accepts. Returns the device's answer.
  int EnableAdvancedMode();
  // The path through currentMatrix as device path commands (inside a
  // BeginPath/EndPath the caller makes); every point sent joins bounds.
  void EmitPath(const Path& path, Rect* bounds);

  // The text strategies, tried by DrawText; each returns whether it drew.
  bool DrawTextOutlines(int count, const Point& origin, const char* bytes, const int32_t* advances,
                        const TextStyle& style);
  bool DrawTextWithFont(int count, const Point& origin, const char* bytes, const int32_t* advances,
                        const TextStyle& style);
  bool DrawTextTransformed(int count, const Point& origin, const char* bytes,
                           const int32_t* advances, const TextStyle& style);
  bool DrawTextGlyphBitmaps(int count, const Point& origin, const char* bytes,
                            const int32_t* advances, const TextStyle& style);

  // A style colour (0xFF000000 | B << 16 | G << 8 | R) for the device.
  COLORREF GdiColor(uint32_t styleColour) const;
  COLORREF TextColor(const TextStyle& style) const;
  Brush TextBrush(const TextStyle& style) const;

  DeviceContext& Device() { return *deviceContext_; }

  // Non-zero: colours carry kPaletteColorFlag, for palette screens.
  uint8_t usePaletteColors = 0;

 private:
  int32_t PenWidth(const LineStyle& line) const;
  void DrawWithDevicePath(const Path& path, const LineStyle* line, const FillStyle* fill);
  void DrawAsPolygons(const Path& path, const LineStyle* line, const FillStyle* fill);
  void FillRegionAsPolygons(Loop& region, const FillStyle& fill);
  void FillRegionAsPath(Loop& region, const FillStyle& fill);
  void FillRegionInBandsOnce(Loop& region, const FillStyle& fill);
  void FillPolygons(const Point* points, const int32_t* counts, int32_t polygons);
  // The run's advances, or the font's own when the caller gave none.
  std::vector<int32_t> RunAdvances(int count, const char* bytes, const int32_t* advances,
                                   const TextStyle& style) const;
  bool DrawOutlinePolygons(int count, const Point& origin, const char* bytes,
                           const int32_t* advances, const TextStyle& style);

  DeviceContext* deviceContext_;
  // Set while a region is being filled in bands: its bands are drawn as
  // they come. Cutting a band that is still large again only slices the
  // same points thinner, at great cost.
  bool fillingBands_ = false;
};

}  // namespace penmoor
