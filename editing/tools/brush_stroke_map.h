// From a captured brush or eraser stroke to the drawing: the painted
// region's outlines become a temporary planar map (fitted with quadratic
// curves, the paint inside), which is clipped as the stroke mode asks and
// merged into the edited map. The eraser paints EraseFillMarker, which
// the merge carries onto the drawing and which is then cleared.
#pragma once

#include <cstdint>
#include <functional>

#include "editing/tools/span_region.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

// Stroke modes of the Brush and the Eraser, named by what they paint or
// erase (6, the Paint Bucket or Faucet, makes no stroke): "Paint Normal"
// and "Erase Normal", "Paint Fills" and "Erase Fills", "Erase Lines",
// "Paint Behind", "Paint Inside" and "Erase Inside", "Paint Selection"
// and "Erase Selected Fills".
inline constexpr int32_t kBrushNormalMode = 0;
inline constexpr int32_t kBrushFillsMode = 1;
inline constexpr int32_t kBrushLinesMode = 2;
inline constexpr int32_t kBrushBehindMode = 3;
inline constexpr int32_t kBrushInsideMode = 4;
inline constexpr int32_t kBrushSelectionMode = 5;

// The MergePlanarMap mode a stroke mode merges with.
int MergeModeForStroke(int32_t mode);

// An outline whose capture-space bounds have a diagonal of at most this
// (about 3 pixels) is a slip of the pen: it is dropped.
inline constexpr int32_t kMinOutlineDiagonal = 12;

// Places a gradient or hatch fill over the area of the map (the tool's
// fill placement); true when it changed fill.
using StrokePlaceFillHook = std::function<bool(PlanarMap& temp, FillStyle& fill)>;

// Initialises temp (a new or freed map) and fills it with the region's
// outlines: each outline larger than kMinOutlineDiagonal, mapped to
// document coordinates by captureToDocument, fitted, and added with no
// line and the paint on its inside; then normalises it. The paint is fill
// (colour 0: the eraser's EraseFillMarker). Outlines after one that
// overflows the point buffer are left out, as tracing ends there. 0 or -1.
int BuildBrushStrokeMap(SpanRegion& region, const Matrix& captureToDocument,
                        const FillStyle& fill, PlanarMap& temp);

struct BrushStrokeMerge {
  int32_t mode = kBrushNormalMode;
  FillStyle fill{};   // colour 0: the eraser
  Point pressPoint{};  // twips, in the target's coordinates (Paint Inside)
  StrokePlaceFillHook placeFill{};  // brush only; may be empty
};

// Clips temp for Paint Inside (to the target's face under the press
// point, or its first top-level loop) or Paint Selection (to the target's
// selected fills, temp's parts then selected), lets placeFill place a
// brush's fill, merges temp into target with the mode's merge mode, clears
// erased areas and normalises target. 0 or -1.
int MergeBrushStroke(PlanarMap& temp, PlanarMap& target, const BrushStrokeMerge& merge);

}  // namespace penmoor
