// What the Arrow does with a press in the view: a click selects, a drag
// moves the selection, bends a line, drags a point where lines meet or
// draws a selection rectangle. Points are document twips; flags are the
// press's MouseKeyFlags.
#pragma once

#include <cstdint>

#include "editing/view/tablo_view.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// What a press at a hit does when it is dragged, and the cursor it shows.
enum class ArrowDrag {
  kNone,        // a locked object
  kMove,        // the selection, after selecting what was hit
  kMoveVertex,  // the point where unselected lines meet
  kBend,        // an unselected line
  kRubberBand,  // nothing hit
};
ArrowDrag DragFor(const HitQuery& hit);
int32_t CursorFor(ArrowDrag drag);

// Selects what lies under the point (Shift toggles, and keeps the rest);
// a click that would change nothing opens no change.
void ClickSelect(CTabloView& view, uint32_t flags, Point point);
// The drag that starts at the point.
void PressDrag(CTabloView& view, uint32_t flags, Point point);

enum ReshapeMode { kReshapeVertex = 1, kReshapeBend = 2 };
// Drags the vertex (mode 1) or bends the edge (mode 2) of the edited
// group's map until the release, as one change of the page; nothing
// changes while the pointer does not move.
void Reshape(CTabloView& view, PlanarMap& map, Point press, ReshapeMode mode, Vertex* vertex, Edge* edge);

}  // namespace penmoor
