/*
 * Scales map geometry down to twips before applying the placement, so placement matrices work in
 * twips.
 */
#include "editing/tools/snap_placement.h"

#include "model/geometry/units.h"
#include "model/objects/pic_obj.h"

namespace penmoor {

Point PlacedPoint(const Point& mapPoint, const Matrix* placement) {
  Point p;
  Point::Shift(mapPoint, -kMapFracBits, p);
  if (placement != nullptr) Matrix::TransformPoint(*placement, p, p);
  return p;
}

void PlacedCurve(const Curve& mapCurve, const Matrix* placement, Curve& out) {
  Curve::Shift(mapCurve, -kMapFracBits, out);
  if (placement != nullptr) Curve::Transform(out, *placement, out);
}

const Matrix* PlacementOf(const CPicObj& object, Matrix& storage) {
  // A non-null result points into storage, so storage must outlive every use of it.
  if (!object.GetMatrix(storage) || Matrix::IsIdentity(storage)) return nullptr;
  return &storage;
}

}  // namespace penmoor
