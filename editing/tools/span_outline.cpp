#include "editing/tools/span_outline.h"

#include <cstdlib>

namespace penmoor {

namespace {

// Three successive points at most this far apart in x and in y (capture
// units, under a pixel) are one stair step of the raster: they become
// their average. After a merge the next one waits for three new points.
constexpr int32_t kSmoothReach = 3;
constexpr int kSmoothRun = 3;

bool Overlaps(const Span& a, const Span& b) { return a.x0 <= b.x1 && b.x0 <= a.x1; }

bool AreClose(const Point& a, const Point& b) {
  return std::abs(a.x - b.x) <= kSmoothReach && std::abs(a.y - b.y) <= kSmoothReach;
}

SpanEnd OtherEnd(SpanEnd end) { return end == SpanEnd::kLeft ? SpanEnd::kRight : SpanEnd::kLeft; }

Span* FirstOverlapping(const SpanRegion& region, int32_t row, const Span& span) {
  if (!region.HasRow(row)) return nullptr;
  for (Span* s = region.FirstSpan(row); s && s->x0 <= span.x1; s = s->next) {
    if (Overlaps(*s, span)) return s;
  }
  return nullptr;
}

Span* PreviousOnRow(const SpanRegion& region, int32_t row, const Span& span) {
  Span* previous = nullptr;
  for (Span* s = region.FirstSpan(row); s != &span; s = s->next) previous = s;
  return previous;
}

class SmoothedOutline {
 public:
  explicit SmoothedOutline(PointBuffer& points) : points_(points) {}

  int Append(const Point& p) {
    const uint16_t before = points_.count;
    if (PointBuffer::Append(points_, p) != 0) return -1;
    if (points_.count == before) return 0;  // a repeat
    if (++sinceMerge_ < kSmoothRun) return 0;
    const Point* last = points_.points + points_.count - kSmoothRun;
    if (!AreClose(last[0], last[1]) || !AreClose(last[1], last[2])) return 0;
    const Point average{(last[0].x + last[1].x + last[2].x) / kSmoothRun,
                        (last[0].y + last[1].y + last[2].y) / kSmoothRun};
    points_.count = static_cast<uint16_t>(points_.count - kSmoothRun);
    sinceMerge_ = 0;
    return PointBuffer::Append(points_, average);
  }

 private:
  PointBuffer& points_;
  int sinceMerge_ = 0;
};

}  // namespace

int TraceSpanOutline(SpanRegion& region, int32_t row, Span& span, SpanEnd end,
                     PointBuffer& points) {
  SmoothedOutline outline(points);
  Span* s = &span;
  for (;;) {
    uint8_t& visited = end == SpanEnd::kLeft ? s->leftVisited : s->rightVisited;
    const Point at{end == SpanEnd::kLeft ? s->x0 : s->x1, row};
    if (visited) {
      if (PointBuffer::Append(points, at) != 0) return -1;
      return PointBuffer::Append(points, points.points[0]);
    }
    visited = 1;
    if (outline.Append(at) != 0) return -1;
    // Left ends walk up, right ends down: the area stays on the right.
    const int32_t next = end == SpanEnd::kLeft ? row - 1 : row + 1;
    Span* p = FirstOverlapping(region, next, *s);
    if (!p) {  // nothing beyond: round the span's end to its other end
      end = OtherEnd(end);
      continue;
    }
    if (end == SpanEnd::kRight) {
      while (p->next && Overlaps(*p->next, *s)) p = p->next;
    }
    // A neighbour on this row that p also reaches closes the gap between
    // the two spans from beyond: the walk turns back at the neighbour.
    Span* neighbour = end == SpanEnd::kRight ? s->next : PreviousOnRow(region, row, *s);
    if (neighbour && Overlaps(*neighbour, *p)) {
      s = neighbour;
      end = OtherEnd(end);
    } else {
      s = p;
      row = next;
    }
  }
}

SpanOutlineCursor::SpanOutlineCursor(SpanRegion& region) : region_(region) {
  Rect bounds;
  region.GetBounds(bounds);
  row_ = Rect::IsEmpty(bounds) ? 0 : bounds.ymin;
  lastRow_ = Rect::IsEmpty(bounds) ? -1 : bounds.ymax;
  span_ = row_ <= lastRow_ ? region.FirstSpan(row_) : nullptr;
}

int SpanOutlineCursor::NextOutline(PointBuffer& points) {
  points.count = 0;
  while (row_ <= lastRow_) {
    for (; span_; span_ = span_->next) {
      if (span_->leftVisited && span_->rightVisited) continue;
      const SpanEnd end = span_->leftVisited ? SpanEnd::kRight : SpanEnd::kLeft;
      if (TraceSpanOutline(region_, row_, *span_, end, points) != 0) return -1;
      return kOutlineTraced;
    }
    if (++row_ <= lastRow_) span_ = region_.FirstSpan(row_);
  }
  return kNoOutlineLeft;
}

}  // namespace penmoor
