// The drags that the Arrow runs and the Lasso and Magnifier share: moving
// the selection (with Ctrl, a copy of it) and the selection rectangle.
// Points are document twips.
#pragma once

#include "model/geometry/point.h"
#include "model/geometry/rect.h"

namespace penmoor {

class CTabloView;

// Moves the selection with the pointer until the release, snapping the
// grab point; the move (or Ctrl's copy) is one change of the page, and a
// move that ends where it began changes nothing. A pointer that leaves
// the visible area ends the move unmoved and hands the selection to
// drag-and-drop.
void MoveSelection(CTabloView& view, Point press);

// Tracks the rectangle from press to the pointer (each side at least
// 4/100 inch) until the release and returns it.
Rect RubberBand(CTabloView& view, Point press);

}  // namespace penmoor
