// What every hatch fill shares: the background, the stroke's line, and
// the rule that keeps strokes inside the region.
#include "render/renderer/banded_edge_index.h"
#include "render/renderer/gradient_fill.h"
#include "render/renderer/hatch_fill.h"
#include "render/renderer/renderer.h"
#include "render/renderer/segment_stroker.h"
#include "render/raster/color_record.h"

namespace penmoor {
namespace {

inline constexpr uint32_t kWhite = 0xFFFFFFFF;
inline constexpr int16_t kHatchLineWidth = 1;  // twips

}  // namespace

// The strokes themselves are not drawn here. With a second colour of 0 in normal mode nothing is
// painted, so whatever is already drawn shows between them.
void FillHatchBackground(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill) {
  if (fill.secondColour == 0 && fill.renderMode == kModeNormal) return;
  FillRegionSolid(renderer, path, loop, fill, fill.secondColour ? fill.secondColour : kWhite);
}

LineStyle HatchLine(const FillStyle& fill) {
  LineStyle line{};
  line.kind = kLineSolid;
  line.colour = fill.colour;
  line.width = kHatchLineWidth;
  // The fill's own render mode is not passed on to the strokes.
  line.renderMode = kModeNormal;
  return line;
}

void KeepHatchStroke(const BandedEdgeIndex& index, const Curve& stroke, const FillStyle& fill,
                     SegmentStroker& stroker) {
  if (!(fill.flags & kHatchKeepWhole)) {
    index.ClipCurve(stroke, stroker);
    return;
  }
  const Classification k = index.ClassifyCurve(stroke);
  if (k == kInside) {
    stroker.AddCurve(stroke);
  } else if (k == kCrossing) {
    // The stroke is halved only once. A half that still crosses the boundary is dropped whole: if
    // the crossing lies a quarter of the way along, only the second half can remain. Cut pieces
    // never reach the stroker on this branch, unlike with ClipCurve above.
    Curve halves[2];
    Curve::SplitHalf(stroke, halves[0], halves[1]);
    for (const Curve& half : halves) {
      if (index.ClassifyCurve(half) == kInside) stroker.AddCurve(half);
    }
  }
}

}  // namespace penmoor
