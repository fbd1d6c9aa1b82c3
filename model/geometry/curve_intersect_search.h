// The intersection search by subdivision alone, without the quick answers
// Curve::Intersect gives first; those must always agree with it.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"

namespace penmoor {

void IntersectBySearch(const Curve& c1, const Curve& c2, CurveIntersections& out, int32_t tol);

}  // namespace penmoor
