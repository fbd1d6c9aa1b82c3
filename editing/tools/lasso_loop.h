// The Lasso's loop: the points of one pen-down fitted with straight
// segments and curves, closed by a straight segment back to its start.
#pragma once

#include <cstdint>

#include "editing/tools/stroke_list.h"
#include "model/geometry/path.h"
#include "model/geometry/stroke_fit.h"
#include "model/geometry/units.h"

namespace penmoor {

// Lines within one unit, curves within four pixels, a turn of 30 degrees
// over three units a corner: a loose hand-drawn loop needs no more.
inline constexpr StrokeFitParams kLassoFit = {0x100FF00, 0x400FF00, 0x300FF00,
                                              30 * kDegree, 0x5000FF00, 0};

// Fills loop (twips) from the pen-down's strokes, each fitted on its own
// and joined where the next goes on; unit is the view's twips per 1/100
// inch, pixelUnit per pixel. A pen-down of fewer than two points gives an
// empty loop. -1 when the loop does not fit kPathMaxEntries (or memory
// ran out): a loop cut short would select along a chord the user never
// drew.
int FitLassoLoop(Path& loop, const StrokeList::PenDown& penDown, int32_t unit, int32_t pixelUnit);

}  // namespace penmoor
