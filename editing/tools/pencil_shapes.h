// The Pencil's shape modes (Rectangle, Oval and Line): the outline a drag
// from one point to another makes, the snap offers that square it up or
// line it up with its start, and the shape put into the drawing.
// Points are document twips.
#pragma once

#include <cstdint>

#include "editing/tools/snap_query.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

// The rectangle or the ellipse in the box of start and end, or the line
// from start to end, by the shape mode. 0, or -1 when memory runs out.
int MakeDragShapePath(uint8_t mode, const Point& start, const Point& end, Path& out);

// Only a drag longer than 5/100 inch makes a shape: a click or a twitch
// of the hand adds nothing. unit is twips per 1/100 inch of screen.
bool DragMakesShape(const Point& start, const Point& end, int32_t unit);

// The dragged shape as lines of style merged into target over what it
// holds; nothing when DragMakesShape says no. 0, or -1 when memory runs
// out.
int AddDraggedShape(uint8_t mode, const LineStyle& style, int32_t unit, const Point& start,
                    const Point& end, PlanarMap& target);

// The corner of the square from start whose size is the mean of the
// sides of the box from start to corner, on corner's side of start.
Point SquareDragCorner(const Point& start, const Point& corner);

// The drag's own offers, after the drawing's (SnapToView) at the query's
// point: a Line lines up with its start, and a Rectangle or Oval dragged
// nearly square becomes square (an Oval a circle).
void OfferShapeDragSnaps(SnapQuery& q, uint8_t mode, const Point& start);

}  // namespace penmoor
