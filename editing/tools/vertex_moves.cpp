/*
 * Moves planar-map vertices together with the edge ends that meet there, logging and flagging each
 * edge before its curve changes. SmoothJointRatio and RecentreSmoothJoint work as a pair: a caller
 * takes the ratio while the joint still lies between its controls, moves the controls, then passes
 * the ratio back to put the joint on the new line between them.
 */
#include "editing/tools/vertex_moves.h"

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"

namespace penmoor {

namespace {

// The two curved edges of a smooth joint; false for any other vertex.
bool SmoothCurves(const Vertex& vertex, Edge*& first, Edge*& second) {
  if (!IsSmoothJointOfTwo(vertex)) return false;
  first = EdgeOf(vertex.firstHalf);
  second = EdgeOf(vertex.firstHalf->next);
  // One straight edge is enough to rule the joint out, though both pointers are already set by
  // then.
  return !first->curve.isLine && !second->curve.isLine;
}

}  // namespace

bool IsSmoothJointOfTwo(const Vertex& vertex) {
  const int degree = (vertex.flags & kVertexDegreeMask) >> kVertexDegreeShift;
  return (vertex.flags & kVertexSmoothJoint) != 0 && degree == 2 && vertex.firstHalf != nullptr &&
         vertex.firstHalf->next != nullptr;
}

int MoveVertex(PlanarMap& map, Vertex& vertex, const Point& point) {
  // The index keeps the vertex at its old point until re-insertion frees it.
  NoteVertexChange(map, vertex);
  vertex.point = point;
  for (HalfEdge* h = vertex.firstHalf; h != nullptr; h = h->next) {
    Edge& edge = *EdgeOf(h);
    // Logged before the curve is written, so undo gets the old shape. On failure the vertex and
    // the edges visited earlier have already moved.
    if (TouchEdge(map, edge) != 0) return -1;
    map.flags |= kMapAwaitsReinsertion;
    edge.flags |= kEdgeAwaitsReinsertion;
    Curve& c = edge.curve;
    ((h->flags & kHalfEdgeIsSecond) != 0 ? c.end : c.start) = point;
    // A line is rebuilt from its new ends; a curve keeps its control point and so changes shape.
    if (c.isLine) Curve::SetLine(c.start, c.end, c);
  }
  return 0;
}

int RecentreSmoothJoint(PlanarMap& map, Vertex& vertex, int32_t t) {
  Edge* first = nullptr;
  Edge* second = nullptr;
  if (!SmoothCurves(vertex, first, second)) return 0;
  Point centre;
  Point::Lerp(first->curve.control, second->curve.control, t, centre);
  return MoveVertex(map, vertex, centre);
}

int32_t SmoothJointRatio(const Vertex& vertex) {
  Edge* first = nullptr;
  Edge* second = nullptr;
  if (!SmoothCurves(vertex, first, second)) return kFixedHalf;
  const int64_t toFirst = Point::Distance(vertex.point, first->curve.control);
  const int64_t toSecond = Point::Distance(vertex.point, second->curve.control);
  // Both controls lie on the vertex, so there is no ratio to take and the division below would be
  // by zero.
  if (toFirst + toSecond == 0) return kFixedHalf;
  // With 100 units to the first control and 300 to the second this gives 300 / 400, or 49152 in
  // 16.16: three quarters of the way from the second toward the first. The 64-bit distances leave
  // room for the shift.
  return static_cast<int32_t>((toSecond << kFixedFracBits) / (toFirst + toSecond));
}

}  // namespace penmoor
