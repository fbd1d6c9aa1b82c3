// The bounded regions of a merge or lasso held by their bounds, so a
// point is located among the faces around it rather than by a ray across
// the whole map.
#pragma once

#include <cstdint>

#include "model/geometry/point.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Grows a bounded region's bounds by the hull of an edge of its face.
void IncludeEdgeInRegion(Region& region, const Edge& edge);
// Indexes every bounded region of the map once its bounds are complete;
// a region whose cell could not be made sits in a larger one, and a map
// whose index root could not be made is left without one.
void IndexBoundedRegions(PlanarMap& map);
void FreeRegionIndex(PlanarMap& map);
// Marks with stamp (in nearPoint) the indexed regions whose bounds hold
// p and returns the right end of the widest of them, or INT32_MIN when
// no bounds hold p or nothing is indexed.
int32_t MarkRegionsAround(PlanarMap& map, const Point& p, int32_t stamp);

}  // namespace penmoor
