// The record side of RecordingDeviceContext: one writer per format turns
// the context's calls, with its state already resolved (object objectCount,
// points in logical units, device bounds), into records. Only the
// context uses these.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/metafile/emf_format.h"

namespace penmoor {

// Raster operations of the masked blits beside emf_format.h's SRCCOPY.
inline constexpr uint32_t kRopSrcAnd = 0x008800C6;
inline constexpr uint32_t kRopSrcPaint = 0x00EE0086;
// SelectClipPath intersects: RGN_AND.
inline constexpr uint32_t kRegionAnd = 1;

inline uint32_t PenStyleCode(PenStyle style) {
  switch (style) {
    case PenStyle::InsideFrame: return PS_INSIDEFRAME;
    case PenStyle::Null: return PS_NULL;
    case PenStyle::Solid: break;
  }
  return PS_SOLID;
}

// Metafiles carry plain colours; the palette flag means nothing there.
inline COLORREF PlainColor(COLORREF color) { return color & 0x00FFFFFF; }

// The headers' 16-bit object table size.
inline uint16_t ObjectTableSize(uint32_t count) { return static_cast<uint16_t>(std::min<uint32_t>(count, 0xFFFF)); }

enum class PolyKind : uint8_t { kPolygon, kPolyline, kPolylineTo, kPolyBezierTo };

// A device-independent bitmap: BITMAPINFOHEADER and bits, 24 bits per
// pixel, rows bottom-up.
struct PackedDib {
  std::vector<uint8_t> info;
  std::vector<uint8_t> bits;
  int32_t width = 0;
  int32_t height = 0;
};

// The source pixel rectangle of the image (clamped into it) as a DIB.
PackedDib PackDib(const ScanImage& image, const RECT& source);

class MetafileRecordWriter {
 public:
  virtual ~MetafileRecordWriter() = default;

  // Paths and world transforms: the enhanced format only.
  virtual bool TakesPaths() const = 0;
  // The object table's first slot (the enhanced format reserves 0).
  virtual uint32_t FirstSlot() const = 0;

  virtual void SetMapMode(int32_t mode) = 0;
  virtual void SetWindowOrg(int32_t x, int32_t y) = 0;
  virtual void SetWindowExt(int32_t cx, int32_t cy) = 0;
  virtual void SetViewportOrg(int32_t x, int32_t y) = 0;
  virtual void SetViewportExt(int32_t cx, int32_t cy) = 0;
  virtual void SetBrushOrg(int32_t x, int32_t y) = 0;
  virtual void SaveDC() = 0;
  virtual void RestoreDC(int32_t relative) = 0;
  virtual void IntersectClipRect(const RECT& r) = 0;

  virtual void CreatePen(uint32_t slot, const Pen& pen) = 0;
  virtual void CreateBrush(uint32_t slot, const Brush& brush) = 0;
  virtual void CreateFont(uint32_t slot, const FontSpec& font) = 0;
  virtual void SelectObject(uint32_t slot) = 0;
  virtual void DeleteObject(uint32_t slot) = 0;

  virtual void SetPolyFillMode(PolyFillMode mode) = 0;
  virtual void SetTextColor(COLORREF color) = 0;
  virtual void SetTextAlign(TextAlign align) = 0;
  virtual void SetBkMode(BackgroundMode mode) = 0;

  // bounds: inclusive device pixels of what the record draws.
  virtual void Poly(PolyKind kind, const POINT* points, int32_t count, const RECT& bounds) = 0;
  virtual void PolyPolygon(const POINT* points, const int32_t* counts, int32_t polygons, int32_t total,
                           const RECT& bounds) = 0;
  virtual void MoveTo(const POINT& p) = 0;
  virtual void LineTo(const POINT& p) = 0;
  virtual void Rectangle(const RECT& r, bool ellipse) = 0;

  // Enhanced format only (TakesPaths).
  virtual void BeginPath() = 0;
  virtual void EndPath() = 0;
  virtual void FillPath(const RECT& bounds) = 0;
  virtual void StrokePath(const RECT& bounds) = 0;
  virtual void SelectClipPath() = 0;
  virtual void ModifyWorldTransform(const XFORM& xform, WorldTransformMode mode) = 0;

  // bytes in the font's character set; spacings one per byte or null.
  virtual void ExtTextOut(int32_t x, int32_t y, const char* bytes, int32_t count, const int32_t* spacings,
                          uint8_t charSet, bool advanced, const RECT& bounds) = 0;
  virtual void StretchDib(const RECT& dest, const PackedDib& dib, uint32_t rop, const RECT& bounds) = 0;

  // The whole file's bytes. frame (0.01 mm, inclusive), bounds and the
  // description serve the enhanced header; objectCount: the object table's size (objectCount).
  virtual std::vector<uint8_t> Finish(const RECT& frame, const RECT& bounds, const std::u16string& description,
                                      uint32_t objectCount) = 0;
};

struct ReferenceDevice;
std::unique_ptr<MetafileRecordWriter> MakeEmfRecordWriter(const ReferenceDevice& reference);
std::unique_ptr<MetafileRecordWriter> MakeWmfRecordWriter();

}  // namespace penmoor
