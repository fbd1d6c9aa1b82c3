// Exact point helpers for the curves patterns are built from.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"

namespace penmoor {

// (p + q) / 2, as curve splitting computes it.
Point Midpoint(const Point& p, const Point& q);

// Curve::SplitAt, with a straight curve split exactly at its point t, so
// that positions along straight lines stay on them.
void SplitCurveAt(const Curve& c, int32_t t, Curve& first, Curve& second);

}  // namespace penmoor
