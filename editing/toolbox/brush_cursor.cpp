/*
 * Turns a brush footprint into a two-bitmap cursor and puts it up as the application's override
 * cursor. The shape is painted once, white on black, and that picture yields both the mask and the
 * checkerboard. StrokeCursor copies the override cursor when constructed and puts it back when
 * destroyed if Show ran in between, so it must exist before the stroke's first cursor change.
 */
#include "editing/toolbox/brush_cursor.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "editing/tools/brush_shape_draw.h"

namespace penmoor {

namespace {

constexpr QRgb kOutside = 0xFF000000;
constexpr QRgb kInside = 0xFFFFFFFF;

// The pixels the shape covers, white on black.
QImage ShapeArea(const BrushShape& shape, int32_t factor) {
  QImage area(kBrushCursorSize, kBrushCursorSize, QImage::Format_RGB32);
  area.fill(kOutside);
  QPainter painter(&area);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kInside));
  PaintBrushShape(painter, {kBrushCursorHotSpot, kBrushCursorHotSpot}, shape, factor);
  return area;
}

// Checkerboard: every other pixel black, the rest white.
bool IsBlackSquare(int x, int y) { return (x + y) % 2 != 0; }

}  // namespace

QCursor MakeBrushCursor(const BrushShape& shape, int32_t factor) {
  const QImage area = ShapeArea(shape, factor);
  // Mono images whose colour 1 is black: QBitmap's colour 1.
  QImage bits(area.size(), QImage::Format_Mono);
  bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  bits.fill(0u);
  QImage mask = bits;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      if (area.pixel(x, y) != kInside) continue;
      // Qt draws mask 1 with bit 1 black, mask 1 with bit 0 white and mask 0 with bit 0
      // transparent. A bit is set only under the mask, since a bit outside it asks for an XOR
      // result.
      mask.setPixel(x, y, 1);
      if (IsBlackSquare(x, y)) bits.setPixel(x, y, 1);
    }
  }
  return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), kBrushCursorHotSpot,
                 kBrushCursorHotSpot);
}

void ShowMadeCursor(const QCursor& cursor) {
  if (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::changeOverrideCursor(cursor);
}

StrokeCursor::StrokeCursor() {
  if (const QCursor* shown = QGuiApplication::overrideCursor()) before_ = *shown;
}

StrokeCursor::~StrokeCursor() {
  if (changed_ && before_) ShowMadeCursor(*before_);
}

void StrokeCursor::Show(const QCursor& cursor) {
  ShowMadeCursor(cursor);
  changed_ = true;
}

void StrokeCursor::FollowPressure(const BrushShape& shape, int32_t scale) {
  if (scale == shownScale_) return;
  shownScale_ = scale;
  Show(MakeBrushCursor(shape, scale));
}

}  // namespace penmoor
