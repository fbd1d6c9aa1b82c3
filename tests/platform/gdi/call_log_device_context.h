// A DeviceContext that draws nothing and logs the calls a renderer makes,
// one short line each ("PolylineTo 64", "ExtTextOut 255"), with the
// selected objects and the last text run kept for inspection. Text and
// glyph calls answer what the test sets.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/device_context.h"

namespace penmoor {

// Stands in for a real context when the order and number of drawing calls matter more than pixels.
// The pen, brush, font and text colour setters hand back the previous value, so a renderer can put
// its old objects back, and a test can read the fields to see what was left selected.
class CallLogDeviceContext : public DeviceContext {
 public:
  std::vector<std::string> log;
  Pen pen{PenStyle::Solid, 1, 0};
  Brush brush = kWhiteBrush;
  FontSpec font;
  COLORREF textColor = 0;
  // Spacings of the latest ExtTextOut, empty if that call passed none.
  std::vector<int32_t> lastSpacings;
  // Stays at -1 until the first ExtTextOut, which tells "no text drawn" from a run of length 0.
  int32_t lastTextCount = -1;
  // A copy of the font selected at the time of the call, so it still holds after the renderer
  // selects its old font again.
  FontSpec lastTextFont;
  std::vector<int32_t> polygonPointCounts;  // points of each Polygon or PolyPolygon call
  // Answers of the text calls.
  bool textSucceeds = true;
  // Returned by GetGlyphBitmap as it stands. It is negative until a test sets something else.
  int32_t glyphBitmapAnswer = -1;
  bool advancedModeAccepted = true;

  void Log(std::string line) { log.push_back(std::move(line)); }
  // Matches by prefix, so "PolylineTo" finds "PolylineTo 64" whatever the count. "Polyline"
  // matches those lines as well; "Polyline " with its space matches just the Polyline calls.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : log) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  void ShadeRect(const RECT&) override { Log("ShadeRect"); }
  void DrawHandle(const HandleFigure&) override { Log("DrawHandle"); }
  void SetOpaqueBackground() override {}

  int32_t LogPixelsX() const override { return 96; }
  int32_t LogPixelsY() const override { return 96; }
  // The clip box is constant, because IntersectClipRect is ignored and saves do not touch it.
  RECT GetClipBox() const override { return RECT{0, 0, 1000, 1000}; }
  void IntersectClipRect(const RECT&) override {}
  void FillRect(const RECT&, COLORREF) override { Log("FillRect"); }
  void DrawFocusRect(const RECT&) override {}
  void SetBrushOrigin(int32_t, int32_t) override {}
  void SetViewportOrigin(int32_t, int32_t) override {}
  POINT ViewportOrigin() const override { return {0, 0}; }
  // Returns the depth after this save, so the first call gives 1.
  int SaveDC() override {
    Log("SaveDC");
    return ++saves_;
  }
  // Goes back one level whatever depth is passed, and leaves the selected objects as they are.
  void RestoreDC(int) override {
    Log("RestoreDC");
    --saves_;
  }
  // With no target image, a renderer has no pixels to write to directly.
  DibSection* TargetDib() override { return nullptr; }

  Pen SelectPen(const Pen& p) override { return std::exchange(pen, p); }
  Brush SelectBrush(const Brush& b) override { return std::exchange(brush, b); }
  FontSpec SelectFont(const FontSpec& f) override { return std::exchange(font, f); }
  // Keeps no mode and echoes the one it is given, as SetTextAlign and SetBkMode do too.
  PolyFillMode SetPolyFillMode(PolyFillMode mode) override { return mode; }

  void BeginPath() override { Log("BeginPath"); }
  void EndPath() override { Log("EndPath"); }
  void MoveTo(const POINT&) override { Log("MoveTo"); }
  void LineTo(const POINT&) override { Log("LineTo"); }
  void PolylineTo(const POINT*, int32_t count) override { Log("PolylineTo " + std::to_string(count)); }
  void PolyBezierTo(const POINT*, int32_t count) override {
    Log("PolyBezierTo " + std::to_string(count));
  }
  void FillPath() override { Log("FillPath"); }
  void StrokePath() override { Log("StrokePath"); }
  void SelectClipPath() override { Log("SelectClipPath"); }

  void Polygon(const POINT*, int32_t count) override {
    Log("Polygon");
    polygonPointCounts.push_back(count);
  }
  // Logs the number of polygons but records the sum of their points: counts of 5 and 5 give
  // "PolyPolygon 2" and an entry of 10.
  void PolyPolygon(const POINT*, const int32_t* counts, int32_t polygons) override {
    Log("PolyPolygon " + std::to_string(polygons));
    int32_t total = 0;
    for (int32_t i = 0; i < polygons; ++i) total += counts[i];
    polygonPointCounts.push_back(total);
  }
  void Polyline(const POINT*, int32_t count) override { Log("Polyline " + std::to_string(count)); }

  int SetGraphicsMode(GraphicsMode) override { return advancedModeAccepted ? 1 : 0; }
  bool ModifyWorldTransform(const XFORM&, WorldTransformMode) override {
    Log("ModifyWorldTransform");
    return true;
  }

  COLORREF SetTextColor(COLORREF color) override { return std::exchange(textColor, color); }
  TextAlign SetTextAlign(TextAlign align) override { return align; }
  BackgroundMode SetBkMode(BackgroundMode mode) override { return mode; }
  // Records the call before it answers, so a test that sets textSucceeds to false still sees what
  // was tried.
  bool ExtTextOut(int32_t, int32_t, const char*, int32_t count, const int32_t* spacings) override {
    Log("ExtTextOut " + std::to_string(count));
    lastTextCount = count;
    lastTextFont = font;
    // Without spacings both ends are null, an empty range that clears what an earlier call left.
    // Otherwise count values are copied, since the caller's array may be gone when the test looks.
    lastSpacings.assign(spacings ? spacings : nullptr, spacings ? spacings + count : nullptr);
    return textSucceeds;
  }
  // Clears the metrics and leaves the buffer untouched, so the answer alone steers the caller.
  int32_t GetGlyphBitmap(uint16_t, const GlyphMatrix&, GlyphBitmapMetrics& metrics, uint8_t*,
                         int32_t) override {
    Log("GetGlyphBitmap");
    metrics = GlyphBitmapMetrics{0, 0, {0, 0}};
    return glyphBitmapAnswer;
  }
  void PaintGlyphMask(int32_t, int32_t, const GlyphMask&) override { Log("PaintGlyphMask"); }
  void StretchDIBits(const RECT&, const RECT&, const ScanImage&, RasterOp) override { Log("StretchDIBits"); }

 private:
  int saves_ = 0;
};

}  // namespace penmoor
