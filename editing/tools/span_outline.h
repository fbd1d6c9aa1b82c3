// Tracing a span region into closed outlines: each walk follows the
// boundary with the painted area on its right (clockwise on a y-down
// page around an area, counterclockwise around a hole), through the span
// ends, with runs of close points averaged so that the stair steps of the
// raster do not reach the curve fitting.
#pragma once

#include <cstdint>

#include "editing/tools/span_region.h"
#include "model/geometry/point_buffer.h"

namespace penmoor {

enum class SpanEnd : uint8_t { kLeft, kRight };

// Results of tracing.
inline constexpr int kOutlineTraced = 1;
inline constexpr int kNoOutlineLeft = 0;
// -1: a point could not be appended (a full buffer or no memory).

// Walks one outline from the given end of a span on row, appending its
// points (the first point repeated at the end); 0 or -1.
int TraceSpanOutline(SpanRegion& region, int32_t row, Span& span, SpanEnd end,
                     PointBuffer& points);

// Finds the outlines of a region one after another: rows from the top,
// spans from the left, starting at the first span end not yet visited.
class SpanOutlineCursor {
 public:
  explicit SpanOutlineCursor(SpanRegion& region);

  // Clears points and traces the next outline into it: kOutlineTraced,
  // kNoOutlineLeft, or -1 when appending failed (points then holds an
  // unfinished outline, and tracing should end).
  int NextOutline(PointBuffer& points);

 private:
  SpanRegion& region_;
  int32_t row_;
  int32_t lastRow_;
  Span* span_;
};

}  // namespace penmoor
