#include "editing/tools/snap_map.h"

#include "editing/tools/snap_placement.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"

namespace penmoor {
namespace {

// The query's reach in map units: the square around the query point,
// brought back through the placement.
Rect SearchBox(const SnapQuery& q, const Matrix* placement) {
  Rect box{q.query.x - q.tolerance, q.query.x + q.tolerance, q.query.y - q.tolerance,
         q.query.y + q.tolerance};
  if (placement != nullptr) {
    Matrix inverse;
    Matrix::Invert(*placement, inverse);
    Matrix::TransformRect(inverse, box, box);
  }
  Rect::Shift(box, kMapFracBits, box);
  return box;
}

bool JoinsSmoothly(const Vertex& v) { return (v.flags & kVertexSmoothJoint) != 0; }

bool IsVertexCandidate(const SnapQuery& q, const Vertex& v) {
  return &v != q.dragged && !JoinsSmoothly(v) && !SelectionExcludes(q, VertexHasSelection(v));
}

bool TouchesDragged(const SnapQuery& q, const Edge& e) {
  return q.dragged != nullptr &&
         (e.half[0].vertex == q.dragged || e.half[1].vertex == q.dragged);
}

bool IsEdgeCandidate(const SnapQuery& q, const Edge& e) {
  if (TouchesDragged(q, e)) return false;
  if (q.skipSelected && (EdgeHasSelection(e) || VertexHasSelection(*e.half[0].vertex) ||
                         VertexHasSelection(*e.half[1].vertex)))
    return false;
  return !q.onlySelected || EdgeHasSelection(e);
}

// Vertices carry no map, so membership is read from the index cell that
// holds (and alone may hold) a vertex at that point.
bool MapHoldsVertex(PlanarMap& map, const Vertex& v) {
  if (map.index.root == nullptr) return false;
  Rect at;
  Rect::FromPoint(v.point, at);
  const QuadCell* cell = FindCell(map.index, at, false);
  for (const QuadLink* link = cell->firstItem[kQuadVertexItems]; link; link = link->next) {
    if (link == &v.link) return true;
  }
  return false;
}

void OfferVertices(SnapQuery& q, PlanarMap& map, const Rect& box, const Matrix* placement) {
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadVertexItems, &box);
  while (Vertex* v = NextVertex(scan)) {
    if (!Rect::ContainsPoint(box, v->point) || !IsVertexCandidate(q, *v)) continue;
    OfferSnapPoint(q, kSnapVertex, PlacedPoint(v->point, placement));
  }
}

// The far ends of the straight edges at the dragged vertex: lining up
// with them keeps those edges horizontal or vertical.
void OfferNeighbourAlignments(SnapQuery& q, const Matrix* placement) {
  for (HalfEdge* h = q.dragged->firstHalf; h != nullptr; h = h->next) {
    const Edge& edge = *EdgeOf(h);
    const Vertex& far = *Twin(h)->vertex;
    if (!edge.curve.isLine || JoinsSmoothly(far)) continue;
    if (q.skipSelected && VertexHasSelection(far)) continue;
    OfferAlignment(q, kSnapNeighbourAlignment, PlacedPoint(far.point, placement));
  }
}

void OfferEdgePoints(SnapQuery& q, PlanarMap& map, const Rect& box, const Matrix* placement) {
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &box);
  while (Edge* e = NextEdge(scan)) {
    Rect hull;
    Curve::HullBounds(e->curve, hull);
    if (!Rect::Overlaps(hull, box) || !IsEdgeCandidate(q, *e)) continue;
    Curve c;
    PlacedCurve(e->curve, placement, c);
    Point nearest;
    if (Curve::NearestPoint(c, q.query, q.tolerance, &nearest) == kNoParam) continue;
    OfferGuideCrossings(q, kSnapGuideCrossing, c);
    OfferSnapPoint(q, kSnapEdgePoint, nearest);
    if (c.isLine) {
      Point middle;
      Point::Lerp(c.start, c.end, kFixedHalf, middle);
      OfferSnapPoint(q, kSnapEdgeMidpoint, middle);
    }
  }
}

}  // namespace

void SnapToPlanarMap(SnapQuery& q, PlanarMap& map, const Matrix* placement) {
  if (map.index.root == nullptr) return;
  const Rect box = SearchBox(q, placement);
  OfferVertices(q, map, box, placement);
  if (q.dragged != nullptr && MapHoldsVertex(map, *q.dragged)) OfferNeighbourAlignments(q, placement);
  // Nothing on an edge beats a vertex. (A midpoint or crossing found in
  // an earlier map does not stop the search: a crossing here may beat it.)
  if (q.bestPriority <= kSnapVertex) return;
  OfferEdgePoints(q, map, box, placement);
}

}  // namespace penmoor
