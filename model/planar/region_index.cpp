/*
 * Keeps region bounds in a quad tree of their own, so a point is first matched to the few faces
 * around it. Bounds are grown edge by edge, then indexed, then queried. Growing them after
 * indexing would leave a region in a cell chosen for its old size.
 */
#include "model/planar/region_index.h"

#include <algorithm>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// Insertion rounds crossings to half twips and merges coincident edges
// whose midpoints lie within 4 twips, so a face's edges move that far
// while its region is in use.
constexpr int32_t kRegionSlack = TwipsToMapUnits(5);

// Holds only while link is the first member of Region.
Region* RegionOfLink(QuadLink* link) { return reinterpret_cast<Region*>(link); }

bool HoldsPoint(const Rect& r, const Point& p) {
  return r.xmin <= p.x && p.x <= r.xmax && r.ymin <= p.y && p.y <= r.ymax;
}

}  // namespace

void IncludeEdgeInRegion(Region& region, const Edge& edge) {
  // Level 0 is the unbounded face; its bounds stay empty and it is never indexed.
  if (region.level == 0) return;
  Rect hull;
  Curve::HullBounds(edge.curve, hull);
  Rect::Inset(-kRegionSlack, hull);
  Rect::Union(region.bounds, hull, region.bounds);
}

void IndexBoundedRegions(PlanarMap& map) {
  FreeRegionIndex(map);
  if (!map.index.root || InitQuadTree(map.regionIndex, map.index.root->rect, kQuadMaxLevel) != 0) {
    return;
  }
  for (Region* region = map.firstRegion; region; region = region->next) {
    if (region->level == 0 || Rect::IsEmpty(region->bounds)) continue;
    LinkIntoCell(*FindCell(map.regionIndex, region->bounds, true), kQuadEdgeItems, region->link);
  }
}

void FreeRegionIndex(PlanarMap& map) {
  if (map.regionIndex.root) FreeQuadTree(map.regionIndex);
}

int32_t MarkRegionsAround(PlanarMap& map, const Point& p, int32_t stamp) {
  int32_t right = INT32_MIN;
  if (!map.regionIndex.root) return right;
  Rect at;
  Rect::FromPoint(p, at);
  IndexScan scan;
  StartIndexScan(scan, map.regionIndex, kQuadEdgeItems, &at);
  while (QuadLink* link = NextIndexItem(scan)) {
    Region* region = RegionOfLink(link);
    if (!HoldsPoint(region->bounds, p)) continue;
    // Marks are not cleared between calls, so each call needs a stamp not used before.
    region->nearPoint = stamp;
    // Bounds ending at x 500 and 900 give 900, so a ray ending there spans both faces.
    right = std::max(right, region->bounds.xmax);
  }
  return right;
}

}  // namespace penmoor
