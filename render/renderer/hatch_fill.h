// Hatch fills: short strokes or blobs laid out on a grid over the
// visible part of a region and kept only inside it. Strokes are solid
// lines 1 twip wide in the fill's first colour; the second colour, when
// there is one, fills the region underneath.
#pragma once

#include <functional>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "render/raster/shared_work.h"

namespace penmoor {

class BandedEdgeIndex;
class CRenderer;
class CScanConverter;
class SegmentStroker;

// Flags bit 0 of a hatch fill: strokes are kept whole or halved, never
// cut at the boundary.
inline constexpr uint8_t kHatchKeepWhole = 0x01;

// The solid background under a hatch: the second colour (white when
// there is none but the fill is drawn in a selected or dimmed mode).
void FillHatchBackground(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill);
// The line every hatch stroke is drawn with.
LineStyle HatchLine(const FillStyle& fill);
// Adds the parts of a stroke the fill's rule keeps inside the region.
void KeepHatchStroke(const BandedEdgeIndex& index, const Curve& stroke, const FillStyle& fill,
                     SegmentStroker& stroker);

// Runs of rows to lay out at once and the threads to take them: several
// with a scan converter and many rows, else one.
SharedPlan PlanRowRuns(const CScanConverter* converter, int32_t rows);
// The first row of a run: runs share the rows about evenly.
int32_t RunFirstRow(const SharedPlan& plan, int32_t rows, unsigned run);
// lay(run, first, last) for the plan's runs of rows [first, last), which
// together are [0, rows) in run order; with more than one run, on several
// threads, so lay must touch nothing shared but what it reads and its
// run's own.
void LayOutRowRuns(const SharedPlan& plan, int32_t rows, const std::function<void(unsigned, int32_t, int32_t)>& lay);
// row(k, part) for k in [0, rows), as one loop over them would add
// their strokes to stroker, then ends its open stroke; with a scan
// converter and many rows, runs of rows go to several threads, each into
// a part of stroker, and are stroked there when they can be. row must
// touch nothing shared but what it reads.
void StrokeRows(const CScanConverter* converter, int32_t rows, SegmentStroker& stroker,
                const std::function<void(int32_t, SegmentStroker&)>& row);
void FillRaggedCrossHatch(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill);
void FillDiagonalLines(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill);
void FillCrossHatchLines(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill);
void FillStippleHatch(CRenderer& renderer, const Path* path, Loop* loop, const FillStyle& fill);

// The first multiple of step at or below v.
inline int32_t GridStart(int32_t v, int32_t step) {
  return static_cast<int32_t>((v >= 0 ? v / step : -((-int64_t{v} + step - 1) / step)) * step);
}

// Grid lines from GridStart(lo, step) up to hi (lo <= hi).
inline int32_t GridRows(int32_t lo, int32_t hi, int32_t step) {
  return static_cast<int32_t>((int64_t{hi} - GridStart(lo, step)) / step + 1);
}

}  // namespace penmoor
