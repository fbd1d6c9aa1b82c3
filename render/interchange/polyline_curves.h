// Curve fitting for the readers of formats that only know straight
// lines: long polylines come back as the smooth curves they stood for.
#pragma once

#include "model/geometry/path.h"

namespace penmoor {

// Replaces a straight polyline of at least 8 points by fitted quadratic
// curves in place; a shorter path, or one with any control point, stays.
void FitCurvesToPolyline(Path& path);

}  // namespace penmoor
