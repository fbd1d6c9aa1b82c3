// BlankDeviceContext: a device context of a given size that keeps its
// state (clip, selections, modes, saved levels) and draws nothing. Its
// text fails, so renderers send text as outlines. The base of devices
// that take their drawing some other way, by escapes.
#pragma once

#include <vector>

#include "platform/gdi/device_context.h"

namespace penmoor {

// Whatever a caller can set is held in one State value, so saving and restoring are plain copies
// of it. Drawing calls have empty bodies, while the selecting and mode calls still answer with the
// previous value, as callers that put it back afterwards need.
class BlankDeviceContext : public DeviceContext {
 public:
  BlankDeviceContext(int32_t width, int32_t height, int32_t pixelsPerInch);

  void ShadeRect(const RECT&) override {}
  void DrawHandle(const HandleFigure&) override {}
  void SetOpaqueBackground() override {}

  int32_t LogPixelsX() const override { return pixelsPerInch_; }
  int32_t LogPixelsY() const override { return pixelsPerInch_; }
  RECT GetClipBox() const override { return state_.clip; }
  void IntersectClipRect(const RECT& r) override;
  void FillRect(const RECT&, COLORREF) override {}
  void DrawFocusRect(const RECT&) override {}
  void SetBrushOrigin(int32_t, int32_t) override {}
  void SetViewportOrigin(int32_t x, int32_t y) override { state_.origin = {x, y}; }
  POINT ViewportOrigin() const override { return state_.origin; }
  // Returns the new level, counted from 1, which RestoreDC accepts.
  int SaveDC() override;
  // Takes a level from SaveDC or a negative count back from the newest; a level that does not
  // exist, 0 included, changes nothing.
  void RestoreDC(int saved) override;
  // There are no pixels to hand out, so callers must be ready for null.
  DibSection* TargetDib() override { return nullptr; }

  Pen SelectPen(const Pen& pen) override { return Swap(state_.pen, pen); }
  Brush SelectBrush(const Brush& brush) override { return Swap(state_.brush, brush); }
  FontSpec SelectFont(const FontSpec& font) override { return Swap(state_.font, font); }
  PolyFillMode SetPolyFillMode(PolyFillMode mode) override { return Swap(state_.fillMode, mode); }

  void BeginPath() override {}
  void EndPath() override {}
  void MoveTo(const POINT&) override {}
  void LineTo(const POINT&) override {}
  void PolylineTo(const POINT*, int32_t) override {}
  void PolyBezierTo(const POINT*, int32_t) override {}
  void FillPath() override {}
  void StrokePath() override {}
  void SelectClipPath() override {}
  void Polygon(const POINT*, int32_t) override {}
  void PolyPolygon(const POINT*, const int32_t*, int32_t) override {}
  void Polyline(const POINT*, int32_t) override {}

  int SetGraphicsMode(GraphicsMode mode) override { return static_cast<int>(Swap(state_.graphicsMode, mode)); }
  // The matrix is not kept. The result only tells whether the mode allows world transforms, so it
  // is false until SetGraphicsMode has chosen Advanced.
  bool ModifyWorldTransform(const XFORM&, WorldTransformMode) override {
    return state_.graphicsMode == GraphicsMode::Advanced;
  }

  COLORREF SetTextColor(COLORREF color) override { return Swap(state_.textColor, color); }
  TextAlign SetTextAlign(TextAlign align) override { return Swap(state_.textAlign, align); }
  BackgroundMode SetBkMode(BackgroundMode mode) override { return Swap(state_.bkMode, mode); }
  bool ExtTextOut(int32_t, int32_t, const char*, int32_t, const int32_t*) override { return false; }
  // Fails for each glyph and leaves the metrics and the buffer untouched.
  int32_t GetGlyphBitmap(uint16_t, const GlyphMatrix&, GlyphBitmapMetrics&, uint8_t*, int32_t) override {
    return -1;
  }
  void PaintGlyphMask(int32_t, int32_t, const GlyphMask&) override {}
  void StretchDIBits(const RECT&, const RECT&, const ScanImage&, RasterOp) override {}

 private:
  // Copies the old value out before overwriting it and returns it by value, so the result stays
  // valid after later changes to the slot.
  template <typename T>
  static T Swap(T& slot, const T& value) {
    T old = slot;
    slot = value;
    return old;
  }

  // A setting added here is saved and restored with the others; one kept outside is not.
  struct State {
    // Has no default: the constructor fills it with the whole device area.
    RECT clip;
    POINT origin{0, 0};
    Pen pen{PenStyle::Solid, 0, 0};
    Brush brush = kWhiteBrush;
    FontSpec font;
    PolyFillMode fillMode = PolyFillMode::Alternate;
    GraphicsMode graphicsMode = GraphicsMode::Compatible;
    COLORREF textColor = 0;
    TextAlign textAlign = TextAlign::TopLeft;
    BackgroundMode bkMode = BackgroundMode::Opaque;
  };

  // Outside State because it is fixed for the life of the device.
  int32_t pixelsPerInch_;
  State state_;
  // Level n is at index n - 1, the newest last.
  std::vector<State> saved_;
};

}  // namespace penmoor
