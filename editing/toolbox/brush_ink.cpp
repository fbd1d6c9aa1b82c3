/*
 * Paints a stroke's spans into the view's off-screen image in batches. PaintSpan queues
 * one-pixel-high rectangles; Show fills them with the brush chosen at construction, empties the
 * queue and repaints. Without off-screen painting the queue stays empty, so Show returns before it
 * touches the image.
 */
#include "editing/toolbox/brush_ink.h"

#include <QImage>
#include <QPainter>

#include "editing/view/tablo_view.h"
#include "platform/gdi/qt_colors.h"

namespace penmoor {

namespace {

constexpr uint32_t kEraserInk = 0xFFFFFFFF;
constexpr int kPatternSize = 8;

// Even rows alternate the second and the first colour, odd rows are all
// the second: a quarter of the pixels show the first colour.
QImage TwoColourPattern(QColor first, QColor second) {
  QImage pattern(kPatternSize, kPatternSize, QImage::Format_RGB32);
  for (int y = 0; y < kPatternSize; ++y) {
    for (int x = 0; x < kPatternSize; ++x) {
      const bool isFirst = y % 2 == 0 && x % 2 == 1;
      pattern.setPixelColor(x, y, isFirst ? first : second);
    }
  }
  return pattern;
}

QBrush InkBrush(const FillStyle& fill) {
  const bool eraser = fill.colour == 0;
  const QColor colour = ToQColor(eraser ? kEraserInk : fill.colour);
  if (eraser || fill.kind == kFillSolid) return QBrush(colour);
  return QBrush(TwoColourPattern(colour, ToQColor(fill.secondColour)));
}

}  // namespace

BrushInk::BrushInk(CTabloView& view, const FillStyle& fill)
    : view_(view), hasImage_(view.PaintOffscreen()), brush_(InkBrush(fill)) {}

void BrushInk::PaintSpan(int32_t x, int32_t y, int32_t width) {
  if (hasImage_) pending_.emplace_back(x, y, width, 1);
}

void BrushInk::Show() {
  if (pending_.empty()) return;
  QImage& image = view_.Buffer().Image();
  QRect shown;
  {
    // The painter's scope ends before the repaint, so nothing is still painting on the image by
    // then.
    QPainter painter(&image);
    for (const QRect& piece : pending_) {
      painter.fillRect(piece, brush_);
      shown |= piece;
    }
  }
  pending_.clear();
  // shown is the pieces' bounding box: spans 4 wide at (0, 0) and (10, 2) repaint 14 by 3 pixels.
  view_.repaint(shown & image.rect());
}

}  // namespace penmoor
