/*
 * Decides at the press between three gestures, in a fixed order: a transform handle, the existing
 * selection, then a new loop. The loop's strokes are captured with the Pencil's code before the
 * page change opens, and each is then fitted to a path that selects what it encloses.
 */
#include "editing/toolbox/lasso_tool.h"

#include "editing/toolbox/pencil_ink.h"
#include "editing/toolbox/pencil_tool.h"
#include "editing/toolbox/selection_trackers.h"
#include "editing/tools/lasso_loop.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_obj.h"
#include "model/planar/colours.h"
#include "model/planar/map_ops.h"
#include "platform/framework/exceptions.h"
#include "platform/ui/scroll_view.h"

namespace penmoor {

namespace {

// The loop shows as a hairline while it is drawn.
constexpr LineStyle kLoopStyle = {kLineSolid, 0, kBlack, 1, 0, {}};

}  // namespace

bool CLassoTool::IsOverSelection(CTabloView& view, Point docPoint) {
  HitQuery hit;
  hit.point = docPoint;
  view.HitTest(hit);
  // An object that is hit decides alone; the fill or edge is looked at only without one.
  if (hit.object != nullptr) return (hit.object->flags & kObjSelected) != 0;
  return (hit.fill != nullptr && IsLoopFillSelected(*hit.fill)) ||
         (hit.edge != nullptr && EdgeHasSelection(*hit.edge));
}

bool CLassoTool::OnSetCursor(CTabloView* view, Point docPoint) {
  if (view != nullptr && view->TrackTransformHandle(docPoint, true)) return true;
  const bool over = view != nullptr && IsOverSelection(*view, docPoint);
  SetToolCursor(over ? kCursorOverSelection : kCursorLasso);
  return true;
}

int CLassoTool::OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) {
  if (view == nullptr || view->ShownPage() == nullptr || view->EditedShape() == nullptr) return 0;
  const Point press = ClientToDocPoint(*view, point);
  if (view->TrackTransformHandle(press, false)) return 0;
  if (IsOverSelection(*view, press)) {
    // Only a release before any drag or hold counts as the click.
    if (WaitDragOrHold(*view, press) == kReleased) {
      view->SelectAll(false);
    } else {
      SetToolCursor(kCursorOverSelection);
      MoveSelection(*view, press);
    }
    return 0;
  }
  const StrokeList strokes = CPencilTool::CaptureStrokes(*view, kLoopStyle, point);
  // The strokes were only ink on the view, so the areas they cover are invalidated to be
  // repainted.
  EraseStrokeInk(*view, strokes, kLoopStyle.width);
  RunPageChange(*view->ShownPage(), kChangeEdit, [&] {
    if ((flags & kMouseShift) != 0) {
      view->MergeFloatingShapes();
    } else {
      // Deselecting happens once, before the loop, so several pen strokes from one capture add up.
      view->SelectAll(false);
    }
    for (const StrokeList::PenDown& stroke : strokes.PenDowns()) SelectInsideStroke(*view, stroke);
  });
  return 0;
}

void CLassoTool::SelectInsideStroke(CTabloView& view, const StrokeList::PenDown& stroke) {
  Path loop;
  if (FitLassoLoop(loop, stroke, view.UnitsPerHundredth(), view.UnitsPerPixel()) != 0) {
    throw FrameworkException("the lasso's loop is too long to fit");
  }
  // An empty path selects nothing, but without Shift the earlier selection is already gone.
  if (loop.count > 0) view.SelectInsidePath(loop);
}

}  // namespace penmoor
