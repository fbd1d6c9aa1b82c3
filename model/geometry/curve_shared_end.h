// The commonest pair of a map merge: a new piece against the edges that
// leave the vertex it starts or ends at.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"

namespace penmoor {

// True when c1 and c2 share exactly one end and provably meet nowhere
// else within tol (max(tol, 8), as the intersection search uses it),
// so that the search would find that end alone; its hit, snapped onto
// the end as the search leaves it, goes to hit. False says nothing.
bool MeetOnlyAtSharedEnd(const Curve& c1, const Curve& c2, int32_t tol, CurveHit& hit);

}  // namespace penmoor
