// Merging a brush or eraser stroke's map into the edited map.
#include "editing/tools/brush_stroke_map.h"

#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

namespace {

// Paint Inside: the face under the press point, or when the press was
// outside every face, the first top-level loop (the paper around them).
// Without any loop there is nothing to keep the stroke out of.
int ClipToPressedFace(PlanarMap& temp, PlanarMap& target, Point pressPoint) {
  Loop* face = FindLoopAtPoint(target, {TwipsToMapUnits(pressPoint.x), TwipsToMapUnits(pressPoint.y)});
  if (!face) face = target.loopRoot.firstChild;
  if (!face) return 0;
  if (ClipMapToLoop(temp, *face) != 0) return -1;
  return NormalizePlanarMap(temp);
}

int ClipToSelectedFills(PlanarMap& temp, PlanarMap& target) {
  if (ClipMapToSelection(temp, target) != 0) return -1;
  return SelectAllInMap(temp, true);
}

// A gradient or hatch placed over the stroke changes the fill's matrix,
// so the stroke's paint becomes the placed fill's entry.
void PlaceBrushFill(PlanarMap& temp, const BrushStrokeMerge& merge) {
  if (merge.fill.colour == 0 || !merge.placeFill) return;
  FillStyle placed = merge.fill;
  if (!merge.placeFill(temp, placed)) return;
  const uint16_t old = FindOrAddFillStyle(temp, merge.fill);
  ReplaceLoopFill(temp, old, FindOrAddFillStyle(temp, placed));
}

}  // namespace

int MergeModeForStroke(int32_t mode) {
  switch (mode) {
    case kBrushNormalMode:
      return kMergeSourceLinesOnTop | kMergeSourceFillsOnTop;
    case kBrushLinesMode:
      return kMergeSourceLinesOnTop;
    case kBrushBehindMode:
      return 0;
    default:  // Paint Fills, and the clipped Paint Inside and Paint Selection
      return kMergeSourceFillsOnTop;
  }
}

int MergeBrushStroke(PlanarMap& temp, PlanarMap& target, const BrushStrokeMerge& merge) {
  if (merge.mode == kBrushInsideMode && ClipToPressedFace(temp, target, merge.pressPoint) != 0) {
    return -1;
  }
  if (merge.mode == kBrushSelectionMode && ClipToSelectedFills(temp, target) != 0) return -1;
  PlaceBrushFill(temp, merge);
  if (MergePlanarMap(temp, target, MergeModeForStroke(merge.mode)) != 0) return -1;
  ReplaceLoopFill(target, EraseFillMarker, 0);
  return NormalizePlanarMap(target);
}

}  // namespace penmoor
