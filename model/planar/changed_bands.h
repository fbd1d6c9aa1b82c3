// The pieces a closed edit repaints: a band along its changed edges rather
// than the box around them.
#pragma once

#include <vector>

#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"
#include "model/planar/rect_pieces.h"

namespace penmoor {

// Cuts the painted boxes of the edit's changed edges (map units, old and
// new; the edges still in the map carry kEdgeChanged) into pieces. The
// box around them is cut into horizontal bands; in each band the boxes
// meeting it join into runs, and two runs stay apart only where edges the
// edit left alone cross the whole band between them. The pixels between
// such runs keep their fill: along their row an untouched edge comes
// before any changed one on either side.
void CutChangedBands(const PlanarMap& map, const std::vector<Rect>& boxes, RectPieces& out);

}  // namespace penmoor
