// Merging a temporary map (a stroke, a pasted group, a brush dab) into a
// drawing's map: the source's edges go in with splitting, then the lines
// and fills on both sides of every edge near the source are settled by
// the mode bits.
//
//   target edge X under a filled source face:   X takes the source fill
//                                               (bit 1: on both sides,
//                                               else on its empty ones)
//                                               and loses its line (bit 0)
//   new edge N inside a filled target face:     N takes the target fill
//                                               (bit 1: on its empty sides
//                                               only, else on both) and
//                                               loses its line (no bit 0)
//
// Regions record the target's faces as they were before the merge, so a
// new edge finds the face it was drawn in even after the faces split.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/area_set.h"
#include "model/planar/edges.h"
#include "model/planar/loop_crossing_bands.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

// Target edges up to 5 twips outside the source's bounds are settled too:
// insertion rounds crossings to half twips and merges coincident edges
// whose midpoints lie within 4 twips, so changed edges reach that far.
constexpr int32_t kMergeReach = 1280;
// Sources of up to this many edges reach around each edge: a stroke
// across a dense drawing then looks at the faces along it, not at every
// face within its bounds.
constexpr uint32_t kMostReachTiles = 4096;
// ... while the areas around the edges add up to less than this share of
// the source's bounds.
constexpr double kMostCoveredShare = 0.25;
// ... and while the target's bounds would hold more than this many of its
// edges (at its mean density) for each source edge.
constexpr double kTargetEdgesPerTile = 4;

// Every edge of source copied into target's terms and handed to put,
// which takes the copy (it links or inserts it).
template <class Put>
int PutEdgeCopies(const PlanarMap& source, PlanarMap& target, Put put) {
  IndexScan scan;
  StartIndexScan(scan, source.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    Edge* copy = nullptr;
    if (NewEdge(edge->curve, copy) != 0) return -1;
    CopyEdgeStylesAcross(source, *edge, target, *copy);
    if (put(*copy) != 0) return -1;
  }
  return 0;
}

// Whether some face of the source has a fill: without one, no old edge
// lies under a filled source face and none need be looked up.
bool HasFilledLoop(PlanarMap& source) {
  LoopWalk walk;
  if (StartLoopWalk(walk, source) != 0) return true;  // unknown: look every edge up
  while (Loop* loop = NextLoop(walk)) {
    if (HasStyle(loop->fill)) return true;
  }
  return walk.outOfMemory;
}

// Step 4 for one target edge x; stamp marks the copies of the source.
// Only edges near the source's own edges can be new.
int SettleEdge(PlanarMap& source, PlanarMap& target, Edge& x, int32_t stamp, int mode,
               bool sourceFilled, bool nearSource) {
  const bool linesOnTop = mode & kMergeSourceLinesOnTop;
  const bool fillsOnTop = mode & kMergeSourceFillsOnTop;
  Point middle;
  Curve::PointAt(x.curve, kFixedHalf, middle);
  if (sourceFilled && x.half[0].visit != stamp) {  // an old edge (or a piece of one) under the source
    const Loop* loop = FindLoopAtPoint(source, middle);
    if (loop && HasStyle(loop->fill) &&
        SetEdgeSideFills(target, x, fillsOnTop, linesOnTop,
                         RemapFillStyle(source, loop->fill, target)) != 0) {
      return -1;
    }
  }
  if (nearSource && !x.half[0].region) {  // a new edge (or a piece of one) in an old face
    const Region* region = FindRegionAtPoint(target, middle);
    if (region && HasStyle(region->fill) &&
        SetEdgeSideFills(target, x, !fillsOnTop, !linesOnTop, region->fill) != 0) {
      return -1;
    }
  }
  return 0;
}

