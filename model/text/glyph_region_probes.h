// Probes that classify a character's glyph against a region, curve by
// curve as the outliner walks it: CGlyphPathProbe against a closed path
// (lasso selection), CGlyphShapeProbe against the painted area of a
// planar map (the eraser). The walk stops looking once the glyph is
// known to cross.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/planar/planar_map.h"
#include "model/text/classification_tally.h"
#include "model/text/glyph_probe.h"

namespace penmoor {

class CGlyphRegionProbe : public CGlyphProbe {
 protected:
  // The glyph of the selected style at the pen, placed by placement (the
  // character's pen space to the region's space). A glyph without an
  // outline, or one that gives no curves, crosses: it cannot be told
  // apart from the region.
  Classification ClassifyPlaced(uint16_t code, const Matrix& placement);
  virtual Classification ClassifyCurve(const Curve& placed) = 0;

 private:
  void AddCurve(const Curve& curve) override;

  ClassificationTally tally_;
};

class CGlyphPathProbe : public CGlyphRegionProbe {
 public:
  // region: closed, in the placement's space (document twips).
  Classification Classify(uint16_t code, const Path& region, const Matrix& placement);

 private:
  Classification ClassifyCurve(const Curve& placed) override;

  const Path* region_ = nullptr;
};

class CGlyphShapeProbe : public CGlyphRegionProbe {
 public:
  // paint: the map whose filled faces count, the placement giving twips
  // of its space.
  Classification Classify(uint16_t code, PlanarMap& paint, const Matrix& placement);

 private:
  Classification ClassifyCurve(const Curve& placed) override;

  PlanarMap* paint_ = nullptr;
};

}  // namespace penmoor
