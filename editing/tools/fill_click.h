// The Paint Bucket and Faucet click on the edited group's planar map: the
// Faucet takes the line off a clicked line; a click on a selected fill
// restyles every selected fill; otherwise small gaps around the pointer
// are closed and the face under it takes the tool's fill (the Faucet's
// fill has colour 0, so the face loses its fill).
#pragma once

#include <cstdint>
#include <functional>

#include "editing/tools/gap_closing.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

// What the view's hit test found under the click.
struct FillClickHit {
  bool childObject = false;  // a text, picture, embedded object or group
  Edge* edge = nullptr;      // a line of the edited group's map
};

// Where and how the click fills; map units.
struct FillClick {
  Point point;
  int32_t gap = 0;  // gaps narrower than this are closed; 0 closes none
  Rect visibleArea;
  TickClock clock;  // times gap closing
};

// Places the tool's fill (its gradient or pattern) on the area about to
// take it: the loop's face, or every selected fill when loop is null.
// An empty hook leaves the fill as it is.
using PlaceFillHook = std::function<void(PlanarMap& map, const Loop* loop, FillStyle& fill)>;

// The click of the Paint Bucket (fill has a colour) or the Faucet (colour
// 0) on map, inside an open change. 0 (also when nothing changed), or -1
// when memory, the style table or the undo log ran out.
int FillAt(PlanarMap& map, const FillClickHit& hit, const FillClick& click, FillStyle& fill,
           const PlaceFillHook& placeFill);

}  // namespace penmoor
