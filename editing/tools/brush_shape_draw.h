// Drawing a brush shape at screen scale (the brush-shaped cursor, the
// items of the brush boxes): an ellipse is drawn by the device context in
// the rectangle given here; rectangles and slanted bars as spans.
#pragma once

#include <cstdint>

class QPainter;

#include "editing/tools/brush_shape.h"
#include "editing/tools/span_region.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"

namespace penmoor {

// The rectangle an ellipse shape at size factor (16.16) fills around
// centre, in pixels: from (x - w/2, y - h/2) to (x + (w+3)/2, y + (h+3)/2).
void BrushEllipseRect(Point centre, const BrushShape& shape, int32_t factor, RECT& out);

// A rectangle or slanted bar at size factor as one span per pixel row,
// within 16 rows above and below the centre (a cursor's height); 0, or -1
// when the footprint or the spans cannot be allocated.
int DrawBrushShapeSpans(SpanPainter& painter, Point centre, const BrushShape& shape,
                        int32_t factor);

// The shape at size factor around centre in the painter's brush, the
// painter's pen left as it is.
void PaintBrushShape(QPainter& painter, Point centre, const BrushShape& shape, int32_t factor);

}  // namespace penmoor
