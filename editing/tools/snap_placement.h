// Where a planar map's geometry lies in the document: map units brought
// to twips and placed by the owning shape's matrix (none = identity).
#pragma once

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"

namespace penmoor {

class CPicObj;

Point PlacedPoint(const Point& mapPoint, const Matrix* placement);
void PlacedCurve(const Curve& mapCurve, const Matrix* placement, Curve& out);
// The object's matrix into storage and a pointer to it, or null when the
// object has none or it is the identity.
const Matrix* PlacementOf(const CPicObj& object, Matrix& storage);

}  // namespace penmoor
