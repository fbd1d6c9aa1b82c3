// The order the stream writer visits a map in, fixed by the geometry
// alone. A loaded map lists its edges in another index order and keeps
// its rings in attach order until its loops are first built, yet it must
// write back the very same bytes; so the writer neither follows the index
// nor trusts the rings' order.
#pragma once

#include <vector>

#include "model/planar/planar_map.h"

namespace penmoor {

// Every edge's half leaving its lower end point (by x, then y), in the
// order of the edges' end points and controls. Throws std::bad_alloc.
std::vector<HalfEdge*> ChainSeeds(PlanarMap& map);

// The neighbours of a half-edge in its start vertex's ring by ascending
// leaving angle (cyclic), exact ties broken by the curves' other points.
HalfEdge& RingSuccessorByAngle(HalfEdge& h);
HalfEdge& RingPredecessorByAngle(HalfEdge& h);

}  // namespace penmoor
