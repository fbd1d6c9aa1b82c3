// CPointList: flattened polygons in growable tables.
#include "render/renderer/point_list.h"

#include <algorithm>

#include "model/geometry/mem.h"

namespace penmoor {

CPointList::~CPointList() {
  MemFree(points);
  MemFree(polygonCounts);
}

// Capacities, tolerance, clip and keepRepeats stay as they were, so a list set up once can be
// refilled.
void CPointList::Reset() {
  pointCount = 0;
  polygonCount = 0;
  openStart = 0;
  depth = 0;
  Rect::SetEmpty(bounds);
  overflow = false;
}

bool CPointList::GrowPoints() {
  // The sum is taken in 64 bits so that it cannot wrap before the limit on the byte size is
  // checked. Capacity goes 0, 64, 128, 192, 256, 320, then 400, once a quarter exceeds 64.
  const int64_t grown =
      static_cast<int64_t>(pointCapacity) + std::max(pointCapacity / 4, kPointListMinGrowth);
  if (grown > INT32_MAX / static_cast<int64_t>(sizeof(Point))) return false;
  void* memory = points;
  if (MemResize(static_cast<std::size_t>(grown) * sizeof(Point), memory) != 0) return false;
  points = static_cast<Point*>(memory);
  pointCapacity = static_cast<int32_t>(grown);
  return true;
}

bool CPointList::GrowCounts() {
  // The growth is subtracted from the limit instead of added to the capacity, so the test itself
  // cannot overflow.
  if (countCapacity > INT32_MAX / static_cast<int32_t>(sizeof(int32_t)) - kPolygonCountGrowth) {
    return false;
  }
  const int32_t grown = countCapacity + kPolygonCountGrowth;
  void* memory = polygonCounts;
  if (MemResize(static_cast<std::size_t>(grown) * sizeof(int32_t), memory) != 0) return false;
  polygonCounts = static_cast<int32_t*>(memory);
  countCapacity = grown;
  return true;
}

void CPointList::AddPoint(const Point& p) {
  // Only the open polygon's own last point counts as a repeat: a polygon
  // may well start where the one before it started and ended.
  if (!keepRepeats && pointCount > openStart && points[pointCount - 1] == p) return;
  if (pointCount == pointCapacity && !GrowPoints()) {
    // The point is left out of bounds too, and the flag stays set until Reset.
    overflow = true;
    return;
  }
  points[pointCount++] = p;
  Rect::IncludePoint(p, bounds);
}

void CPointList::ClosePolygon() {
  if (pointCount - openStart < 2) {
    // Moving the count back discards the open points; openStart is unchanged, so the next polygon
    // reuses their slots.
    pointCount = openStart;
    return;
  }
  AddPoint(points[openStart]);
  if (polygonCount == countCapacity && !GrowCounts()) {
    overflow = true;
    pointCount = openStart;  // an unrecorded polygon would shift every later one
    return;
  }
  polygonCounts[polygonCount++] = pointCount - openStart;
  // The next polygon starts right after this one: counts of 4 and then 5 put openStart at 4 and
  // then 9.
  openStart = pointCount;
}

// Adds only end points, so the curve's start must already be in the list, as AddCurve sees to. The
// first half goes before the second to keep the points in order along the curve.
void CPointList::AddCurveFlattened(const Curve& c) {
  if (Curve::Flatness(c) <= tolerance || depth >= kFlattenMaxDepth) {
    AddPoint(c.end);
    return;
  }
  Curve first;
  Curve second;
  Curve::SplitHalf(c, first, second);
  ++depth;
  AddCurveFlattened(first);
  AddCurveFlattened(second);
  --depth;
}

void CPointList::AddCurve(const Curve& c, const Matrix& m) {
  Curve device;
  Curve::Transform(c, m, device);
  // Where this curve continues the last one, AddPoint drops the shared point unless keepRepeats is
  // set.
  AddPoint(device.start);
  Rect hull;
  // The hull encloses the whole curve, so a hull clear of the clip proves that no part of the
  // curve enters it.
  Curve::HullBounds(device, hull);
  if (Rect::Overlaps(hull, clip)) {
    AddCurveFlattened(device);
  } else {
    AddPoint(device.end);
  }
}

// The polygon is left open, so the caller must call ClosePolygon before adding a separate outline.
void CPointList::AddPath(const Path& path, const Matrix& m) {
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  Curve c;
  while (PathCurveIterator::Next(it, c)) AddCurve(c, m);
}

}  // namespace penmoor
