// PainterDeviceContext: the DeviceContext of a QPaintDevice (a widget, an
// image or a printer), drawing with a QPainter that lives as long as the
// context. Integer device pixels, 32-bit coordinates.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cstdint>
#include <vector>

#include "platform/gdi/device_context.h"

class QImage;
class QPaintDevice;

namespace penmoor {

class PainterDeviceContext : public DeviceContext {
 public:
  // A widget, an image or a printer; the painter starts on it now.
  explicit PainterDeviceContext(QPaintDevice& device);
  // An image whose pixels are also `dib` (may be null): TargetDib returns
  // it, so a scan converter writes into the pixels the painter draws on.
  PainterDeviceContext(QImage& image, DibSection* dib);
  PainterDeviceContext(const PainterDeviceContext&) = delete;
  PainterDeviceContext& operator=(const PainterDeviceContext&) = delete;
  ~PainterDeviceContext() override;

  QPainter& Painter() { return painter_; }

  // RenderDevice
  void ShadeRect(const RECT& device) override;
  void DrawHandle(const HandleFigure& figure) override;
  void SetOpaqueBackground() override;

  // DeviceContext
  int32_t LogPixelsX() const override;
  int32_t LogPixelsY() const override;
  RECT GetClipBox() const override;
  void IntersectClipRect(const RECT& r) override;
  void FillRect(const RECT& r, COLORREF rgb) override;
  void DrawFocusRect(const RECT& r) override;
  void SetBrushOrigin(int32_t x, int32_t y) override;
  void SetViewportOrigin(int32_t x, int32_t y) override;
  POINT ViewportOrigin() const override;
  int SaveDC() override;
  void RestoreDC(int saved) override;
  DibSection* TargetDib() override { return dib_; }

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
  bool ExtTextOut(int32_t x, int32_t y, const char* bytes, int32_t count,
                  const int32_t* spacings) override;
  int32_t GetGlyphBitmap(uint16_t code, const GlyphMatrix& matrix, GlyphBitmapMetrics& metrics,
                         uint8_t* buffer, int32_t bufferSize) override;
  void PaintGlyphMask(int32_t x, int32_t y, const GlyphMask& mask) override;

  void StretchDIBits(const RECT& dest, const RECT& source, const ScanImage& image, RasterOp op) override;

 private:
  // What SaveDC keeps beside the painter's own state.
  struct State {
    Pen pen;
    Brush brush;
    FontSpec font;
    PolyFillMode fillMode;
    GraphicsMode graphicsMode;
    QTransform world;
    POINT viewportOrigin;
    POINT brushOrigin;
    COLORREF textColor;
    COLORREF bkColor;
    TextAlign textAlign;
    BackgroundMode bkMode;
    POINT position;
  };

  void Begin(QPaintDevice& device);
  void ApplyTransform();
  void PaintFigure(const QPainterPath& figure, bool fill, bool stroke);
  QFont CurrentQFont() const;

  QPainter painter_;
  DibSection* dib_ = nullptr;
  State state_;
  std::vector<State> saved_;
  QPainterPath path_;       // the path being built or waiting to be consumed
  bool buildingPath_ = false;
};

}  // namespace penmoor
