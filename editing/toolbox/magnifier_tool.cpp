/*
 * Keeps one direction flag, set by two radio buttons, and works out from it, the modifier keys and
 * the view's zoom limit what a click does. The cursor and the click ask the same function, so they
 * agree.
 */
#include "editing/toolbox/magnifier_tool.h"

#include "editing/toolbox/selection_trackers.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "platform/input/input_source.h"

namespace penmoor {

namespace {

constexpr uint32_t kEnlargeButton = kCmdEnlarge;
constexpr uint32_t kReduceButton = kCmdReduce;
constexpr int32_t kEnlargeReports = 119;
constexpr int32_t kReduceReports = 120;
// A smaller dragged rectangle is taken for a shaky click and zooms nothing.
constexpr int32_t kMinZoomDragPixels = 16;
constexpr int32_t kZoomStep = 2;

}  // namespace

int32_t CMagnifierTool::GetZoomDirection(const CTabloView* view) const {
  int32_t direction = enlarge_ ? 1 : -1;
  const Qt::KeyboardModifiers keys = CurrentInputSource().Modifiers();
  if (keys.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier)) direction = -direction;
  // The limit has the direction's sign: with Reduce set and Shift held the direction is 1, and a
  // limit of 1 makes it 0.
  if (view != nullptr && direction == view->ZoomLimit()) return 0;
  return direction;
}

bool CMagnifierTool::OnSetCursor(CTabloView* view, Point) {
  const int32_t direction = GetZoomDirection(view);
  SetToolCursor(direction > 0 ? kCursorEnlarge : direction < 0 ? kCursorReduce : kCursorNoZoom);
  return true;
}

int CMagnifierTool::OnLButtonDown(CTabloView* view, uint32_t, QPoint point) {
  if (view == nullptr) return 0;
  const Point press = ClientToDocPoint(*view, point);
  // A hold without movement zooms like a click.
  if (WaitDragOrHold(*view, press) == kDragged) {
    const Rect r = RubberBand(*view, press);
    // The limit is scaled to document units: at 20 units a pixel the diagonal must exceed 320.
    if (Rect::DiagonalLength(r) > kMinZoomDragPixels * view->UnitsPerPixel()) view->ZoomToRect(r, true);
    return 0;
  }
  Matrix m;
  view->GetViewMatrix(m);
  // Read after the wait, so the keys held when it ends decide.
  const int32_t direction = GetZoomDirection(view);
  // The new zoom comes from the current scale: 1.5 becomes 3, or 0.75 when reducing.
  if (direction > 0) view->SetZoom(m.a * kZoomStep, &press, 0);
  if (direction < 0) view->SetZoom(m.a / kZoomStep, &press, 0);
  return 0;
}

void CMagnifierTool::OnPanelCommand(uint32_t key) {
  if (key == kEnlargeReports) enlarge_ = true;
  if (key == kReduceReports) enlarge_ = false;
  // The flag is set before the panels update; other keys leave it alone but are still passed on.
  UpdateAllPanels(static_cast<int32_t>(key));
}

std::vector<PanelControlDesc> CMagnifierTool::PanelControls() const {
  PanelControlDesc enlarge{PanelControlKind::kIconButton, kEnlargeButton, kEnlargeReports,
                           ButtonStyle::kRadio};
  enlarge.images = {26576, 26574, 26577, 26575};
  enlarge.radioGroupLeader = true;
  enlarge.value = enlarge_ ? 1 : 0;
  PanelControlDesc reduce{PanelControlKind::kIconButton, kReduceButton, kReduceReports,
                          ButtonStyle::kRadio};
  reduce.images = {26580, 26578, 26581, 26579};
  reduce.besidePrevious = true;
  // The opposite of the first button's value, so exactly one shows as chosen.
  reduce.value = enlarge_ ? 0 : 1;
  return {enlarge, reduce};
}

}  // namespace penmoor
