// GlyphMap: the temporary planar map one glyph is converted in. The
// outliner's curves become its edges; the faces they enclose are then
// filled (even-odd, so counters stay open) and the map merged into the
// shape that receives the text.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/objects/map_merge_batch.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "model/text/glyph_outliner.h"

namespace penmoor {

class GlyphMap : public GlyphCurveSink {
 public:
  GlyphMap() = default;
  GlyphMap(const GlyphMap&) = delete;
  GlyphMap& operator=(const GlyphMap&) = delete;
  ~GlyphMap();

  // Empties the map for the next glyph; false when it cannot be set up.
  bool Fresh();
  // Curves in twips; each becomes an unstyled edge.
  void AddCurve(const Curve& twips) override;
  // Fills the enclosed faces and hands the map to the batch; false when
  // an edge could not be made or the fill or merge failed.
  bool FillInto(MapMergeBatch& batch, const FillStyle& fill);

 private:
  void Empty();

  PlanarMap map_;
  bool live_ = false;
  bool edgesFailed_ = false;
};

}  // namespace penmoor
