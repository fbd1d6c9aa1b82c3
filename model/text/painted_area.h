// The painted area of a planar map (the filled faces of an eraser's
// stroke, say) against figures in twips. A curve that meets an edge of
// the map crosses; otherwise it is inside when the face at its start is
// filled. A closed figure crosses when its curves do or disagree; when
// all of them lie outside it still crosses if paint lies within it.
#pragma once

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// The map's loops are built on the way, hence the non-const map.
Classification ClassifyCurveAgainstMap(PlanarMap& map, const Curve& twips);
Classification ClassifyPathAgainstMap(PlanarMap& map, const Path& twips);
// The rectangle's outline, through m when given.
Classification ClassifyRectAgainstMap(PlanarMap& map, const Rect& rect, const Matrix* m);

}  // namespace penmoor
