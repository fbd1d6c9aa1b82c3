#include "editing/tools/brush_shape_draw.h"

namespace penmoor {

namespace {

// A cursor is 32 pixels high, its hot spot in the middle.
constexpr int32_t kShapeRowReach = 16;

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

}  // namespace penmoor
