// The fills of a shape as the scan converter takes them: each run of
// edges between the same two faces is one two-sided chain that names the
// fill on either side.
#pragma once

#include "model/planar/planar_map.h"
#include "render/renderer/renderer.h"

namespace penmoor {

// Sets each loop's render mark: non-zero for a visible face whose fill
// the chains must draw. Faces with special fills are drawn here and
// unmarked. False when the loops could not be built or walked. filled
// gets the bounds of the faces whose fills the chains draw.
bool MarkVisibleLoops(CRenderer& renderer, PlanarMap& map);
bool MarkVisibleLoops(CRenderer& renderer, PlanarMap& map, Rect& filled);
// One chain per run of edges between the same two loops, one of them
// filled by the chains (within filled).
void SendFillChains(CRenderer& renderer, PlanarMap& map, const Rect& filled);

}  // namespace penmoor
