// The Ink Bottle: the Pencil's mode that gives existing lines its line
// style. A click on a line restyles the run of edges through it (or every
// selected line, when it is selected); a click on a fill restyles the
// fill's outline (or the outlines of every selected fill).
#pragma once

#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

// Every edge around the loop and around each of its direct child loops
// (its holes) takes style, selected when the loop's fill is. 0, or -1
// when the style table is full or the undo log cannot record an edge.
int RestyleLoopOutline(const LineStyle& style, Loop& loop);

// What a click under the Ink Bottle hit in map (either may be null; the
// edge wins when both are given).
struct InkBottleHit {
  Edge* edge = nullptr;
  Loop* fill = nullptr;
};

// The Ink Bottle's click on map, inside an open change. 0 (also when
// nothing was hit), or -1 as RestyleLoopOutline.
int ApplyInkBottle(PlanarMap& map, const LineStyle& style, const InkBottleHit& hit);

}  // namespace penmoor
