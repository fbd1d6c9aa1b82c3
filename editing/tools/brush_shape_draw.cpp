#include "editing/tools/brush_shape_draw.h"

#include <QPainter>

namespace penmoor {

namespace {

// A cursor is 32 pixels high, its hot spot in the middle.
constexpr int32_t kShapeRowReach = 16;

class PainterSpans : public SpanPainter {
 public:
  explicit PainterSpans(QPainter& painter) : painter_(painter) {}
  void PaintSpan(int32_t x, int32_t y, int32_t width) override {
    painter_.fillRect(x, y, width, 1, painter_.brush());
  }

 private:
  QPainter& painter_;
};

}  // namespace

void BrushEllipseRect(Point centre, const BrushShape& shape, int32_t factor, RECT& out) {
  int32_t w, h;
  GetBrushShapeSize(shape, factor, w, h);
  out = {centre.x - w / 2, centre.y - h / 2, centre.x + (w + 3) / 2, centre.y + (h + 3) / 2};
}

int DrawBrushShapeSpans(SpanPainter& painter, Point centre, const BrushShape& shape,
                        int32_t factor) {
  BrushFootprint footprint;
  if (footprint.Build(shape, factor) != 0) return -1;
  SpanRegion region;
  if (region.Init(centre.y - kShapeRowReach, centre.y + kShapeRowReach, INT16_MIN, INT16_MAX) != 0) {
    return -1;
  }
  const int result = region.StampSegment(footprint, centre, centre);
  region.DrawNewSpans(painter, 1, 1, false);
  return result;
}

void PaintBrushShape(QPainter& painter, Point centre, const BrushShape& shape, int32_t factor) {
  if (shape.kind == kBrushEllipse) {
    // The rectangle is that of an outlined ellipse; without the outline
    // the fill ends a pixel short on the right and at the bottom.
    RECT r;
    BrushEllipseRect(centre, shape, factor, r);
    painter.drawEllipse(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
  } else {
    PainterSpans spans(painter);
    DrawBrushShapeSpans(spans, centre, shape, factor);
  }
}

}  // namespace penmoor
