// The invariants of a planar map between operations, checked in full.
// Tests call it after every operation; it is too slow for release paths.
#pragma once

#include <string>

#include "model/planar/planar_map.h"

namespace penmoor {

// Empty when the map is consistent, else a sentence naming the first
// broken invariant: every linked edge in exactly one cell list (the
// deepest that holds its bounds), both halves in their vertices' rings,
// ring points equal to the vertex, sorted rings in ascending angle,
// built loops consistent with the face rule, and the edge count right.
std::string CheckMapInvariants(const PlanarMap& map);

}  // namespace penmoor
