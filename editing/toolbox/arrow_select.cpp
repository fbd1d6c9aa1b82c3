// The Arrow's click and press: what a click selects, and which drag a
// press starts.
#include "editing/toolbox/arrow_tracking.h"
#include "editing/toolbox/selection_trackers.h"
#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "model/document/page_edit.h"
#include "model/geometry/path.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "model/planar/tool_ops.h"
#include "platform/ui/scroll_view.h"

namespace penmoor {

namespace {

// A selection rectangle with a diagonal of at most this many pixels was
// a slip of the hand.
constexpr int32_t kTinyBandPixels = 10;

bool IsSelected(const CPicObj& object) { return (object.flags & kObjSelected) != 0; }
bool HasLine(const Edge* edge) { return edge != nullptr && HasStyle(edge->line); }

HitQuery HitAt(CTabloView& view, uint32_t flags, Point point) {
  HitQuery q{point, static_cast<int32_t>(flags)};
  view.HitTest(q);
  return q;
}

// Whether a click on the hit changes the selection.
bool ClickChanges(CTabloView& view, const HitQuery& q, bool toggle) {
  if (q.object != nullptr) return toggle || !IsSelected(*q.object);
  if (HasLine(q.edge)) return toggle || !IsEdgeLineSelected(*q.edge);
  if (q.fill != nullptr) return toggle || !IsLoopFillSelected(*q.fill);
  return !toggle && view.HasSelection();
}

// Inside the click's change.
void SelectHit(CTabloView& view, const HitQuery& q, bool toggle) {
  PlanarMap& map = view.EditedShape()->map;
  if (q.object != nullptr) {
    q.object->SetSelected(!toggle || !IsSelected(*q.object));
  } else if (HasLine(q.edge)) {
    RequireSuccess(SelectSmoothChain(map, *q.edge, !toggle || !IsEdgeLineSelected(*q.edge)));
  } else if (q.fill != nullptr) {
    SetLoopFillSelected(*q.fill, !toggle || !IsLoopFillSelected(*q.fill));
  } else if (!toggle) {
    view.SelectAll(false);
  }
}

// Everything inside the rectangle joins the selection; without Shift it
// replaces it.
void SelectInsideBand(CTabloView& view, const Rect& band, bool add) {
  if (Rect::DiagonalLength(band) <= kTinyBandPixels * view.UnitsPerPixel()) return;
  Path outline;
  RequireSuccess(MakeRectPath(outline, band));
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    if (add)
      view.MergeFloatingShapes();
    else
      view.SelectAll(false);
    view.SelectInsidePath(outline);
  });
}

// An unselected object or fill is selected before it moves; a selected
// line or point moves with the selection it belongs to.
bool MovesOnlyOnceSelected(const HitQuery& q) {
  if (q.object != nullptr) return !IsSelected(*q.object);
  return q.vertex == nullptr && q.edge == nullptr && q.fill != nullptr && !IsLoopFillSelected(*q.fill);
}

// The hit becomes the only selection, in a change of its own.
void SelectOnly(CTabloView& view, CPicObj* object, uint32_t flags, Point point) {
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    view.SelectAll(false);
    if (object != nullptr) {
      object->SetSelected(true);
      return;
    }
    // Merging the floating parts back may have rebuilt the fills.
    const HitQuery again = HitAt(view, flags, point);
    if (again.fill != nullptr) SetLoopFillSelected(*again.fill, true);
  });
}

}  // namespace

ArrowDrag DragFor(const HitQuery& hit) {
  if (hit.object != nullptr) return (hit.object->flags & kObjLocked) != 0 ? ArrowDrag::kNone : ArrowDrag::kMove;
  if (hit.vertex != nullptr) return VertexHasSelection(*hit.vertex) ? ArrowDrag::kMove : ArrowDrag::kMoveVertex;
  if (hit.edge != nullptr) return EdgeHasSelection(*hit.edge) ? ArrowDrag::kMove : ArrowDrag::kBend;
  if (hit.fill != nullptr) return ArrowDrag::kMove;
  return ArrowDrag::kRubberBand;
}

int32_t CursorFor(ArrowDrag drag) {
  switch (drag) {
    case ArrowDrag::kMove:
      return kCursorArrowMove;
    case ArrowDrag::kMoveVertex:
      return kCursorArrowVertex;
    case ArrowDrag::kBend:
      return kCursorArrowBend;
    case ArrowDrag::kNone:
    case ArrowDrag::kRubberBand:
      break;
  }
  return kCursorArrowNothing;
}

void ClickSelect(CTabloView& view, uint32_t flags, Point point) {
  if (view.ShownPage() == nullptr || view.EditedShape() == nullptr) return;
  const bool toggle = (flags & kMouseShift) != 0;
  HitQuery q = HitAt(view, flags, point);
  if (!ClickChanges(view, q, toggle)) return;
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    // A floating part toggles as the lines and fills it came from.
    if (toggle && q.object != nullptr && (q.object->flags & kObjFloating) != 0) {
      view.MergeFloatingShapes();
      q = HitAt(view, flags, point);
    }
    SelectHit(view, q, toggle);
  });
}

void PressDrag(CTabloView& view, uint32_t flags, Point point) {
  if (view.ShownPage() == nullptr || view.EditedShape() == nullptr) return;
  const HitQuery q = HitAt(view, flags, point);
  const ArrowDrag drag = DragFor(q);
  switch (drag) {
    case ArrowDrag::kNone:
      return;
    case ArrowDrag::kMove:
      if (MovesOnlyOnceSelected(q)) SelectOnly(view, q.object, flags, point);
      SetToolCursor(kCursorArrowMove);
      MoveSelection(view, point);
      return;
    case ArrowDrag::kMoveVertex:
    case ArrowDrag::kBend:
      SetToolCursor(CursorFor(drag));
      Reshape(view, view.EditedShape()->map, point, drag == ArrowDrag::kBend ? kReshapeBend : kReshapeVertex,
              q.vertex, q.edge);
      return;
    case ArrowDrag::kRubberBand:
      SelectInsideBand(view, RubberBand(view, point), (flags & kMouseShift) != 0);
      return;
  }
}

}  // namespace penmoor
