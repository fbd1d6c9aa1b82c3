// SpanRegion: the area a brush stroke has painted, as a union of
// horizontal spans per row of the capture raster. Each row's list is
// sorted by x and its spans neither overlap nor touch. Rows and columns
// outside the region's limits are dropped, so painting far outside the
// window costs nothing and paints nothing there.
#pragma once

#include <cstdint>
#include <memory>

#include "model/geometry/point.h"
#include "model/geometry/rect.h"

namespace penmoor {

class BrushFootprint;

// A span covers x0..x1 of its row (x0 <= x1).
struct Span {
  Span* next;
  int16_t x0;
  int16_t x1;
  uint8_t leftVisited;   // outline tracing has passed its left end
  uint8_t rightVisited;  // ... and its right end
  uint8_t isNew;         // created or grown since it was last drawn
};

// Spans come in chunks so that a long stroke does not allocate per span;
// 64 records is about 1 KB.
inline constexpr int kSpansPerChunk = 64;

struct SpanChunk {
  SpanChunk* next;
  Span records[kSpansPerChunk];
};

// Where regions take their chunks: plain allocation unless replaced.
// Tests replace it to see how a stroke goes on when memory runs out; null
// restores plain allocation. A chunk it returns is deleted by the region.
using SpanChunkSource = SpanChunk* (*)();
void SetSpanChunkSource(SpanChunkSource source);

// Receives the spans to show: one screen row piece per call, in pixels.
struct SpanPainter {
  virtual ~SpanPainter() = default;
  virtual void PaintSpan(int32_t x, int32_t y, int32_t width) = 0;
};

class SpanRegion {
 public:
  // Spans are kept only in rows firstRow..lastRow and clipped to columns
  // firstColumn..lastColumn (limits are held within int16).
  int16_t firstRow = 0;
  int16_t lastRow = -1;
  int16_t firstColumn = 0;
  int16_t lastColumn = -1;
  Rect newBounds;    // touched since the last drawing
  Rect drawnBounds;  // everything drawn so far

  SpanRegion();
  ~SpanRegion();
  SpanRegion(const SpanRegion&) = delete;
  SpanRegion& operator=(const SpanRegion&) = delete;

  // Empties the region and sets its limits; 0, or -1 when the row table
  // cannot be allocated (the region then holds no rows).
  int Init(int32_t rowMin, int32_t rowMax, int32_t columnMin, int32_t columnMax);

  // Adds x0..x1 at row y, merging the spans it overlaps or touches. 0, or
  // -1 when a chunk of spans cannot be allocated (the span is not added).
  int AddSpan(int32_t y, int32_t x0, int32_t x1);
  // Paints the footprint swept from p to q (capture points). Spans that
  // cannot be allocated are left out; returns -1 when that happened.
  int StampSegment(const BrushFootprint& footprint, Point p, Point q);
  // Hands the spans of every yStep-th row to the painter, scaled down by
  // the steps: only spans flagged new (their flag then cleared) in the
  // rows touched since the last drawing when onlyNew, else every span.
  void DrawNewSpans(SpanPainter& painter, int32_t xStep, int32_t yStep, bool onlyNew);

  // Everything drawn or touched, limited to the region's rows.
  void GetBounds(Rect& out) const;
  bool HasRow(int64_t y) const { return y >= firstRow && y <= lastRow; }
  Span* FirstSpan(int32_t y) const { return rows_[y - firstRow]; }

 private:
  Span* NewSpan();
  void FreeChunks();

  std::unique_ptr<Span*[]> rows_;
  SpanChunk* chunks_ = nullptr;
  Span* freeList_ = nullptr;
};

// Capture rows and columns kept beyond the client area (10 pixels), so a
// brush just off the edge still paints up to it.
inline constexpr int32_t kCaptureMargin = 40;

// Limits a stroke's region to the client area of clientWidth by
// clientHeight pixels in capture units (origin at its top left) plus the
// margin; 0 or -1 as SpanRegion::Init.
int InitCaptureRegion(SpanRegion& region, int32_t clientWidth, int32_t clientHeight);

}  // namespace penmoor
