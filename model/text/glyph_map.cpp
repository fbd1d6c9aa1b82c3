#include "model/text/glyph_map.h"

#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

GlyphMap::~GlyphMap() { Empty(); }

void GlyphMap::Empty() {
  if (live_) FreePlanarMapContents(map_);
  live_ = false;
}

bool GlyphMap::Fresh() {
  Empty();
  edgesFailed_ = false;
  if (InitPlanarMap(map_, nullptr) != 0) return false;
  live_ = true;
  return true;
}

void GlyphMap::AddCurve(const Curve& twips) {
  Curve mapUnits;
  Curve::Shift(twips, kMapFracBits, mapUnits);
  Edge* edge = nullptr;
  // A missing edge leaves a gap the fill may leak through: the glyph is
  // still given what could be made, and the conversion reports failure.
  if (NewEdge(mapUnits, edge) != 0 || InsertEdge(map_, *edge, 0, kInsertLineWins | kInsertFillsWin) != 0) {
    edgesFailed_ = true;
  }
}

bool GlyphMap::FillInto(MapMergeBatch& batch, const FillStyle& fill) {
  const bool filled = FillMapInterior(map_, FindOrAddFillStyle(map_, fill), false) == 0;
  return batch.Add(map_) == 0 && filled && !edgesFailed_;
}

}  // namespace penmoor
