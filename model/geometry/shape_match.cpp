// Template matching: a template is walked segment by segment along the
// stroke, and the stroke's mean distance from it is its error.
#include <algorithm>
#include <cstdint>

#include "model/geometry/shape_recognize.h"

namespace penmoor {

namespace {

// Fewer points cannot tell a closed shape or an arc from a scribble.
constexpr int kMinRecognisedPoints = 4;

}  // namespace

void TemplateBoxOnto(const Rect& rect, Matrix& out) {
  const Rect box = {-kTemplateBoxHalf, kTemplateBoxHalf, -kTemplateBoxHalf, kTemplateBoxHalf};
  Matrix::RectToRect(box, rect, out);
}

void ShapeTemplate::PointAt(const ShapeTemplate& tpl, int index, Point& out) {
  if (tpl.closed) {
    index %= tpl.count;
    if (index < 0) index += tpl.count;
  } else {
    index = std::clamp(index, 0, tpl.count - 1);
  }
  const Point p = {tpl.points[2 * index], tpl.points[2 * index + 1]};
  Matrix::TransformPoint(tpl.matrix, p, out);
}

bool MatchStats::Add(MatchStats& stats, int32_t d) {
  stats.sum += d;
  stats.count += 1;
  stats.largest = std::max(stats.largest, d);
  return stats.largest > stats.limit;
}

// Walking backwards from start covers the segment (start, start + 1) in
// reverse, so both directions begin on the same segment.
int32_t ShapeTemplate::MatchDirection(const ShapeTemplate& tpl, const PointBuffer& stroke,
                                      int start, int step, int32_t limit) {
  if (stroke.count == 0) return kMatchTooShort;
  MatchStats stats = {0, limit, 0, 0};
  int steps = 0;
  if (step < 0) start += 1;
  int aheadIndex = start + 2 * step;
  Point t0, t1, ahead;
  PointAt(tpl, start, t0);
  PointAt(tpl, start + step, t1);
  PointAt(tpl, aheadIndex, ahead);

  for (int i = 0; i < stroke.count; ++i) {
    const Point& q = stroke.points[i];
    const Point& previous = stroke.points[i > 0 ? i - 1 : 0];
    int32_t current = Point::DistanceToSegment(t0, t1, q);
    for (;;) {
      const int32_t next = Point::DistanceToSegment(t1, ahead, q);
      if (next >= current) break;
      // Turning the corner: the stroke must pass near it, not cut it.
      if (MatchStats::Add(stats, Point::DistanceToSegment(previous, q, t1))) {
        return kMatchCornerMissed;
      }
      t0 = t1;
      t1 = ahead;
      aheadIndex += step;
      PointAt(tpl, aheadIndex, ahead);
      current = next;
      if (++steps > 2 * tpl.count) return kMatchLooped;
    }
    if (MatchStats::Add(stats, current)) return kMatchStrayed;
  }

  // A walk that went round more than once has no ends to compare.
  if (steps <= tpl.count) {
    if (steps < tpl.count / 2) return kMatchTooShort;
    const Point& strokeEnd = stroke.points[stroke.count - 1];
    Point otherEnd = stroke.points[0];
    if (!tpl.closed) PointAt(tpl, step > 0 ? tpl.count - 1 : 0, otherEnd);
    if (MatchStats::Add(stats, Point::Distance(otherEnd, strokeEnd))) return kMatchEndsApart;
  }
  return static_cast<int32_t>(stats.sum / stats.count);
}

int32_t ShapeTemplate::Match(const PointBuffer& stroke, ShapeTemplate& tpl, int32_t limit) {
  // An open template is walked from its first point, or back from its
  // last.
  int forwardStart = 0;
  int backwardStart = tpl.count - 1;
  if (tpl.closed && stroke.count > 0) {
    // A closed template is entered on the segment nearest the first point.
    int32_t nearest = INT32_MAX;
    for (int i = 0; i < tpl.count; ++i) {
      Point a, b;
      PointAt(tpl, i, a);
      PointAt(tpl, i + 1, b);
      const int32_t d = Point::DistanceToSegment(a, b, stroke.points[0]);
      if (d < nearest) {
        nearest = d;
        forwardStart = i;
      }
    }
    backwardStart = forwardStart;
  }
  const int32_t forward = MatchDirection(tpl, stroke, forwardStart, 1, limit);
  const int32_t backward = MatchDirection(tpl, stroke, backwardStart, -1, limit);
  tpl.direction = backward <= forward ? -1 : 1;
  tpl.bestError = std::min(forward, backward);
  return tpl.bestError;
}

void FitRectToStroke(const PointBuffer& stroke, Rect& out) {
  if (stroke.count == 0) {
    Rect::SetEmpty(out);
    return;
  }
  Rect bounds;
  PointBuffer::GetBounds(stroke, bounds);
  Rect inner = bounds;
  for (int i = 0; i < stroke.count; ++i) {
    const Point& p = stroke.points[i];
    // The side of the bounds nearest to p; the first of equals wins.
    const int64_t toSide[4] = {int64_t{p.x} - bounds.xmin, int64_t{p.y} - bounds.ymin,
                               int64_t{bounds.xmax} - p.x, int64_t{bounds.ymax} - p.y};
    switch (std::min_element(toSide, toSide + 4) - toSide) {
      case 0: inner.xmin = std::max(inner.xmin, p.x); break;
      case 1: inner.ymin = std::max(inner.ymin, p.y); break;
      case 2: inner.xmax = std::min(inner.xmax, p.x); break;
      default: inner.ymax = std::min(inner.ymax, p.y); break;
    }
  }
  const auto halfway = [](int32_t a, int32_t b) {
    return static_cast<int32_t>((int64_t{a} + b) >> 1);
  };
  out = {halfway(bounds.xmin, inner.xmin), halfway(bounds.xmax, inner.xmax),
         halfway(bounds.ymin, inner.ymin), halfway(bounds.ymax, inner.ymax)};
}

int32_t RecognitionTolerance(const PointBuffer& stroke, PackedTolerance shapeSetting, int32_t unit,
                             int32_t maxAspect, Rect& bounds) {
  if (stroke.count < kMinRecognisedPoints) return 0;
  PointBuffer::GetBounds(stroke, bounds);
  const int64_t width = int64_t{bounds.xmax} - bounds.xmin;
  const int64_t height = int64_t{bounds.ymax} - bounds.ymin;
  if (width > maxAspect * height || height > maxAspect * width) return 0;
  const int32_t tol =
      ScaleTolerance(shapeSetting, unit, static_cast<int32_t>(std::min(width, height)));
  // Distances are never negative, so no tolerance below 1 can accept.
  return std::max(tol, 0);
}

}  // namespace penmoor
