// Regions: one record per face while a merge or a lasso selection runs,
// linked from every half-edge bounding the face, and point location by
// ray crossings over those links.
#include <cstdint>
#include <new>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/planar/area_set.h"
#include "model/planar/loop_child_index.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "model/planar/region_index.h"

namespace penmoor {

namespace {

// The location ray runs to the end of the int32 range, past every map x
// (up to 0x3FFFFFFF) and every index root however far it grew.
constexpr int32_t kRayEndX = INT32_MAX;

void SetLoopRegion(const Loop& loop, Region* region) {
  HalfEdge* h = loop.firstHalf;
  do {
    h->region = region;
    IncludeEdgeInRegion(*region, *EdgeOf(h));
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
}

// As SetLoopRegion, listing the halves whose edges lie clear of the areas.
void SetLoopRegionNear(const Loop& loop, Region* region, const AreaSet& near,
                       std::vector<HalfEdge*>& far) {
  HalfEdge* h = loop.firstHalf;
  do {
    h->region = region;
    IncludeEdgeInRegion(*region, *EdgeOf(h));
    Rect bounds;
    Curve::Bounds(EdgeOf(h)->curve, bounds);
    if (!near.Overlaps(bounds)) far.push_back(h);
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
}

struct PendingLoops {
  Loop* parent;
  Region* region;  // of the parent's face
};

// Counts start at 0 on a region's first encounter in this location; the
// regions met are chained through their candidate links, last met first.
// Only the parity of a count matters, so a wrapping int16 does no harm.
void AddCrossings(Region* region, int32_t crossings, int32_t stamp, Region*& candidates) {
  if (!region) return;
  if (region->visit != stamp) {
    region->visit = stamp;
    region->crossings = 0;
    region->candidate = candidates;
    candidates = region;
  }
  region->crossings = static_cast<int16_t>(region->crossings + crossings);
}

// The deepest face the ray from p to rayEnd crosses an odd number of
// times, among equals the one met last; near, when not 0, limits the
// faces counted to those marked with it.
Region* LocateAlongRay(PlanarMap& map, const Point& p, int32_t rayEnd, int32_t near) {
  const Rect ray = {p.x, rayEnd, p.y, p.y};
  const int32_t stamp = NextVisitStamp();
  Region* candidates = nullptr;
  const auto counted = [near](Region* r) { return r && (near == 0 || r->nearPoint == near) ? r : nullptr; };
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &ray);
  while (Edge* edge = NextEdgeNear(scan, map)) {
    // Regions assigned near an area leave far edges with one side only.
    if (!edge->half[0].region && !edge->half[1].region) continue;
    Rect hull;
    Curve::HullBounds(edge->curve, hull);
    if (!Rect::Overlaps(hull, ray)) continue;
    const int32_t crossings = Curve::CountCrossings(edge->curve, p, 0);
    AddCrossings(counted(edge->half[0].region), crossings, stamp, candidates);
    AddCrossings(counted(edge->half[1].region), crossings, stamp, candidates);
  }
  // An odd count means inside; the deepest such face wins, and among
  // equals the one met last (first in the chain).
  Region* found = nullptr;
  for (Region* r = candidates; r; r = r->candidate) {
    if ((r->crossings & 1) && (!found || r->level > found->level)) found = r;
  }
  return found;
}

void FreeRegionRecords(PlanarMap& map) {
  FreeRegionIndex(map);
  while (Region* region = map.firstRegion) {
    map.firstRegion = region->next;
    FreeRegionRecord(region);
  }
}

}  // namespace

int NewRegion(PlanarMap& map, int16_t level, uint16_t fill, Region*& region) {
  region = AllocRegion();
  if (!region) return -1;
  *region = Region{};
  region->level = level;
  region->fill = fill;
  Rect::SetEmpty(region->bounds);
  region->next = map.firstRegion;
  map.firstRegion = region;
  return 0;
}

int AssignRegions(PlanarMap& map) {
  Region* unbounded = nullptr;
  if (NewRegion(map, 0, 0, unbounded) != 0) return -1;
  LoopWalk walk;
  if (StartLoopWalk(walk, map) != 0) return -1;
  while (Loop* loop = NextLoop(walk)) {
    Region* region = unbounded;
    if (loop->flags & kLoopOuter) {
      if (NewRegion(map, 1, loop->fill, region) != 0) return -1;
    } else if (walk.parent) {
      region = walk.parent->firstHalf->region;  // a hole or a line of the parent's face
    }
    SetLoopRegion(*loop, region);
  }
  if (walk.outOfMemory) return -1;
  IndexBoundedRegions(map);  // without the index, points are located along the whole ray
  return 0;
}

int AssignRegionsNear(PlanarMap& map, const AreaSet& near, std::vector<HalfEdge*>& far) {
  try {
    Region* unbounded = nullptr;
    if (NewRegion(map, 0, 0, unbounded) != 0 || BuildLoops(map) != 0) return -1;
    // A loop reaching an area lies inside parents that reach it too, so
    // each walk goes down only where the children's bounds meet its area.
    // A face an earlier area reached keeps its region; its children are
    // still looked at.
    std::vector<PendingLoops> pending;
    std::vector<Loop*> children;
    for (const Rect& area : near.Areas()) {
      pending.assign(1, {&map.loopRoot, unbounded});
      while (!pending.empty()) {
        const PendingLoops at = pending.back();
        pending.pop_back();
        FindChildrenOverlapping(*at.parent, area, children);
        for (Loop* loop : children) {
          Region* region = loop->firstHalf->region;
          if (!region) {
            region = at.region;
            if ((loop->flags & kLoopOuter) && NewRegion(map, 1, loop->fill, region) != 0) return -1;
            SetLoopRegionNear(*loop, region, near, far);
          }
          if (loop->firstChild) pending.push_back({loop, region});
        }
      }
    }
    IndexBoundedRegions(map);  // without the index, points are located along the whole ray
    return 0;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

void FreeRegionsNear(PlanarMap& map, const AreaSet& near, const std::vector<HalfEdge*>& far) {
  FreeRegionRecords(map);
  for (HalfEdge* h : far) h->region = nullptr;
  for (const Rect& area : near.Areas()) {
    IndexScan scan;
    StartIndexScan(scan, map.index, kQuadEdgeItems, &area);
    while (Edge* edge = NextEdge(scan)) {
      edge->half[0].region = nullptr;
      edge->half[1].region = nullptr;
    }
  }
}

void FreeRegions(PlanarMap& map) {
  FreeRegionRecords(map);
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    edge->half[0].region = nullptr;
    edge->half[1].region = nullptr;
  }
}

Region* FindRegionAtPoint(PlanarMap& map, const Point& p) {
  // A bounded face holding p has its edges within its bounds, so the ray
  // need not pass them, and one whose bounds miss p crosses it an even
  // number of times; the unbounded face needs the whole ray.
  const int32_t near = NextVisitStamp();
  const int32_t right = MarkRegionsAround(map, p, near);
  if (right != INT32_MIN) {
    if (Region* found = LocateAlongRay(map, p, right, near)) return found;
  }
  return LocateAlongRay(map, p, kRayEndX, 0);
}

}  // namespace penmoor
