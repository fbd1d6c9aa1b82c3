// Smooth and Straighten on a planar map: small selected scribbles go,
// then every chain of lines through a selected edge is refitted, as a
// clean shape or arc when it is one.
//
// A chain runs through vertices with exactly two edges of one line style:
//
//     free end o----o----o----* three or more edges: the chain stops
//
// It is standalone when it is closed or both its ends are free.
#pragma once

#include <cstdint>

#include "editing/commands/smooth_params.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Deletes every chain that starts at a free end on a selected edge and
// ends within length (twips) at another free end or a vertex of three or
// more edges; a chain that meets an unselected edge or runs longer stays.
// 0 or -1.
int DeleteShortSelectedChains(PlanarMap& map, int32_t length);

// Refits every chain through a selected edge; the new edges keep the
// chain's line style and its fills, and a chain that is not standalone
// keeps its end points exactly. unitsPerHundredth and unitsPerPixel in
// twips. 0 or -1.
int RefitSelectedChains(PlanarMap& map, const RefitParams& params, int32_t unitsPerHundredth,
                        int32_t unitsPerPixel);

}  // namespace penmoor
