#include "editing/toolbox/selection_trackers.h"

#include <memory>

#include "editing/toolbox/drag_feedback.h"
#include "editing/toolbox/view_snap_target.h"
#include "editing/tools/snap_assistant.h"
#include "editing/tools/snap_entry.h"
#include "editing/tools/snap_sources.h"
#include "editing/view/drag_selection.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "platform/input/input_source.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

namespace {

// The pointer is followed to the twip.
constexpr int32_t kMinMoveTwips = 1;
// The rectangle's sides are never shorter than this many 1/100 inch.
constexpr int32_t kMinBandHundredths = 4;

bool CtrlHeld() { return CurrentInputSource().Modifiers().testFlag(Qt::ControlModifier); }

// Where the drag holds the selection: the press, or a box point of the
// selection (or a point of the drawing) in snapping reach of it, which
// then is what snaps while the selection moves.
struct Grab {
  Point point;
  Point offset;   // from the pointer to the grab point
  int32_t reach;  // 0: the move does not snap
};

Grab GrabPoint(CTabloView& view, Point press, const Rect& selection) {
  Grab grab{press, {0, 0}, CurrentSnapAssistant().connectReach * view.UnitsPerHundredth()};
  if (grab.reach <= 0) return grab;
  SnapQuery q;
  InitSnapQuery(q, press, grab.reach);
  q.skipSelected = 1;
  ViewSnapTarget target(view);
  SnapToView(q, target);
  OfferRectSnapPoints(q, kSnapVertex, selection);
  if (q.bestPriority != kSnapVertex && q.bestPriority != kSnapEdgeMidpoint) {
    grab.reach = 0;
    return grab;
  }
  grab.offset = q.best - press;
  grab.point = q.best;
  return grab;
}

// The selected lines and fills of the edited drawing as a shape of their
// own, for the feedback only: they float into the page when they move.
std::unique_ptr<CPicShape> SelectedPartsOutline(CPicShape& group) {
  if (!MapHasSelection(group.map)) return nullptr;
  auto parts = std::make_unique<CPicShape>();
  RequireSuccess(CopySelectionToMap(group.map, parts->map));
  return parts;
}

// One frame of the move with the pointer at mouse; returns where the
// grab point is now.
Point DrawMoveFrame(CTabloView& view, const Grab& grab, const Rect& selection, Point mouse, const CPicShape* parts) {
  view.BeginFeedbackFrame();
  Point at = mouse + grab.offset;
  CGdiRenderer* renderer = view.GetFeedbackRenderer();
  if (grab.reach > 0 && IsSnapActive()) {
    SnapQuery q;
    InitSnapQuery(q, at, grab.reach);
    q.skipSelected = CtrlHeld() ? 0 : 1;  // a copy may snap to its original
    ViewSnapTarget target(view);
    SnapToView(q, target);
    OfferAlignment(q, kSnapNeighbourAlignment, grab.point);
    at = q.best;
    if (renderer != nullptr) renderer->DrawHandle(at, SnapMark(q.bestPriority != kSnapNothing));
  }
  Matrix moved;
  Matrix::SetTranslation(at.x - grab.point.x, at.y - grab.point.y, moved);
  DrawSelectionFeedback(view, moved, parts);
  view.EndFeedbackFrame();
  MarkDraggedBounds(view, selection, moved);
  return at;
}

// The rectangle from press to mouse, each side at least min long and
// reaching toward the pointer.
Rect BandRect(Point press, Point mouse, int32_t min) {
  auto far = [min](int32_t from, int32_t to) {
    if (to >= from) return to - from < min ? from + min : to;
    return from - to < min ? from - min : to;
  };
  Rect r;
  Rect::FromPoints(press, {far(press.x, mouse.x), far(press.y, mouse.y)}, r);
  return r;
}

}  // namespace

void MoveSelection(CTabloView& view, Point press) {
  CPicShape* group = view.EditedShape();
  CDocumentPage* page = view.ShownPage();
  Rect selection;
  view.GetSelectionBounds(selection);
  if (group == nullptr || page == nullptr || Rect::IsEmpty(selection)) return;
  Rect visible;
  view.GetVisibleDocRect(visible);
  const Grab grab = GrabPoint(view, press, selection);
  const std::unique_ptr<CPicShape> parts = SelectedPartsOutline(*group);

  Point at = grab.point;
  bool left = false;
  PointerFollower pointer(view, press, kMinMoveTwips);
  view.BeginFeedback();
  for (Point mouse; pointer.Next(mouse);) {
    if (!Rect::ContainsPoint(visible, mouse)) {
      left = true;
      break;
    }
    at = DrawMoveFrame(view, grab, selection, mouse, parts.get());
  }
  view.EndFeedback();
  if (left) {
    DoDragSelection(view);
    return;
  }
  if (at == grab.point) return;
  Matrix moved;
  Matrix::SetTranslation(at.x - grab.point.x, at.y - grab.point.y, moved);
  const bool copy = CtrlHeld();
  RunPageChange(*page, kChangeEdit, [&view, &moved, copy] {
    if (copy) view.DuplicateSelection();
    view.TransformSelection(moved, false);
  });
}

Rect RubberBand(CTabloView& view, Point press) {
  const int32_t min = kMinBandHundredths * view.UnitsPerHundredth();
  Rect band = BandRect(press, press, min);
  PointerFollower pointer(view, press, kMinMoveTwips);
  view.BeginFeedback();
  for (Point mouse; pointer.Next(mouse);) {
    band = BandRect(press, mouse, min);
    view.BeginFeedbackFrame();
    Path outline;
    if (CGdiRenderer* renderer = view.GetFeedbackRenderer(); renderer != nullptr && MakeRectPath(outline, band) == 0) {
      renderer->DrawPath(outline, &kFeedbackOutline, nullptr);
    }
    view.EndFeedbackFrame();
  }
  view.EndFeedback();
  return band;
}

}  // namespace penmoor
