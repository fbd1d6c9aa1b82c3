// Shape element picking, in four steps over one query:
//
//   PickVertex      a corner within reach of the point
//   PickEdge        the line whose painted stroke comes nearest; among
//                   lines under the point the one drawn on top
//   PickEdgeEnd     the corner at an end of the picked line
//   PickFill        the face under the point, else the face beside the line
//
// Every length of the query is in document twips, measured in the shape
// through the query's matrix and then taken to map units.
#include "model/planar/shape_pick.h"

#include <algorithm>
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

// Every pick looks at least this far (1/7.2 inch) for corners and lines,
// however small the tolerance, so a wide stroke is found from its side.
constexpr int32_t kMinPickReachTwips = 200;

// Coordinates and lengths are held to the largest rect in use before they
// become map units: nothing is drawn beyond it, and a coordinate plus a
// length of that size still fits 32 bits in map units.
int32_t ToMapCoordinate(int32_t twips) {
  return TwipsToMapUnits(std::clamp(twips, Rect::kHugeMin, Rect::kHugeMax));
}
int32_t ToMapLength(int32_t twips) {
  return TwipsToMapUnits(std::clamp(twips, 0, Rect::kHugeMax));
}

// The query in the shape's map units.
struct PickContext {
  PlanarMap& map;
  const Matrix& matrix;
  Point point;
  int32_t tolerance;  // t
  int32_t reach;      // max(t, 200 twips): how far corners are looked for
  bool outlinesOnly;
  Rect searchRect;
};

PickContext MakeContext(PlanarMap& map, const ShapePickQuery& query) {
  Point shapePoint;
  Matrix::TransformPoint(query.matrix, query.point, shapePoint);
  const Point p = {ToMapCoordinate(shapePoint.x), ToMapCoordinate(shapePoint.y)};
  const int32_t t = ToMapLength(Matrix::ScaleLength(query.matrix, query.tolerance));
  const int32_t b =
      std::max(t, ToMapLength(Matrix::ScaleLength(query.matrix, kMinPickReachTwips)));
  const bool outlinesOnly = query.outlinesOnly != 0;
  // Outlines are hit only within the tolerance; painted lines may reach
  // further, up to b.
  const int32_t grow = outlinesOnly ? t : b;
  return {map, query.matrix, p, t, b, outlinesOnly,
          Rect{p.x - grow, p.x + grow, p.y - grow, p.y + grow}};
}

// The edge's line style; false when it has no line.
bool GetEdgeLine(const PlanarMap& map, const Edge& edge, LineStyle& out) {
  if ((edge.line & kStyleIndexMask) == 0) return false;
  GetLineStyle(map, edge.line, out);
  return true;
}

// Half a line's painted width in map units, as the gap to a stroke's
// outline measures it (the odd half twip kept).
int32_t PaintedHalfWidth(const PickContext& c, int16_t widthTwips) {
  return ToMapLength(Matrix::ScaleLength(c.matrix, widthTwips)) / 2;
}

// Half a line's painted width in whole twips, in map units: how far a
// corner reaches beyond the tolerance.
int32_t CornerHalfWidth(const PickContext& c, int16_t widthTwips) {
  return ToMapLength(Matrix::ScaleLength(c.matrix, widthTwips) / 2);
}

// Two curves meeting tangentially: a point along one smooth line, not a
// corner the user can grab.
bool IsSmoothJointOfTwo(const Vertex& v) {
  const int degree = (v.flags & kVertexDegreeMask) >> kVertexDegreeShift;
  return (v.flags & kVertexSmoothJoint) && degree == 2;
}

// A corner is grabbed within the tolerance, or anywhere on the painted
// ends of the lines leaving it.
int32_t VertexReach(const PickContext& c, Vertex& v) {
  int32_t reach = c.tolerance;
  if (c.outlinesOnly) return reach;
  for (HalfEdge* h = v.firstHalf; h; h = h->next) {
    LineStyle style;
    if (GetEdgeLine(c.map, *EdgeOf(h), style)) {
      reach = std::max(reach, CornerHalfWidth(c, style.width));
    }
  }
  return reach;
}

Vertex* PickVertex(const PickContext& c) {
  Vertex* picked = nullptr;
  int32_t best = c.reach;
  IndexScan scan;
  StartIndexScan(scan, c.map.index, kQuadVertexItems, &c.searchRect);
  while (Vertex* v = NextVertex(scan)) {
    if (!Rect::ContainsPoint(c.searchRect, v->point) || IsSmoothJointOfTwo(*v)) continue;
    const int32_t d = Point::Distance(c.point, v->point);
    if (d < best && d < VertexReach(c, *v)) {
      best = d;
      picked = v;
    }
  }
  return picked;
}

