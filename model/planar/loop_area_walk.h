// A pre-order walk of only the loops whose bounds meet an area. A loop
// lies inside its parent, so a subtree whose root misses the area is
// skipped whole; the loops met come in the order a walk of the whole
// tree meets them.
#pragma once

#include <functional>

#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Builds loops first; visit gets each loop and its parent (null for a
// top-level loop). 0, or -1 when the loops could not be built or memory
// ran out (the walk then ended early).
int WalkLoopsOverlapping(PlanarMap& map, const Rect& area,
                         const std::function<void(Loop& loop, Loop* parent)>& visit);

}  // namespace penmoor
