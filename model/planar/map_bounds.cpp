// Measuring a map: the bounds of its edges (all of them or the selected
// ones), plain and widened by the lines, and the edge nearest a point.
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

void GetMapBounds(PlanarMap& map, bool selectedOnly, Rect* plain, Rect* widened) {
  Rect tight, wide;
  Rect::SetEmpty(tight);
  Rect::SetEmpty(wide);
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    if (selectedOnly && !EdgeHasSelection(*edge)) continue;
    Rect bounds;
    Curve::Bounds(edge->curve, bounds);
    Rect::Union(tight, bounds, tight);
    LineStyle style;
    GetLineStyle(map, edge->line, style);
    Rect::Inset(-TwipsToMapUnits(style.width / 2), bounds);
    Rect::Union(wide, bounds, wide);
  }
  if (plain) *plain = tight;
  if (widened) *widened = wide;
}

Edge* FindNearestEdge(PlanarMap& map, const Point& p, int32_t maxDistance, const Edge* skip,
                      Point* out) {
  Rect query;
  Rect::FromPoint(p, query);
  Rect::Inset(-maxDistance, query);
  Edge* nearest = nullptr;
  Point nearestPoint{};
  int32_t best = maxDistance;  // only strictly nearer points win
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &query);
  while (Edge* edge = NextEdge(scan)) {
    if (edge == skip) continue;
    Point on;
    if (Curve::NearestPoint(edge->curve, p, best, &on) == kNoParam) continue;
    const int32_t d = Point::Distance(p, on);
    if (d >= best) continue;
    best = d;
    nearest = edge;
    nearestPoint = on;
  }
  if (nearest && out) Point::Shift(nearestPoint, -kMapFracBits, *out);
  return nearest;
}

}  // namespace penmoor
