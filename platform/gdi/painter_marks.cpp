// The marks a renderer paints by itself on a PainterDeviceContext:
// selection shading, handles, focus rectangles.
#include <QImage>

#include "platform/gdi/painter_device_context.h"

namespace penmoor {
namespace {

// The shading pattern: rows 0xAA, 0x55 repeating, so every pixel with
// an even x + y turns white.
const QImage& ShadePattern() {
  static const QImage pattern = [] {
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) image.setPixel(x, y, (x + y) % 2 == 0 ? 0xFFFFFFFF : 0);
    }
    return image;
  }();
  return pattern;
}

QRect FromRECT(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

void PainterDeviceContext::ShadeRect(const RECT& device) {
  painter_.save();
  painter_.setBrushOrigin(state_.brushOrigin.x, state_.brushOrigin.y);
  painter_.fillRect(FromRECT(device), QBrush(ShadePattern()));
  painter_.restore();
}

void PainterDeviceContext::DrawHandle(const HandleFigure& figure) {
  const RECT& r = figure.rect;
  // The figure covers the pixels from left to right inclusive.
  const QRect box(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
  const int32_t pen = std::max(figure.penWidth, 1);
  painter_.save();
  painter_.setBrush(figure.brush == HandleBrush::Hollow ? QBrush(Qt::NoBrush)
                    : figure.brush == HandleBrush::White ? QBrush(Qt::white)
                                                         : QBrush(Qt::black));
  QPen outline(Qt::black, pen);
  outline.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(outline);
  // The pen lies inside the box: its centre line runs half a pen in.
  const QRectF path = QRectF(box).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
  if (figure.ellipse) {
    painter_.drawEllipse(path);
  } else {
    painter_.drawRect(path);
  }
  painter_.restore();
}

void PainterDeviceContext::SetOpaqueBackground() {
  state_.bkMode = BackgroundMode::Opaque;
  state_.bkColor = 0xFFFFFF;
}

void PainterDeviceContext::DrawFocusRect(const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  painter_.save();
  // Inverting every other pixel of the frame: drawn twice, it is gone.
  painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_.setPen(Qt::white);
  auto dot = [&](int32_t x, int32_t y) {
    if ((x + y) % 2 == 0) painter_.drawPoint(x, y);
  };
  for (int32_t x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  for (int32_t y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
  painter_.restore();
}

}  // namespace penmoor
