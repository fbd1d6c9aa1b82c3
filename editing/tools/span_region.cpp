/*
 * Holds a painted area as one sorted list of separate spans per row, merging each added stretch
 * into the spans it meets. Init must set the limits and row table first; AddSpan then clips to
 * them, marks changed spans as new and widens newBounds. DrawNewSpans paints from those marks and
 * moves the new bounds into drawnBounds, so GetBounds covers both. Span records come from chunks
 * through a free list and are released only as whole chunks.
 */
#include "editing/tools/span_region.h"

#include <algorithm>
#include <new>

#include "editing/tools/brush_shape.h"

namespace penmoor {

namespace {

SpanChunk* AllocateChunk() { return new (std::nothrow) SpanChunk; }

SpanChunkSource chunkSource = &AllocateChunk;

int16_t ClampToInt16(int32_t v) {
  return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// Division rounding toward minus infinity, so that the columns and rows
// just left of or above the window map to pixel -1, not onto pixel 0.
int32_t FloorDiv(int32_t v, int32_t step) {
  const int32_t q = v / step;
  // Division truncates toward zero, so -7 / 4 gives -1 with a remainder and is lowered to -2,
  // while -8 / 4 is exact and stays.
  return (v % step != 0 && (v < 0) != (step < 0)) ? q - 1 : q;
}

}  // namespace

// The source serves every region, and its chunks are released with delete, so it must allocate
// them with new. Null restores the default.
void SetSpanChunkSource(SpanChunkSource source) {
  chunkSource = source ? source : &AllocateChunk;
}

SpanRegion::SpanRegion() {
  Rect::SetEmpty(newBounds);
  Rect::SetEmpty(drawnBounds);
}

SpanRegion::~SpanRegion() { FreeChunks(); }

void SpanRegion::FreeChunks() {
  while (chunks_) {
    SpanChunk* next = chunks_->next;
    delete chunks_;
    chunks_ = next;
  }
  freeList_ = nullptr;
}

// Starting over invalidates every Span pointer handed out earlier. An inverted row range succeeds
// without a row table; -1 means the table could not be allocated.
int SpanRegion::Init(int32_t rowMin, int32_t rowMax, int32_t columnMin, int32_t columnMax) {
  FreeChunks();
  Rect::SetEmpty(newBounds);
  Rect::SetEmpty(drawnBounds);
  firstRow = ClampToInt16(rowMin);
  lastRow = ClampToInt16(rowMax);
  firstColumn = ClampToInt16(columnMin);
  lastColumn = ClampToInt16(columnMax);
  rows_.reset();
  if (lastRow < firstRow) return 0;
  const int32_t count = lastRow - firstRow + 1;
  rows_.reset(new (std::nothrow) Span*[count]());
  if (!rows_) {
    lastRow = static_cast<int16_t>(firstRow - 1);
    return -1;
  }
  return 0;
}

Span* SpanRegion::NewSpan() {
  if (!freeList_) {
    SpanChunk* chunk = chunkSource();
    if (!chunk) return nullptr;
    chunk->next = chunks_;
    chunks_ = chunk;
    for (Span& s : chunk->records) {
      s.next = freeList_;
      freeList_ = &s;
    }
  }
  Span* s = freeList_;
  freeList_ = s->next;
  return s;
}

int SpanRegion::AddSpan(int32_t y, int32_t x0, int32_t x1) {
  if (!HasRow(y)) return 0;
  x0 = std::max<int32_t>(x0, firstColumn);
  x1 = std::min<int32_t>(x1, lastColumn);
  if (x0 > x1) return 0;
  Span** link = &rows_[y - firstRow];
  while (*link && (*link)->x1 < x0) link = &(*link)->next;
  Span* span = *link;
  if (span && span->x0 <= x0 && x1 <= span->x1) return 0;
  // Merging needs a shared coordinate: 0..5 and 6..8 stay apart. Adding 4..9 to 0..5 and 8..12
  // grows the first to 0..9, which then absorbs the second to give 0..12.
  if (!span || span->x0 > x1) {
    // Nothing to grow: a span of its own, linked in before the next one.
    Span* fresh = NewSpan();
    if (!fresh) return -1;
    fresh->next = span;
    fresh->x0 = static_cast<int16_t>(x0);
    fresh->x1 = static_cast<int16_t>(x1);
    *link = span = fresh;
  } else {
    span->x0 = static_cast<int16_t>(std::min<int32_t>(span->x0, x0));
    span->x1 = static_cast<int16_t>(std::max<int32_t>(span->x1, x1));
  }
  // Either end may have moved, so both must be traced again and the whole span repainted.
  span->leftVisited = span->rightVisited = 0;
  span->isNew = 1;
  // Absorb the following spans it now overlaps or touches.
  while (span->next && span->next->x0 <= span->x1) {
    Span* absorbed = span->next;
    span->x1 = std::max(span->x1, absorbed->x1);
    span->next = absorbed->next;
    absorbed->next = freeList_;
    freeList_ = absorbed;
  }
  Rect::IncludePoint({x0, y}, newBounds);
  Rect::IncludePoint({x1, y}, newBounds);
  return 0;
}

void SpanRegion::DrawNewSpans(SpanPainter& painter, int32_t xStep, int32_t yStep, bool onlyNew) {
  if (onlyNew && Rect::IsEmpty(newBounds)) return;
  int32_t top = firstRow;
  int32_t bottom = lastRow;
  if (onlyNew) {
    top = std::max(top, newBounds.ymin);
    bottom = std::min(bottom, newBounds.ymax);
  }
  // Only rows at multiples of yStep are sampled. With top 5 and step 4 the walk starts at 4, which
  // may lie outside the region, hence the HasRow test.
  for (int32_t row = FloorDiv(top, yStep) * yStep; row <= bottom; row += yStep) {
    if (!HasRow(row)) continue;
    for (Span* s = FirstSpan(row); s; s = s->next) {
      if (onlyNew && !s->isNew) continue;
      s->isNew = 0;
      const int32_t width = (s->x1 - s->x0) / xStep;
      if (width > 0) painter.PaintSpan(FloorDiv(s->x0, xStep), FloorDiv(row, yStep), width);
    }
  }
  Rect::Union(drawnBounds, newBounds, drawnBounds);
  Rect::SetEmpty(newBounds);
}

int InitCaptureRegion(SpanRegion& region, int32_t clientWidth, int32_t clientHeight) {
  const int64_t columns = int64_t{clientWidth} * kCaptureUnitsPerPixel;
  const int64_t rows = int64_t{clientHeight} * kCaptureUnitsPerPixel;
  // The 64-bit products are capped to what 16-bit span ends can hold, so a huge window is cut
  // short instead of wrapping.
  auto limit = [](int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v, INT16_MAX)); };
  return region.Init(-kCaptureMargin, limit(rows - 1 + kCaptureMargin), -kCaptureMargin,
                     limit(columns - 1 + kCaptureMargin));
}

void SpanRegion::GetBounds(Rect& out) const {
  Rect::Union(newBounds, drawnBounds, out);
  if (Rect::IsEmpty(out)) return;
  out.ymin = std::max<int32_t>(out.ymin, firstRow);
  out.ymax = std::min<int32_t>(out.ymax, lastRow);
  Rect::EmptyIfInverted(out);
}

}  // namespace penmoor
