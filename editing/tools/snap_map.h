// Snap candidates from one planar map: its vertices, alignment with the
// straight-line neighbours of the dragged vertex, and points on its edges.
#pragma once

#include "editing/tools/snap_query.h"
#include "model/geometry/matrix.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// placement maps the map's twips to document twips; null = identity.
void SnapToPlanarMap(SnapQuery& q, PlanarMap& map, const Matrix* placement);

}  // namespace penmoor
