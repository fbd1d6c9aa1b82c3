// DeviceContext: a drawing surface with the small set of GDI-like calls
// the renderers and views use: pens and brushes, paths, polygons, text
// runs with spacing arrays, a world transform, clipping and state saves.
// The header knows no Qt, so renderers can draw through it; the Qt back
// end is PainterDeviceContext.
//
// Coordinates: every drawing call takes 32-bit logical units, which the
// world transform (identity unless set) and then the viewport origin map
// to device pixels. Without a world transform and a viewport origin at
// (0, 0), logical units are device pixels.
//
// Colours are COLORREFs, 0x00BBGGRR; the palette flag may be set on any
// of them and is ignored by devices without a palette.
#pragma once

#include <cstdint>
#include <string>

#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "render/raster/dib_section.h"
#include "render/raster/scan_image.h"
#include "render/renderer/render_device.h"

namespace penmoor {

// Device points are the kernel's integer points.
using POINT = Point;
using COLORREF = uint32_t;

// Asks a palette device to match the colour against the selected palette.
inline constexpr COLORREF kPaletteColorFlag = 0x02000000;

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 |
         static_cast<COLORREF>(blue) << 16;
}

// A 2 x 2 matrix and a translation, as floats: x' = x eM11 + y eM21 + eDx,
// y' = x eM12 + y eM22 + eDy.
struct XFORM {
  float eM11;
  float eM12;
  float eM21;
  float eM22;
  float eDx;
  float eDy;
};

enum class PenStyle : uint8_t {
  Solid,
  // A wide pen stroking a closed figure stays inside it: the outline is
  // drawn half a pen width inward, so the figure keeps its size.
  InsideFrame,
  Null,  // draws nothing
};

struct Pen {
  PenStyle style;
  int32_t width;  // device pixels; 0 and 1 both draw one pixel wide
  COLORREF color;
};

enum class BrushKind : uint8_t { Solid, Null };

struct Brush {
  BrushKind kind;
  COLORREF color;
};

// The stock objects.
inline constexpr Pen kNullPen{PenStyle::Null, 0, 0};
inline constexpr Brush kNullBrush{BrushKind::Null, 0};
inline constexpr Brush kBlackBrush{BrushKind::Solid, 0x000000};
inline constexpr Brush kGrayBrush{BrushKind::Solid, 0x808080};
inline constexpr Brush kWhiteBrush{BrushKind::Solid, 0xFFFFFF};

// A font as the device makes it.
struct FontSpec {
  std::string faceName;
  int32_t height = 0;      // em height, logical units (at least 1 to draw)
  int32_t width = 0;       // average character width; 0 keeps the face's own
  int32_t escapement = 0;  // baseline angle, tenths of a degree anticlockwise
  bool bold = false;
  bool italic = false;
  uint8_t charSet = 0;         // the code page of the bytes drawn
  uint8_t pitchAndFamily = 0;  // guides the choice of a stand-in face

  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class PolyFillMode : uint8_t { Alternate, Winding };
enum class GraphicsMode : uint8_t { Compatible = 1, Advanced = 2 };
enum class WorldTransformMode : uint8_t { Identity, RightMultiply };
// Where a text run's origin lies on the first character.
enum class TextAlign : uint8_t { TopLeft, BaselineLeft };
enum class BackgroundMode : uint8_t { Transparent, Opaque };
// How StretchDIBits combines the image with the surface.
enum class RasterOp : uint8_t { SrcCopy, SrcAnd, SrcPaint };

// The 2 x 2 glyph matrix of GetGlyphBitmap, 16.16 values, applied to
// glyph coordinates with y growing upward.
struct GlyphMatrix {
  int32_t eM11;
  int32_t eM12;
  int32_t eM21;
  int32_t eM22;
};

struct GlyphBitmapMetrics {
  int32_t blackBoxX;    // bitmap width, pixels
  int32_t blackBoxY;    // bitmap height, pixels
  POINT glyphOrigin;    // upper-left corner of the bitmap from the pen, y upward
};

// A 1-bit glyph bitmap: each row padded to 32 bits, most significant bit
// leftmost, 1 where the glyph is inked.
struct GlyphMask {
  const uint8_t* bits;
  int32_t width;
  int32_t height;
  // The first row of bits is the bottom row on the surface.
  bool bottomUp;
};

// Bytes in a 1-bit row of the given width, padded to 32 bits.
constexpr int32_t GlyphMaskStride(int32_t width) { return ((width + 31) & ~31) / 8; }

class DeviceContext : public RenderDevice {
 public:
  // ---- The surface. ----
  virtual int32_t LogPixelsX() const = 0;  // 96 on screens here
  virtual int32_t LogPixelsY() const = 0;
  // The clip's bounding box in logical units (device pixels unless a
  // viewport origin or a world transform is set).
  virtual RECT GetClipBox() const = 0;
  virtual void IntersectClipRect(const RECT& r) = 0;
  virtual void FillRect(const RECT& r, COLORREF rgb) = 0;
  // The dotted focus outline, drawn by inverting pixels: twice leaves
  // the surface as it was.
  virtual void DrawFocusRect(const RECT& r) = 0;
  virtual void SetBrushOrigin(int32_t x, int32_t y) = 0;
  // Logical (0, 0) lies at this device pixel (scrolling).
  virtual void SetViewportOrigin(int32_t x, int32_t y) = 0;
  virtual POINT ViewportOrigin() const = 0;
  // Saves pens, brush, font, text settings, clip, world transform and
  // viewport origin; returns the level (1 for the first save), 0 on
  // failure. RestoreDC(level) returns to the state of that save and drops
  // the later ones; a negative level counts back from the latest (-1).
  virtual int SaveDC() = 0;
  virtual void RestoreDC(int saved) = 0;
  // The pixel buffer the DC draws into when it is an image the scan
  // converter may write straight into (the off-screen image); null
  // otherwise. Drawing calls write into these pixels before they return,
  // so raw writes and drawing calls interleave without any flush.
  virtual DibSection* TargetDib() = 0;

