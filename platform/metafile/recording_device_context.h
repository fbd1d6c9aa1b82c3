// RecordingDeviceContext: a DeviceContext that draws nothing and writes
// what it is asked to draw as the records of an enhanced metafile (EMF)
// or a Windows metafile (WMF). The renderer draws on it as on any
// device; the old format has no paths and no world transforms, so there
// SetGraphicsMode refuses and the renderer sends polygons instead.
//
// Each pen, brush and font selected becomes an object of the file's
// object table. One that neither the current state nor a saved one holds
// any more stays a while for the next selection of its value (a fill's
// brush is selected again and again); only the oldest of those idle ones
// are deleted, so the table stays small.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/gdi/device_context.h"

namespace penmoor {

class MetafileRecordWriter;

enum class MetafileKind : uint8_t { kEnhanced, kWindows };

// The device whose resolution a metafile refers to (the screen here).
struct ReferenceDevice {
  int32_t horzRes = 1024;  // pixels
  int32_t vertRes = 768;
  int32_t horzSize = 270;  // millimetres
  int32_t vertSize = 203;
  int32_t logPixelsX = 96;
  int32_t logPixelsY = 96;
};

class RecordingDeviceContext : public DeviceContext {
 public:
  RecordingDeviceContext(MetafileKind kind, const ReferenceDevice& reference);
  ~RecordingDeviceContext() override;

  MetafileKind Kind() const { return kind_; }

  // ---- The mapping from logical units to the reference device. ----
  void SetMapMode(int32_t mode);
  void SetWindowOrg(int32_t x, int32_t y);
  void SetWindowExt(int32_t cx, int32_t cy);
  void SetViewportExt(int32_t cx, int32_t cy);

  // The file: an enhanced metafile gets frame (0.01 mm) and description
  // (UTF-16, its NULs included) in its header; a Windows one ignores both.
  // Called once, last.
  std::vector<uint8_t> Finish(const RECT& frame, const std::u16string& description);
  // Device pixels drawn on so far, inclusive; right < left when none.
  RECT DrawnBounds() const;

  // ---- DeviceContext. ----
  void ShadeRect(const RECT& device) override;
  void DrawHandle(const HandleFigure& figure) override;
  void SetOpaqueBackground() override;
  int32_t LogPixelsX() const override { return reference_.logPixelsX; }
  int32_t LogPixelsY() const override { return reference_.logPixelsY; }
  RECT GetClipBox() const override;
  void IntersectClipRect(const RECT& r) override;
  void FillRect(const RECT& r, COLORREF rgb) override;
  void DrawFocusRect(const RECT& r) override;
  void SetBrushOrigin(int32_t x, int32_t y) override;
  void SetViewportOrigin(int32_t x, int32_t y) override;
  POINT ViewportOrigin() const override { return state_.viewportOrg; }
  int SaveDC() override;
  void RestoreDC(int saved) override;
  DibSection* TargetDib() override { return nullptr; }
  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  FontSpec SelectFont(const FontSpec& font) override;
  PolyFillMode SetPolyFillMode(PolyFillMode mode) override;
  void BeginPath() override;
  void EndPath() override;
  void MoveTo(const POINT& p) override;
  void LineTo(const POINT& p) override;
  void PolylineTo(const POINT* points, int32_t count) override;
  void PolyBezierTo(const POINT* points, int32_t count) override;
  void FillPath() override;
  void StrokePath() override;
  void SelectClipPath() override;
  void Polygon(const POINT* points, int32_t count) override;
  void PolyPolygon(const POINT* points, const int32_t* counts, int32_t polygons) override;
  void Polyline(const POINT* points, int32_t count) override;
  int SetGraphicsMode(GraphicsMode mode) override;
  bool ModifyWorldTransform(const XFORM& xform, WorldTransformMode mode) override;
  COLORREF SetTextColor(COLORREF color) override;
  TextAlign SetTextAlign(TextAlign align) override;
  BackgroundMode SetBkMode(BackgroundMode mode) override;
  bool ExtTextOut(int32_t x, int32_t y, const char* bytes, int32_t count, const int32_t* spacings) override;
  int32_t GetGlyphBitmap(uint16_t code, const GlyphMatrix& matrix, GlyphBitmapMetrics& metrics, uint8_t* buffer,
                         int32_t bufferSize) override;
  void PaintGlyphMask(int32_t x, int32_t y, const GlyphMask& mask) override;
  void StretchDIBits(const RECT& dest, const RECT& source, const ScanImage& image, RasterOp op) override;

 private:
  // No slot: the default object, never created.
  static constexpr int64_t kNoSlot = -1;
  // Objects kept for reuse after their last holder let them go.
  static constexpr int32_t kIdleObjects = 8;

  struct State {
    Pen pen{PenStyle::Solid, 0, 0};
    Brush brush = kWhiteBrush;
    FontSpec font;
    int64_t penSlot = kNoSlot;
    int64_t brushSlot = kNoSlot;
    int64_t fontSlot = kNoSlot;
    COLORREF textColor = 0;
    TextAlign textAlign = TextAlign::TopLeft;
    BackgroundMode bkMode = BackgroundMode::Opaque;
    PolyFillMode fillMode = PolyFillMode::Alternate;
    GraphicsMode graphicsMode = GraphicsMode::Compatible;
    XFORM world{1, 0, 0, 1, 0, 0};
    int32_t mapMode = 1;  // MM_TEXT
    POINT windowOrg{0, 0};
    POINT windowExt{1, 1};
    POINT viewportOrg{0, 0};
    POINT viewportExt{1, 1};
    RECT clip;
  };

  using ObjectValue = std::variant<Pen, Brush, FontSpec>;
  struct ObjectSlot {
    bool created = false;
    uint32_t holders = 0;    // the current state and the saved ones selecting it
    uint64_t idleSince = 0;  // when the last holder let it go
    ObjectValue value;
  };

  // Selects the object of value in place of the state's one at slot:
  // an idle object of that value, or a new one in the lowest free slot.
  void Select(const ObjectValue& value, int64_t& slot);
  void Hold(int64_t slot);
  void Release(int64_t slot);
  void ReleaseAll(const State& state);
  void HoldAll(const State& state);
  // Selects value unless the state has it already; returns the old one.
  template <typename T>
  T Exchange(T& current, const T& value, int64_t& slot);
  ObjectSlot& SlotAt(int64_t slot) { return slots_[static_cast<size_t>(slot - firstSlot_)]; }

  // Logical units through the world transform and the window and
  // viewport to the reference device, kept up to date with the state.
  struct DeviceMap {
    double m11, m12, m21, m22, dx, dy;
  };
  void UpdateDeviceMap();
  POINT ToDevice(const POINT& p) const;
  // The device bounds of the points, joined into the drawing's bounds.
  RECT Bounds(const POINT* points, int32_t count, int32_t grow = 0);

  MetafileKind kind_;
  ReferenceDevice reference_;
  std::unique_ptr<MetafileRecordWriter> writer_;
  State state_;
  std::vector<State> saved_;
  uint32_t firstSlot_;
  std::vector<ObjectSlot> slots_;
  uint64_t releases_ = 0;
  int32_t idleObjects_ = 0;
  DeviceMap toDevice_{1, 0, 0, 1, 0, 0};
  RECT drawn_{0, 0, -1, -1};
  RECT pathBounds_{0, 0, -1, -1};
  POINT position_{0, 0};
  bool inPath_ = false;
};

}  // namespace penmoor
