// The Pencil's shape modes: a Rectangle, Oval or Line dragged out from
// the press, snapped to the drawing and shown as drag feedback, then put
// into the drawing as one change.
#include "editing/toolbox/drag_feedback.h"
#include "editing/toolbox/pencil_tool.h"
#include "editing/toolbox/view_snap_target.h"
#include "editing/tools/pencil_shapes.h"
#include "editing/tools/snap_assistant.h"
#include "editing/tools/snap_entry.h"
#include "editing/tools/snap_sources.h"
#include "editing/tools/tool_ids.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/planar/colours.h"
#include "platform/input/input_source.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

namespace {

// One frame of the drag to mouse: the corner snapped to the drawing or
// to the drag's own offers, its mark, and the shape's outline. Returns
// the corner.
Point DrawDragFrame(CTabloView& view, uint8_t mode, const Point& start, const Point& mouse,
                    int32_t reach) {
  view.BeginFeedbackFrame();
  CGdiRenderer* renderer = view.GetFeedbackRenderer();
  Point corner = mouse;
  if (reach > 0 && IsSnapActive()) {
    SnapQuery q;
    InitSnapQuery(q, mouse, reach);
    ViewSnapTarget target(view);
    SnapToView(q, target);
    OfferShapeDragSnaps(q, mode, start);
    corner = q.best;
    if (renderer) renderer->DrawHandle(corner, SnapMark(q.bestPriority != kSnapNothing));
  }
  Path outline;
  if (renderer && MakeDragShapePath(mode, start, corner, outline) == 0) {
    renderer->DrawPath(outline, &kFeedbackOutline, nullptr);
  }
  view.EndFeedbackFrame();
  return corner;
}

}  // namespace

int CPencilTool::DragShape(CTabloView& view, QPoint point) const {
  Point start = ClientToDocPoint(view, point);
  if (WaitDragOrHold(view, start) == kReleased) return 0;
  const int32_t unit = view.UnitsPerHundredth();
  const int32_t reach = CurrentSnapAssistant().connectReach * unit;
  if (reach > 0 && IsSnapActive()) {
    ViewSnapTarget target(view);
    SnapPoint(nullptr, start, target, reach);
  }

  InputSource& source = CurrentInputSource();
  Point corner = start;
  bool drawn = false;
  Point mouse{};
  view.BeginFeedback();
  while (StillDown(view)) {
    Point now;
    GetMousePos(view, now);
    if (drawn && now == mouse) {
      source.WaitForInput();
      continue;
    }
    mouse = now;
    drawn = true;
    corner = DrawDragFrame(view, mode_, start, mouse, reach);
  }
  view.EndFeedback();

  if (!DragMakesShape(start, corner, unit)) return 0;
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    view.MergeFloatingShapes();
    RequireSuccess(AddDraggedShape(mode_, line_, unit, start, corner, view.EditedShape()->map));
  });
  return 1;
}

}  // namespace penmoor
