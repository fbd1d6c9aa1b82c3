// Lasso selection: the lasso's outline cuts the map's fills, and every
// line and area inside it becomes selected.
//
//   +---------------+            The lasso's edges go in with their
//   |   fill  .-----+----.       inside sides marked 0x8000 (selected,
//   |         | sel |    |       no fill). Where one runs through a
//   |         '-----+----'       fill it stays and takes that fill on
//   +---------------+            both sides, selected on the inside;
//                                over paper it goes again.
//
// Old edges (and their pieces) are told apart from the lasso's by their
// regions: only edges that were in the map when regions were assigned
// have one.
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

namespace {

// Inside sides of the lasso: selected, without a fill of their own.
constexpr uint16_t kLassoInside = kStyleSelectedBit;

// The lasso as a closed outline: the chord back to its start is part of
// it, as containment reads it.
int ClosedLasso(const Path& path, Path& closed) {
  if (Path::Copy(path, closed) != 0) return -1;
  const Point first = {path.entries[0].x, path.entries[0].y};
  return Path::AppendPoint(closed, first);
}

// The temporary map holding the lasso's edges, inside sides marked.
int BuildLassoMap(const Path& lasso, const Rect& bounds, PlanarMap& temp) {
  if (InitPlanarMap(temp, &bounds) != 0) return -1;
  temp.index.targetDepth = kTemporaryIndexDepth;
  if (AddPathEdges(temp, lasso, 0, 0, 0) != 0) return -1;
  return FillMapInterior(temp, kLassoInside, false);
}

// An old edge inside the lasso: its line and its filled sides selected.
int SelectOldEdge(PlanarMap& map, Edge& edge) {
  if (SetEdgeLineSelected(map, edge, true) != 0) return -1;
  for (HalfEdge& half : edge.half) {
    if (!HasStyle(half.fill) || (half.fill & kStyleSelectedBit)) continue;
    if (TouchEdge(map, edge) != 0) return -1;
    SetHalfEdgeFill(half, half.fill | kStyleSelectedBit);
  }
  return 0;
}

// A lasso edge: it divides the fill it runs through, or it goes. One with
// the same mark on both sides (where the lasso doubles back on itself)
// divides nothing.
int SettleLassoEdge(PlanarMap& map, Edge& edge, const Point& middle) {
  const bool dividesLasso = (edge.half[0].fill ^ edge.half[1].fill) & kStyleSelectedBit;
  const Region* region = dividesLasso ? FindRegionAtPoint(map, middle) : nullptr;
  if (!region || !HasStyle(region->fill)) return DeleteEdge(map, edge);
  if (TouchEdge(map, edge) != 0) return -1;
  const uint16_t fill = region->fill & kStyleIndexMask;
  for (HalfEdge& half : edge.half) {
    SetHalfEdgeFill(half, static_cast<uint16_t>(fill | (half.fill & kStyleSelectedBit)));
  }
  return 0;
}

int SettleEdgesInLasso(PlanarMap& map, const Path& lasso, const Rect& bounds) {
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &bounds);
  // The scan runs one item ahead, so the edge it returned may be deleted.
  while (Edge* edge = NextEdge(scan)) {
    Rect edgeBounds;
    Curve::Bounds(edge->curve, edgeBounds);
    if (!Rect::Overlaps(edgeBounds, bounds)) continue;
    Point middle;
    Curve::PointAt(edge->curve, kFixedHalf, middle);
    int result = 0;
    if (edge->half[0].region) {
      Point middleTwips;
      Point::Shift(middle, -kMapFracBits, middleTwips);
      if (Path::ContainsPoint(lasso, middleTwips)) result = SelectOldEdge(map, *edge);
    } else {
      result = SettleLassoEdge(map, *edge, middle);
    }
    if (result != 0) return -1;
  }
  return 0;
}

}  // namespace

int LassoSelect(PlanarMap& map, const Path& path) {
  if (path.count < 2) return 0;
  Path lasso;
  if (ClosedLasso(path, lasso) != 0) return -1;
  Rect bounds;
  Path::GetBounds(lasso, bounds);
  Rect::Shift(bounds, kMapFracBits, bounds);
  PlanarMap temp;  // its destructor frees it on every path out
  if (BuildLassoMap(lasso, bounds, temp) != 0) return -1;
  int result = AssignRegions(map);
  if (result == 0) result = InsertEdgeCopies(temp, map, 0, 0);
  if (result == 0) result = BuildLoops(map);
  if (result == 0) result = SettleEdgesInLasso(map, lasso, bounds);
  FreeRegions(map);
  return result;
}

}  // namespace penmoor