// A filled source settles every old edge under it; an unfilled one only
// the new edges, which lie near its own edges.
int SettleEdgesNear(PlanarMap& source, PlanarMap& target, const Rect& area, const AreaSet& near,
                    int32_t stamp, int mode) {
  if (!HasFilledLoop(source)) {
    std::vector<Edge*> fresh;
    for (const Rect& tile : near.Areas()) {
      IndexScan scan;
      StartIndexScan(scan, target.index, kQuadEdgeItems, &tile);
      while (Edge* x = NextEdgeNear(scan, target)) {
        Rect bounds;
        Curve::Bounds(x->curve, bounds);
        if (!x->half[0].region && Rect::Overlaps(bounds, tile)) fresh.push_back(x);
      }
    }
    std::sort(fresh.begin(), fresh.end());
    fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());
    for (Edge* x : fresh) {
      if (SettleEdge(source, target, *x, stamp, mode, false, true) != 0) return -1;
    }
    return 0;
  }
  // Every old edge there asks which source face holds it: the source's
  // long outlines (an ink stroke's) answer by bands, not by walking.
  CrossingBandScope bands;
  IndexScan scan;
  StartIndexScan(scan, target.index, kQuadEdgeItems, &area);
  while (Edge* x = NextEdgeNear(scan, target)) {
    Rect bounds;
    Curve::Bounds(x->curve, bounds);
    if (!Rect::Overlaps(bounds, area)) continue;
    if (SettleEdge(source, target, *x, stamp, mode, true, near.Overlaps(bounds)) != 0) return -1;
  }
  return 0;
}

double RectArea(const Rect& r) {
  return (static_cast<double>(r.xmax) - r.xmin) * (static_cast<double>(r.ymax) - r.ymin);
}

// Where the merge reaches: around each source edge, or its whole bounds
// for a source whose edges cover much of them (a pasted dense group) or
// are more than walking them one by one pays for.
AreaSet MergeReach(PlanarMap& source, const PlanarMap& target, const Rect& area) {
  // Each area costs a walk of the target: many of them pay only where the
  // target is dense enough that its bounds would hold more edges.
  const double targetEdgesThere =
      target.edgeCount * RectArea(area) / std::max(1.0, RectArea(target.index.root->rect));
  if (source.edgeCount > kMostReachTiles || source.edgeCount * kTargetEdgesPerTile > targetEdgesThere) {
    return AreaSet({area});
  }
  std::vector<Rect> tiles;
  tiles.reserve(source.edgeCount);
  double covered = 0;
  IndexScan scan;
  StartIndexScan(scan, source.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    Rect bounds;
    Curve::Bounds(edge->curve, bounds);
    Rect::Inset(-kMergeReach, bounds);
    tiles.push_back(bounds);
    covered += RectArea(bounds);
  }
  if (covered >= kMostCoveredShare * RectArea(area)) return AreaSet({area});
  return AreaSet(std::move(tiles));
}

}  // namespace

int InsertEdgeCopies(const PlanarMap& source, PlanarMap& target, int32_t stamp, int flags) {
  return PutEdgeCopies(source, target,
                       [&](Edge& copy) { return InsertEdge(target, copy, stamp, flags); });
}

int MergePlanarMap(PlanarMap& source, PlanarMap& target, int mode) {
  // Nothing to split or settle against: the source goes in as it is.
  if (target.edgeCount == 0) {
    return PutEdgeCopies(source, target, [&](Edge& copy) { return LinkEdge(target, copy); });
  }
  Rect area;
  GetMapBounds(source, false, &area, nullptr);
  if (Rect::IsEmpty(area)) return 0;
  Rect::Inset(-kMergeReach, area);
  // Settling looks up source faces; build them before the target changes.
  if (BuildLoops(source) != 0) return -1;
  const int32_t stamp = NextVisitStamp();
  // Only faces reaching near the source are looked up, and only there the
  // map changes.
  std::vector<HalfEdge*> far;
  const AreaSet near = MergeReach(source, target, area);
  int result = AssignRegionsNear(target, near, far);
  if (result == 0) result = InsertEdgeCopies(source, target, stamp, mode);
  if (result == 0) result = SettleEdgesNear(source, target, area, near, stamp, mode);
  FreeRegionsNear(target, near, far);
  return result;
}

int SetEdgeSideFills(PlanarMap& map, Edge& edge, bool overwrite, bool removeLine, uint16_t fill) {
  if (!HasStyle(fill)) return 0;
  if (removeLine && HasStyle(edge.line)) {
    if (TouchEdge(map, edge) != 0) return -1;
    edge.line = 0;
  }
  for (HalfEdge& half : edge.half) {
    if (half.fill == fill || (!overwrite && HasStyle(half.fill))) continue;
    if (TouchEdge(map, edge) != 0) return -1;
    SetHalfEdgeFill(half, fill);
  }
  return 0;
}

}  // namespace penmoor
