#include "editing/toolbox/selection_trackers.h"

#include "editing/view/tablo_view.h"
#include "editing/view/view_tracking.h"
#include "model/geometry/units.h"

namespace penmoor {

// First cut: follows the pointer to the release without feedback.
void MoveSelection(CTabloView& view, Point press) {
  Point at = press;
  while (StillDown(view)) GetMousePos(view, at);
  if (at.x == press.x && at.y == press.y) return;
  view.TransformSelection(Matrix{kFixedOne, 0, 0, kFixedOne, at.x - press.x, at.y - press.y}, false);
}

Rect RubberBand(CTabloView& view, Point press) {
  Point at = press;
  while (StillDown(view)) GetMousePos(view, at);
  Rect r;
  Rect::FromPoints(press, at, r);
  return r;
}

}  // namespace penmoor
