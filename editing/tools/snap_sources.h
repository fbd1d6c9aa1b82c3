// The sources of snap candidates beyond a single map: the document grid,
// the objects of the edited group, the line through the dragged vertex's
// neighbours, and the earlier points of a path being drawn.
#pragma once

#include <cstdint>

#include "editing/tools/snap_query.h"
#include "editing/tools/snap_view.h"
#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/planar/planar_map.h"

namespace penmoor {

class CPicObj;

// Aligns with the nearest grid line of each snapping axis within the
// Assistant's grid reach.
void SnapToGrid(SnapQuery& q, SnapView& view);
// A shape's map (its own selection does not matter), or the nine box
// points of any other object.
void SnapToObject(SnapQuery& q, const CPicObj& object);
// The grid, the edited group's children front to back, then its own map.
void SnapToView(SnapQuery& q, SnapView& view);
// The line joining the far points of each pair of consecutive edges at
// the vertex, whose map is placed by placement (null = identity).
void SnapToNeighbourLine(SnapQuery& q, const Vertex& vertex, const Matrix* placement);
// The on-curve entries below count other than index itself: its
// immediate on-curve neighbours align, the others are snap points.
void SnapToOwnPoints(SnapQuery& q, const Path& path, uint16_t index, uint16_t count);

}  // namespace penmoor
