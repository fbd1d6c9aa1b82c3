// What CPicShape's drawing covers: bounds caches, hit testing and
// classification against a region, all in the parent's coordinates.
#include "model/geometry/units.h"
#include "model/objects/pic_shape.h"
#include "model/planar/shape_pick.h"

namespace penmoor {

void CPicShape::PlacedCurve(const Edge& edge, Curve& out) const {
  Curve twips;
  // Edge curves carry kMapFracBits fraction bits, while the matrix expects plain twips, so the
  // shift comes first.
  Curve::Shift(edge.curve, -kMapFracBits, twips);
  Curve::Transform(twips, matrix, out);
}

void CPicShape::FillBoundsCaches() const {
  Rect::SetEmpty(geometryBounds);
  Rect::SetEmpty(fullBounds);
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (const Edge* edge = NextEdge(scan)) {
    Curve placed;
    PlacedCurve(*edge, placed);
    Rect tight;
    Curve::Bounds(placed, tight);
    Rect::Union(geometryBounds, tight, geometryBounds);
    if (HasStyle(edge->line)) {
      LineStyle style;
      GetLineStyle(map, edge->line, style);
      // A negative inset grows the rect: a width of 200 adds 100 on each side. geometryBounds has
      // already taken the rect without the line.
      Rect::Inset(-(style.width / 2), tight);
    }
    Rect::Union(fullBounds, tight, fullBounds);
  }
  // An open edit may still move edges, so the caches stay provisional.
  boundsValid = (map.flags & kMapEditOpen) == 0;
}

void CPicShape::GetBounds(Rect& bounds, bool geometryOnly) const {
  // While a map edit is open the caches never become valid, so each call scans all the edges
  // again. They hold the map's own edges; the base part is asked afresh every time. The caller
  // must start with an empty or meaningful rect, since both parts are unioned into it.
  if (!boundsValid) FillBoundsCaches();
  Rect::Union(bounds, geometryOnly ? geometryBounds : fullBounds, bounds);
  CPicObj::GetBounds(bounds, geometryOnly);
}

bool CPicShape::HitTest(ObjectHitQuery& query) const {
  if (CPicObj::HitTest(query)) return true;
  ShapePickQuery pick{};
  // The query point is in the parent's coordinates, so the pick gets the inverse matrix to lead
  // back to the map.
  Matrix::Invert(matrix, pick.matrix);
  pick.point = query.point;
  pick.tolerance = query.tolerance;
  pick.secondTolerance = query.nearTolerance;
  pick.outlinesOnly = query.outlinesOnly;
  PickShapeElement(map, pick);
  // Either a fill or an edge is enough, and the hit names the whole shape.
  if (pick.fillLoop == nullptr && pick.edge == nullptr) return false;
  query.hit = const_cast<CPicShape*>(this);
  return true;
}

int16_t CPicShape::ClassifyAgainst(const Path& region) const {
  int16_t common = CPicObj::ClassifyAgainst(region);
  if (common == kCrossing) return kCrossing;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (const Edge* edge = NextEdge(scan)) {
    Curve placed;
    PlacedCurve(*edge, placed);
    const int16_t result = Path::ClassifyCurve(region, placed);
    // All edges must agree with each other and with the base result. Inside, inside, outside
    // returns kCrossing at the third edge. Without any edges the base result stands, which may be
    // kNotClassified.
    if (result == kCrossing || (common != kNotClassified && common != result)) return kCrossing;
    common = result;
  }
  return common;
}

}  // namespace penmoor
