// DrawShape: a planar map in a fixed order. With a scan converter, the
// special fills first, then every fill as chains of edges between two
// faces, then the strokes; without one, face by face, then the strokes.
#include "model/planar/loops.h"
#include "render/renderer/fill_chains.h"
#include "render/renderer/renderer.h"
#include "render/renderer/shape_ops.h"
#include "render/raster/scan_converter.h"

namespace penmoor {

void CRenderer::DrawShape(PlanarMap& map) {
  if (scanConverter) {
    // All fills of the shape are one object of the converter.
    scanConverter->AdvancePass();
    Rect filled;
    if (MarkVisibleLoops(*this, map, filled)) SendFillChains(*this, map, filled);
  } else if (flagsA & RenderFlagsA::FullDrawing) {
    if (dc) dc->SetOpaqueBackground();
    FillShapeRegions(map, *this);
  }
  StrokeShapeEdges(map, *this);
}

}  // namespace penmoor
