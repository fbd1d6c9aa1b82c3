// Classification of points, curves, rectangles and paths against a closed
// region (lasso selection). A region with a curve index visits only the
// curves listed near the query; the answers are the same without one.
#include <cstdint>
#include <new>

#include "model/geometry/path.h"

namespace penmoor {

namespace {

// 0 leaves Curve::Intersect its own minimum of 8 units: a curve that
// touches the outline that closely counts as crossing it.
constexpr int32_t kTouchTolerance = 0;

// Calls visit(curve) for the region's curves that may meet query, until
// visit returns true; returns whether it did. With an index these are the
// curves listed in the cells overlapping query, which callers still test;
// without one, every curve.
template <typename Visit>
bool AnyCurveNear(const Path& region, const Rect& query, Visit visit) {
  if (region.index != nullptr) {
    IndexScan scan;
    StartIndexScan(scan, region.index->tree, kQuadEdgeItems, &query);
    while (const QuadLink* link = NextIndexItem(scan)) {
      if (visit(IndexedCurveOf(link)->curve)) return true;
    }
    return false;
  }
  PathCurveIterator it;
  Path::BeginCurves(region, it);
  Curve curve;
  while (PathCurveIterator::Next(it, curve)) {
    if (visit(curve)) return true;
  }
  return false;
}

Point FirstPoint(const Path& path) { return {path.entries[0].x, path.entries[0].y}; }

Point LastPoint(const Path& path) {
  return {path.entries[path.count - 1].x, path.entries[path.count - 1].y};
}

}  // namespace

int Path::ContainsPoint(const Path& region, const Point& p) {
  Rect bounds;
  GetBounds(region, bounds);
  if (Rect::IsEmpty(bounds) || !Rect::ContainsPoint(bounds, p)) return 0;

  // Only the parity matters, so the count may wrap in a byte.
  uint8_t crossings = 0;
  const auto count = [&](const Curve& c) {
    crossings = static_cast<uint8_t>(crossings + Curve::CountCrossings(c, p, 0));
    return false;
  };
  const Rect ray = {p.x, bounds.xmax, p.y, p.y};
  AnyCurveNear(region, ray, count);
  // The chord that closes the region; it has no height when the region
  // is closed already.
  Curve chord;
  Curve::SetLine(FirstPoint(region), LastPoint(region), chord);
  count(chord);
  return crossings & 1;
}

Classification Path::ClassifyCurve(const Path& region, const Curve& c) {
  Rect regionBounds;
  GetBounds(region, regionBounds);
  Rect hull;
  Curve::HullBounds(c, hull);
  if (!Rect::Overlaps(regionBounds, hull)) return kOutside;

  // The hull test also applies to the curves an index lists, so that the
  // index changes only the work, never the answer.
  const bool touches = AnyCurveNear(region, hull, [&](const Curve& outline) {
    Rect outlineHull;
    Curve::HullBounds(outline, outlineHull);
    if (!Rect::Overlaps(outlineHull, hull)) return false;
    CurveIntersections hits;
    Curve::Intersect(c, outline, hits, kTouchTolerance);
    return hits.count > 0;
  });
  if (touches) return kCrossing;
  return ContainsPoint(region, c.start) ? kInside : kOutside;
}

Classification Path::ClassifyPath(const Path& region, const Path& other) {
  Rect regionBounds, otherBounds;
  GetBounds(region, regionBounds);
  GetBounds(other, otherBounds);
  if (!Rect::Overlaps(regionBounds, otherBounds)) return kOutside;

  bool anyInside = false;
  bool anyOutside = false;
  PathCurveIterator it;
  BeginCurves(other, it);
  Curve curve;
  while (PathCurveIterator::Next(it, curve)) {
    const Classification result = ClassifyCurve(region, curve);
    if (result == kCrossing) return kCrossing;
    (result == kInside ? anyInside : anyOutside) = true;
    if (anyInside && anyOutside) return kCrossing;
  }
  if (!anyOutside) return kInside;
  // Every curve lies outside: other either misses the region or
  // encloses it, and an enclosing figure is not selected.
  if (region.count > 0 && ContainsPoint(other, FirstPoint(region))) return kCrossing;
  return kOutside;
}

Classification Path::ClassifyRect(const Path& region, const Rect& rect, const Matrix* m) {
  Path outline;  // freed on every way out, exceptions included
  if (MakeRectPath(outline, rect) != 0) throw std::bad_alloc();
  if (m != nullptr) Transform(outline, *m);
  return ClassifyPath(region, outline);
}

}  // namespace penmoor