// How an edge is painted, as the pick sees it: without a line (or in
// outline display) it is its centre curve, reached within the tolerance.
struct EdgePaint {
  uint32_t key;       // stacking order of its line: selected, then wider, then colour
  int32_t halfWidth;  // h
  int32_t reach;      // r = max(t, h)
};

EdgePaint PaintOf(const PickContext& c, const Edge& edge) {
  LineStyle style;
  if (c.outlinesOnly || !GetEdgeLine(c.map, edge, style)) return {0, 0, c.tolerance};
  const int32_t h = PaintedHalfWidth(c, style.width);
  const bool selected = (edge.line & kStyleSelectedBit) != 0;
  return {LineStyleSortKey(style, selected), h, std::max(c.tolerance, h)};
}

// The gap is the distance to the painted outline, 0 anywhere on the
// stroke. The smallest gap under the tolerance wins; among edges under
// the point (gap 0) the one with the greater key, which is drawn on top.
Edge* PickEdge(const PickContext& c) {
  Edge* picked = nullptr;
  int32_t bestGap = c.tolerance;
  uint32_t bestKey = 0;
  IndexScan scan;
  StartIndexScan(scan, c.map.index, kQuadEdgeItems, &c.searchRect);
  while (Edge* edge = NextEdge(scan)) {
    Rect hull;
    Curve::HullBounds(edge->curve, hull);
    if (!Rect::Overlaps(hull, c.searchRect)) continue;
    const EdgePaint paint = PaintOf(c, *edge);
    Point nearest;
    if (Curve::NearestPoint(edge->curve, c.point, paint.reach, &nearest) == kNoParam) continue;
    const int32_t gap = std::max(Point::Distance(c.point, nearest) - paint.halfWidth, 0);
    if (gap < bestGap || (gap == 0 && paint.key > bestKey)) {
      bestGap = gap;
      bestKey = paint.key;
      picked = edge;
    }
  }
  return picked;
}

// A click near the end of a line also grabs the corner there: within
// twice the tolerance, or the tolerance beyond the painted end.
Vertex* PickEdgeEnd(const PickContext& c, Edge& edge) {
  // Wide: t alone may take most of the 32 bits.
  int64_t limit = 2 * int64_t{c.tolerance};
  LineStyle style;
  if (!c.outlinesOnly && GetEdgeLine(c.map, edge, style)) {
    limit = std::max(limit, int64_t{c.tolerance} + CornerHalfWidth(c, style.width));
  }
  Vertex* picked = nullptr;
  for (HalfEdge& half : edge.half) {
    Vertex* v = half.vertex;
    if (!v || IsSmoothJointOfTwo(*v)) continue;
    const int32_t d = Point::Distance(c.point, v->point);
    if (d < limit) {
      picked = v;
      limit = d;
    }
  }
  return picked;
}

Loop* FilledLoopUnderPoint(const PickContext& c) {
  Loop* loop = FindLoopAtPoint(c.map, c.point);
  return loop && loop->fill ? loop : nullptr;
}

// The filled face on either side of the picked line (half 0's first).
// A side loop that is not outer runs around a hole or a line inside a
// face and carries that face's fill; the fill to select or recolour is
// the face's own outer loop, its parent in the tree: every hole of a
// face then yields the same face, not only the first one built.
Loop* FilledLoopBesideEdge(Edge& edge) {
  Loop* side = edge.half[0].loop;
  if (!side || !side->fill) side = edge.half[1].loop;
  if (!side || !side->fill) return nullptr;
  if (side->flags & kLoopOuter) return side;
  Loop* face = ParentLoop(*side);
  return face && (face->flags & kLoopOuter) ? face : nullptr;
}

}  // namespace

int PickShapeElement(PlanarMap& map, ShapePickQuery& query) {
  query.fillLoop = nullptr;
  query.edge = nullptr;
  query.vertex = nullptr;
  // Loops first: sorting the rings sets the smooth-joint and degree bits
  // the corner tests read, and may split edges, which must not happen
  // under an edge already picked. A map whose loops cannot be built
  // gives no fill: a half-built tree would name a wrong one.
  const bool loopsBuilt = BuildLoops(map) == 0;
  const PickContext c = MakeContext(map, query);
  query.vertex = PickVertex(c);
  query.edge = PickEdge(c);
  if (query.edge && !query.vertex) query.vertex = PickEdgeEnd(c, *query.edge);
  // Outline display shows no fills: only a line leads to one.
  if (!loopsBuilt || (c.outlinesOnly && !query.edge)) return 0;
  query.fillLoop = FilledLoopUnderPoint(c);
  if (!query.fillLoop && query.edge) query.fillLoop = FilledLoopBesideEdge(*query.edge);
  return 0;
}

}  // namespace penmoor
