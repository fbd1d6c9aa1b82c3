// The fills of a shape as the scan converter takes them: each run of
// edges between the same two faces is one two-sided chain that names the
// fill on either side.
#pragma once

#include "model/planar/planar_map.h"
#include "render/renderer/renderer.h"

namespace penmoor {

// The map area whose faces the chains fill: the drawing clip and the
// margin that faces' antialiased outlines reach into it from.
Rect FillChainArea(const CRenderer& renderer, const PlanarMap& map);
// Marks the loops of the visible faces whose fills the chains must draw,
// walking only the loops that reach the view. Faces with special fills
// are drawn here and left unmarked. False when the loops could not be
// built or walked. filled gets the bounds of the faces whose fills the
// chains draw.
bool MarkVisibleLoops(CRenderer& renderer, PlanarMap& map);
bool MarkVisibleLoops(CRenderer& renderer, PlanarMap& map, Rect& filled);
// Whether the last MarkVisibleLoops marked loop: a hole the walk did not
// reach lies clear of the view and goes with the face around it.
bool IsMarkedForPaint(const PlanarMap& map, const Loop* loop);
// One chain per run of edges between the same two loops, one of them
// filled by the chains (within filled).
void SendFillChains(CRenderer& renderer, PlanarMap& map, const Rect& filled);

}  // namespace penmoor
