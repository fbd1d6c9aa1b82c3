/*
 * Turns mouse input and panel clicks into selecting, dragging and opening what lies in the view. A
 * press is offered to the transform handles first; if they decline, WaitDragOrHold decides between
 * ClickSelect and PressDrag. The cursor comes from a hit test and DragFor, as the drag itself
 * does, so it announces what a press would start. The button table serves both to build the panel
 * and to translate its clicks into commands, and the state shown on the buttons is read afresh
 * from the view and the snap assistant at each update.
 */
#include "editing/toolbox/arrow_tool.h"

#include <array>

#include "editing/toolbox/arrow_tracking.h"
#include "editing/tools/panel_toolbar.h"
#include "editing/tools/snap_assistant.h"
#include "editing/tools/tool_host.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "editing/view/object_verbs.h"
#include "editing/view/view_command_ids.h"
#include "editing/view/view_tools.h"
#include "model/document/page_edit.h"
#include "model/document/pic_ole.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "model/planar/tool_ops.h"
#include "model/text/pic_text.h"
#include "platform/ui/application.h"

namespace penmoor {

namespace {

// The panel's buttons: each sends the command it is named by, reporting
// its click by its own code.
constexpr uint32_t kSnapButton = 32935;
constexpr uint32_t kSmoothButton = 32773;
constexpr uint32_t kStraightenButton = 32774;

// A button has two numbers: UpdatePanel finds its control by command, while OnPanelCommand
// receives reports. A click on Smooth arrives as 180 and is sent on as 32773.
struct PanelButton {
  uint32_t command;
  int32_t reports;
  ButtonStyle style;
  int32_t largeImage;
  int32_t smallImage;
  bool besidePrevious;
};
// The order matters, because besidePrevious refers to the entry before: Straighten stands beside
// Smooth, and Scale beside Rotate.
constexpr std::array<PanelButton, 5> kPanelButtons{{
    {kSnapButton, 179, ButtonStyle::kCheck, 458, 464, false},
    {kSmoothButton, 180, ButtonStyle::kPush, 459, 465, false},
    {kStraightenButton, 181, ButtonStyle::kPush, 460, 463, true},
    {kCmdRotate, 182, ButtonStyle::kCheck, 461, 466, false},
    {kCmdScale, 183, ButtonStyle::kCheck, 462, 467, true},
}};

void SendCommand(uint32_t command) {
  if (Application* app = Application::Get()) app->OnCmdMsg(command, CommandCode::kCommand, nullptr);
}

// The mouse handlers rely on this test, as they use the page and the edited group without checking
// them again.
bool Ready(const CTabloView* view) {
  return view != nullptr && view->ShownPage() != nullptr && view->EditedShape() != nullptr;
}

// A group is entered, a text edited and an embedded object opened (with
// Ctrl in a window of its own); any other object returns to the whole
// drawing.
void OpenObject(CTabloView& view, CPicObj& object, uint32_t flags) {
  if (auto* embedded = dynamic_cast<CPicOle*>(&object)) {
    DoObjectVerb(*embedded, (flags & kMouseControl) != 0 ? kVerbOpen : kVerbPrimary);
  } else if (auto* text = dynamic_cast<CPicText*>(&object)) {
    view.BeginTextEdit(text);
  } else if (auto* group = dynamic_cast<CPicShape*>(&object)) {
    // The old selection is cleared first, so the group is the only thing selected when EditGroup
    // is called; the three steps form one change.
    RunPageChange(*view.ShownPage(), kChangeEdit, [&view, group] {
      view.SelectAll(false);
      group->SetSelected(true);
      view.EditGroup(*group);
    });
  } else {
    view.OnCmdMsg(kCmdEditPage, CommandCode::kCommand, nullptr);
  }
}

// A toolbar that has no control for the key is left alone.
void ShowValue(PanelToolBar& toolbar, const CTool& tool, uint32_t key, bool on) {
  if (PanelControl* control = toolbar.FindControl(tool, key)) control->SetValue(on ? 1 : 0);
}

void ShowEnabled(PanelToolBar& toolbar, const CTool& tool, uint32_t key, bool on) {
  if (PanelControl* control = toolbar.FindControl(tool, key)) control->SetEnabled(on);
}

}  // namespace

int CArrowTool::OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) {
  if (!Ready(view)) return 0;
  const Point press = ClientToDocPoint(*view, point);
  // The handles come before the hit test, so a press they take neither selects nor drags what lies
  // beneath them.
  if (view->TrackTransformHandle(press, false)) return 0;
  // Both branches get the point of the press, not where the pointer has got to since, so a drag
  // starts at what was first hit.
  if (WaitDragOrHold(*view, press) == kReleased) {
    ClickSelect(*view, flags, press);
  } else {
    PressDrag(*view, flags, press);
  }
  return 0;
}

