#include "editing/tools/snap_sources.h"

#include <algorithm>
#include <cstdint>

#include "editing/tools/snap_assistant.h"
#include "editing/tools/snap_map.h"
#include "editing/tools/snap_placement.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/units.h"
#include "model/objects/pic_obj.h"
#include "model/objects/pic_shape.h"
#include "model/planar/edges.h"

namespace penmoor {
namespace {

// A point on the line between two neighbours is only sought well away
// from both: near one of them, the neighbour itself is what the user aims
// at.
constexpr int32_t kNeighbourLineReachDivisor = 4;

int32_t GridReach(int32_t gridFactor, const SnapView& view) {
  return static_cast<int32_t>(
      std::min<int64_t>(int64_t{gridFactor} * view.UnitsPerHundredth(), INT32_MAX));
}

// An edge as seen from the vertex it leaves: its other end, or its
// control point when it is curved (the direction in which it leaves).
struct Neighbour {
  Point far;
  bool straight;
};

Neighbour NeighbourAlong(const HalfEdge& half, const Matrix* placement) {
  Curve c;
  GetHalfEdgeCurve(half, c);
  return {PlacedPoint(c.isLine ? c.end : c.control, placement), c.isLine != 0};
}

void OfferNeighbourLine(SnapQuery& q, const Neighbour& n0, const Neighbour& n1) {
  const Point& a = n0.far;
  const Point& b = n1.far;
  int32_t limit = q.bestPriority == kSnapNeighbourLine ? q.bestDistance : q.tolerance;
  limit = std::min({limit, Point::Distance(q.query, a) / kNeighbourLineReachDivisor,
                    Point::Distance(q.query, b) / kNeighbourLineReachDivisor});
  Point foot;
  if (Point::DistanceToSegment(a, b, q.query, &foot) >= limit) return;
  Curve line;
  Curve::SetLine(a, b, line);
  OfferGuideCrossings(q, kSnapNeighbourGuideCrossing, line);
  OfferSnapPoint(q, kSnapNeighbourLine, foot);
  if (n0.straight && n1.straight) {
    Point middle;
    Point::Lerp(a, b, kFixedHalf, middle);
    OfferSnapPoint(q, kSnapNeighbourMidpoint, middle);
  }
}

// The on-curve entry before (step -1) or after (step 1) index; -1 when
// there is none.
int NeighbourOnCurve(const Path& path, int index, int step) {
  for (int j = index + step; j >= 0 && j < path.count; j += step) {
    if (!path.entries[j].isControl) return j;
  }
  return -1;
}

}  // namespace

void SnapToGrid(SnapQuery& q, SnapView& view) {
  const int32_t gridFactor = CurrentSnapAssistant().gridFactor;
  const CTabloDoc& doc = view.Document();
  const bool snapsX = (doc.gridFlags & kGridVertical) != 0;
  const bool snapsY = (doc.gridFlags & kGridHorizontal) != 0;
  if (gridFactor == 0 || (!snapsX && !snapsY)) return;
  Point grid = q.query;
  doc.SnapToGrid(grid);
  const int32_t reach = GridReach(gridFactor, view);
  if (snapsX && AlignAxis(q, SnapAxis::kX, kSnapGrid, AxisDistance(grid.x, q.query.x), grid.x,
                          reach))
    OfferSnapPoint(q, kSnapAlignmentPoint, q.alignment);
  if (snapsY && AlignAxis(q, SnapAxis::kY, kSnapGrid, AxisDistance(grid.y, q.query.y), grid.y,
                          reach))
    OfferSnapPoint(q, kSnapAlignmentPoint, q.alignment);
}

void SnapToObject(SnapQuery& q, const CPicObj& object) {
  if (object.IsKindOf(CPicShape::kClass)) {
    // Whether the shape is selected was decided for the whole shape; the
    // selection inside its map is not what is being moved.
    const auto& shape = static_cast<const CPicShape&>(object);
    const int32_t skipSelected = q.skipSelected;
    const int32_t onlySelected = q.onlySelected;
    q.skipSelected = q.onlySelected = 0;
    Matrix storage;
    SnapToPlanarMap(q, shape.map, PlacementOf(shape, storage));
    q.skipSelected = skipSelected;
    q.onlySelected = onlySelected;
    return;
  }
  Rect bounds;
  Rect::SetEmpty(bounds);
  object.GetBounds(bounds, true);
  OfferRectSnapPoints(q, kSnapVertex, bounds);
}

void SnapToView(SnapQuery& q, SnapView& view) {
  SnapToGrid(q, view);
  CPicShape& group = view.EditedGroup();
  for (const CPicObj* child = group.frontmost; child != nullptr; child = child->back) {
    if (!SelectionExcludes(q, (child->flags & kObjSelected) != 0)) SnapToObject(q, *child);
  }
  Matrix storage;
  SnapToPlanarMap(q, group.map, PlacementOf(group, storage));
}

void SnapToNeighbourLine(SnapQuery& q, const Vertex& vertex, const Matrix* placement) {
  if (q.bestPriority < kSnapNeighbourLine) return;
  const HalfEdge* first = vertex.firstHalf;
  if (first == nullptr || first->next == nullptr) return;
  for (const HalfEdge* h = first; h != nullptr; h = h->next) {
    // Two edges make one pair: the wrap from the second back to the
    // first would repeat it.
    if (h->next == nullptr && h == first->next) break;
    const HalfEdge& other = h->next != nullptr ? *h->next : *first;
    OfferNeighbourLine(q, NeighbourAlong(*h, placement), NeighbourAlong(other, placement));
  }
}

void SnapToOwnPoints(SnapQuery& q, const Path& path, uint16_t index, uint16_t count) {
  const int previous = NeighbourOnCurve(path, index, -1);
  const int next = NeighbourOnCurve(path, index, 1);
  const int end = std::min(count, path.count);
  for (int j = 0; j < end; ++j) {
    const PathEntry& e = path.entries[j];
    if (e.isControl || j == index) continue;
    const Point p{e.x, e.y};
    if (j == previous || j == next)
      OfferAlignment(q, kSnapNeighbourAlignment, p);
    else
      OfferSnapPoint(q, kSnapVertex, p);
  }
}

}  // namespace penmoor
