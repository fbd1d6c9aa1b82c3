// A straight segment as a GEOS line string, for the tests and benchmarks
// that hand edges to GEOS's polygonizer. The caller owns the result.
#pragma once

#include <geos_c.h>

#include "model/geometry/point.h"

namespace penmoor {

inline GEOSGeometry* GeosSegment(GEOSContextHandle_t geos, const Point& a, const Point& b) {
  GEOSCoordSequence* points = GEOSCoordSeq_create_r(geos, 2, 2);
  GEOSCoordSeq_setXY_r(geos, points, 0, a.x, a.y);
  GEOSCoordSeq_setXY_r(geos, points, 1, b.x, b.y);
  return GEOSGeom_createLineString_r(geos, points);
}

}  // namespace penmoor