  // ---- Pens, brushes, fonts: each Select returns what it replaced. ----
  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual Brush SelectBrush(const Brush& brush) = 0;
  virtual FontSpec SelectFont(const FontSpec& font) = 0;
  virtual PolyFillMode SetPolyFillMode(PolyFillMode mode) = 0;

  // ---- Paths: built between BeginPath and EndPath, then consumed by one
  // FillPath, StrokePath or SelectClipPath. ----
  virtual void BeginPath() = 0;
  virtual void EndPath() = 0;
  virtual void MoveTo(const POINT& p) = 0;
  // Outside a path these draw with the pen from the current position.
  virtual void LineTo(const POINT& p) = 0;
  virtual void PolylineTo(const POINT* points, int32_t count) = 0;
  // count is a multiple of 3: two control points and an end point each.
  virtual void PolyBezierTo(const POINT* points, int32_t count) = 0;
  // Fills with the brush under the polygon fill mode.
  virtual void FillPath() = 0;
  virtual void StrokePath() = 0;
  // Intersects the clip with the path's inside.
  virtual void SelectClipPath() = 0;

  // ---- Polygons: filled with the brush and outlined with the pen. ----
  virtual void Polygon(const POINT* points, int32_t count) = 0;
  // counts[i] points of polygon i, back to back in points.
  virtual void PolyPolygon(const POINT* points, const int32_t* counts, int32_t polygons) = 0;
  virtual void Polyline(const POINT* points, int32_t count) = 0;

  // ---- World transform. ----
  // Returns the previous mode, 0 when the device cannot take the mode.
  virtual int SetGraphicsMode(GraphicsMode mode) = 0;
  // In advanced mode only: RightMultiply applies xform after the current
  // transform; Identity resets it (xform unused). False when refused.
  virtual bool ModifyWorldTransform(const XFORM& xform, WorldTransformMode mode) = 0;

  // ---- Text. ----
  virtual COLORREF SetTextColor(COLORREF color) = 0;
  virtual TextAlign SetTextAlign(TextAlign align) = 0;
  virtual BackgroundMode SetBkMode(BackgroundMode mode) = 0;
  // Draws count bytes of the font's character set from (x, y) with the
  // selected font; spacings (logical units, one per byte, 0 on the trail
  // byte of a double-byte character) replace the font's advances when
  // given. False when nothing could be drawn.
  virtual bool ExtTextOut(int32_t x, int32_t y, const char* bytes, int32_t count,
                          const int32_t* spacings) = 0;
  // The selected font's glyph of a character code as a 1-bit bitmap under
  // matrix. Returns the bitmap's size in bytes (GlyphMaskStride(blackBoxX)
  // x blackBoxY; 0 for a blank glyph) and fills metrics; with a buffer of
  // at least that size the bits are read into it. Negative on failure.
  virtual int32_t GetGlyphBitmap(uint16_t code, const GlyphMatrix& matrix,
                                 GlyphBitmapMetrics& metrics, uint8_t* buffer,
                                 int32_t bufferSize) = 0;
  // Paints the brush where the mask is inked, one pixel per bit, its
  // upper-left corner on the surface at (x, y); the rest is kept.
  virtual void PaintGlyphMask(int32_t x, int32_t y, const GlyphMask& mask) = 0;

  // ---- Images. ----
  // The source pixel rectangle of the image (x right, y down from its top
  // row) stretched onto dest (logical units), nearest pixel, combined by op.
  virtual void StretchDIBits(const RECT& dest, const RECT& source, const ScanImage& image, RasterOp op) = 0;

  // ---- Device escapes. ----
  // Hands a printer escape its input bytes; returns the device's answer,
  // 0 where the escape is not supported (every screen and metafile).
  virtual int Escape(int32_t /*code*/, const uint8_t* /*input*/, int32_t /*inputSize*/) { return 0; }
};

}  // namespace penmoor
