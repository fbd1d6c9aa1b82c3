// Shape element picking: the vertex, line and fill of a planar map under
// a point, measured to what is painted (a wide line is hit anywhere on
// its stroke; among lines under the pointer the one drawn on top wins).
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/planar/planar_map.h"

namespace penmoor {

struct ShapePickQuery {
  Matrix matrix;  // document coordinates to the shape's
  Point point;    // document twips
  int32_t tolerance;        // twips
  int32_t secondTolerance;  // carried for the caller
  int16_t outlinesOnly;     // line widths and fills ignored
  Loop* fillLoop;  // results
  Edge* edge;
  Vertex* vertex;
};

// Clears and fills the three results; returns 0.
int PickShapeElement(PlanarMap& map, ShapePickQuery& query);

}  // namespace penmoor
