// Outline mode: every edge of a shape drawn as a thin line, chained
// along the face boundaries.
#pragma once

#include "model/planar/planar_map.h"
#include "render/renderer/renderer.h"

namespace penmoor {

void StrokeOutlines(PlanarMap& map, CRenderer& renderer);

}  // namespace penmoor
