#include "model/text/painted_area.h"

#include <new>

#include "model/geometry/quad_tree.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/styles.h"
#include "model/text/classification_tally.h"

namespace penmoor {
namespace {

// Curves closer than this (map units, 1/32 twip) meet.
constexpr int32_t kMeetTolerance = 8;

// visit(edge) for the map's edges whose cells overlap area (map units),
// until it returns true; then true.
template <class Visit>
bool AnyEdgeNear(PlanarMap& map, const Rect& area, Visit visit) {
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &area);
  while (Edge* edge = NextEdge(scan)) {
    if (visit(*edge)) return true;
  }
  return false;
}

bool MeetsAnEdge(PlanarMap& map, const Curve& c) {
  Rect hull;
  Curve::HullBounds(c, hull);
  Rect::Inset(-kMeetTolerance, hull);
  return AnyEdgeNear(map, hull, [&](const Edge& edge) {
    if (!Curve::HullsOverlap(c, edge.curve, kMeetTolerance, kMeetTolerance, nullptr, nullptr)) return false;
    CurveIntersections hits;
    Curve::Intersect(c, edge.curve, hits, kMeetTolerance);
    return hits.count > 0;
  });
}

// Paint within the figure: some edge of the map starts inside it. Every
// edge near the figure is asked, so paint made of several separate parts
// is found whichever part lies within.
bool EnclosesPaint(PlanarMap& map, const Path& twips) {
  Rect bounds;
  Path::GetBounds(twips, bounds);
  Rect area = {TwipsToMapUnits(bounds.xmin), TwipsToMapUnits(bounds.xmax), TwipsToMapUnits(bounds.ymin),
               TwipsToMapUnits(bounds.ymax)};
  return AnyEdgeNear(map, area, [&](const Edge& edge) {
    Point start;
    Point::Shift(edge.curve.start, -kMapFracBits, start);
    return Path::ContainsPoint(twips, start) != 0;
  });
}

}  // namespace

Classification ClassifyCurveAgainstMap(PlanarMap& map, const Curve& twips) {
  Curve c;
  Curve::Shift(twips, kMapFracBits, c);
  if (MeetsAnEdge(map, c)) return kCrossing;
  const Loop* loop = FindLoopAtPoint(map, c.start);
  return loop != nullptr && HasStyle(loop->fill) ? kInside : kOutside;
}

Classification ClassifyPathAgainstMap(PlanarMap& map, const Path& twips) {
  ClassificationTally tally;
  PathCurveIterator it;
  Path::BeginCurves(twips, it);
  Curve curve;
  while (PathCurveIterator::Next(it, curve)) {
    if (tally.Note(ClassifyCurveAgainstMap(map, curve))) return kCrossing;
  }
  if (tally.AnyInside()) return kInside;
  return EnclosesPaint(map, twips) ? kCrossing : kOutside;
}

Classification ClassifyRectAgainstMap(PlanarMap& map, const Rect& rect, const Matrix* m) {
  Path outline;
  if (MakeRectPath(outline, rect) != 0) throw std::bad_alloc();
  if (m != nullptr) Path::Transform(outline, *m);
  return ClassifyPathAgainstMap(map, outline);
}

}  // namespace penmoor
