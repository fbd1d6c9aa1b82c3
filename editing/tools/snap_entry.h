// Snapping as the tools use it: one point (placed, or a vertex being
// dragged), every point of a drawn path, the corners of a recognised
// rectangle, and whether snapping acts at all.
#pragma once

#include <cstdint>

#include "editing/tools/snap_view.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// The Snap switch, inverted while Shift is held.
bool IsSnapActive();
// dragged (null when none) is never a target; its neighbours guide the
// snap. True when something was in reach: point is then the snap point,
// else unchanged.
bool SnapPoint(const Vertex* dragged, Point& point, SnapView& view, int32_t tolerance);
// Snaps each on-curve entry in order, to the view and to the entries
// before it; control entries stay.
void SnapPolyline(Path& path, SnapView& view, int32_t tolerance);
// Snaps the corners; each side follows the better snapped of its two
// corners. A rect drawn nearly square is squared again by moving sides
// that snapped to nothing.
void SnapRectangle(Rect& rect, SnapView& view, int32_t tolerance);
// Sides differing by less than tolerance are evened out about the centre;
// true when that was done.
bool SquareRectangle(Rect& rect, int32_t tolerance);

}  // namespace penmoor