int CArrowTool::OnLButtonDblClk(CTabloView* view, uint32_t flags, QPoint point) {
  if (!Ready(view)) return 1;
  HitQuery q{ClientToDocPoint(*view, point), static_cast<int32_t>(flags)};
  view->HitTest(q);
  PlanarMap& map = view->EditedShape()->map;
  // Objects come before lines and lines before fills. An edge whose line has no style is passed
  // over, so the fill under the point gets its turn.
  if (q.object != nullptr) {
    OpenObject(*view, *q.object, flags);
  } else if (q.edge != nullptr && HasStyle(q.edge->line)) {
    RunPageChange(*view->ShownPage(), kChangeEdit, [&] { RequireSuccess(SelectConnectedLines(map, *q.edge, true)); });
  } else if (q.fill != nullptr) {
    RunPageChange(*view->ShownPage(), kChangeEdit, [&] { RequireSuccess(SelectLoopAndOutline(*q.fill, true)); });
  } else {
    view->OnCmdMsg(kCmdEditPage, CommandCode::kCommand, nullptr);
  }
  return 1;
}

bool CArrowTool::OnSetCursor(CTabloView* view, Point docPoint) {
  if (!Ready(view)) {
    SetToolCursor(kCursorArrowNothing);
    return true;
  }
  // Where the handles claim the point, no cursor is set here.
  if (view->TrackTransformHandle(docPoint, true)) return true;
  HitQuery q{docPoint};
  view->HitTest(q);
  SetToolCursor(CursorFor(DragFor(q)));
  return true;
}

void CArrowTool::OnPanelCommand(uint32_t key) {
  for (const PanelButton& button : kPanelButtons) {
    if (key == static_cast<uint32_t>(button.reports)) SendCommand(button.command);
  }
  // Done after the command has been sent, so that the panels can show the state it left; it
  // happens for keys that match no button too.
  UpdateAllPanels(static_cast<int32_t>(key));
}

void CArrowTool::UpdatePanel(int32_t) {
  PanelToolBar* toolbar = g_toolHost != nullptr ? g_toolHost->GetActiveToolBar(1) : nullptr;
  if (toolbar == nullptr) return;
  ShowValue(*toolbar, *this, kSnapButton, CurrentSnapAssistant().snapEnabled != 0);
  const CTabloView* view = ActiveView();
  // Without a view the mode counts as kNoHandles, which leaves Rotate and Scale unchecked.
  const uint8_t mode = view != nullptr ? view->GetHandleMode() : uint8_t{kNoHandles};
  ShowValue(*toolbar, *this, kCmdRotate, mode == kRotateHandles);
  ShowValue(*toolbar, *this, kCmdScale, mode == kScaleHandles);
  // The snap and handle buttons have been set by now; which buttons are enabled depends on a
  // selection, so without a view that stays as it was.
  if (view == nullptr) return;
  // Lines can be smoothed when drawing parts are selected; a text being
  // edited has none.
  const bool smoothable = view->HasSelectedDrawingParts();
  ShowEnabled(*toolbar, *this, kSmoothButton, smoothable);
  ShowEnabled(*toolbar, *this, kStraightenButton, smoothable);
  ShowEnabled(*toolbar, *this, kCmdRotate, view->HasSelection());
  ShowEnabled(*toolbar, *this, kCmdScale, view->HasSelection());
}

std::vector<PanelControlDesc> CArrowTool::PanelControls() const {
  std::vector<PanelControlDesc> controls;
  for (const PanelButton& button : kPanelButtons) {
    // The command serves as the control's key, which is what UpdatePanel later searches for.
    PanelControlDesc desc{PanelControlKind::kIconButton, button.command, button.reports, button.style};
    desc.images = LargeSmallImages(button.largeImage, button.smallImage);
    desc.besidePrevious = button.besidePrevious;
    controls.push_back(desc);
  }
  return controls;
}

}  // namespace penmoor
