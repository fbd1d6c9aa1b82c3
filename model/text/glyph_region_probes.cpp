/*
 * Classifies a glyph by its curves: Classify stores the target, ClassifyPlaced runs the outliner,
 * and AddCurve tallies the subclass's verdicts.
 */
#include "model/text/glyph_region_probes.h"

#include "model/text/painted_area.h"

namespace penmoor {

Classification CGlyphRegionProbe::ClassifyPlaced(uint16_t code, const Matrix& placement) {
  tally_ = ClassificationTally();
  Matrix::Concat(toTwips_, placement, outliner_.matrix);
  const bool outlined = OutlineChar(code);
  // Restored so that a later plain OutlineChar gives curves in pen-relative twips again.
  outliner_.matrix = toTwips_;
  if (!outlined || tally_.Empty()) return kCrossing;
  return tally_.Result();
}

void CGlyphRegionProbe::AddCurve(const Curve& curve) {
  // The outliner cannot be stopped midway, so the remaining curves still arrive but skip the test
  // once the verdict is settled.
  if (!tally_.Crossing()) tally_.Note(ClassifyCurve(curve));
}

Classification CGlyphPathProbe::Classify(uint16_t code, const Path& region, const Matrix& placement) {
  region_ = &region;
  return ClassifyPlaced(code, placement);
}

Classification CGlyphPathProbe::ClassifyCurve(const Curve& placed) {
  return Path::ClassifyCurve(*region_, placed);
}

Classification CGlyphShapeProbe::Classify(uint16_t code, PlanarMap& paint, const Matrix& placement) {
  paint_ = &paint;
  return ClassifyPlaced(code, placement);
}

Classification CGlyphShapeProbe::ClassifyCurve(const Curve& placed) {
  return ClassifyCurveAgainstMap(*paint_, placed);
}

}  // namespace penmoor
