// Drawing a planar map through a renderer: faces filled region by region
// (or, with a scan converter, as chains of edges between two faces), and
// edges stroked as chains of one line each.
#pragma once

#include <cstdint>

#include "model/planar/planar_map.h"
#include "render/renderer/renderer.h"

namespace penmoor {

// Every visible line of the map, chained and sorted thin under thick and
// selected on top; in outline mode every edge as a thin outline.
void StrokeShapeEdges(PlanarMap& map, CRenderer& renderer);
// The half-edge that carries h's line on beyond h's end vertex: the one
// other half-edge there with the same line index. None at a fork, at a
// dead end, and with smoothOnly at a corner.
HalfEdge* FindContinuingEdge(HalfEdge* h, bool smoothOnly);
// Fills the visible faces one by one through FillRegion.
void FillShapeRegions(PlanarMap& map, CRenderer& renderer);
void FillLoopTree(Loop* first, CRenderer& renderer);
// Whether the loop and its holes flatten to more than limit points, a
// straight edge counting 1 and a curve curveWeight.
bool RegionPointsExceed(Loop& loop, int32_t limit, int32_t curveWeight);
// Fills a region too large for a device's polygon calls as horizontal
// bands, 2 to 10 of them by its size.
void FillRegionInBands(CRenderer& renderer, Loop& loop, const FillStyle& fill);

}  // namespace penmoor
