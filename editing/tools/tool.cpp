/*
 * Gives the tools their default behaviour and carries their state to the option panels on screen.
 * Activating a tool can switch the panel in the frames and then refreshes the controls, first in
 * the active toolbar and then in the other frames. Controls are matched to the descriptions from
 * PanelControls by tool and key, and frames, cursor and colour are reached through g_toolHost.
 */
#include "editing/tools/tool.h"

#include "editing/tools/option_panel.h"
#include "editing/tools/panel_layout.h"
#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tool_host.h"
#include "editing/tools/tool_ids.h"
#include "model/planar/colours.h"

namespace penmoor {

ToolHost* g_toolHost = nullptr;

namespace {

// The main window shows the panel, except that an in-place frame has no
// Magnifier panel; every other visible frame follows, an in-place frame
// showing the Arrow's panel for the Magnifier's.
void ShowPanelInFrames(ToolHost& host, int32_t panel) {
  ToolFrame* main = host.MainWindow();
  if (main != nullptr && main->IsVisible() && !(main->IsInPlace() && panel == kMagnifierPanel)) {
    main->ShowPanel(panel);
  }
  for (ToolFrame* frame : host.FrameList()) {
    // The main window was dealt with above and may be in the list as well; without this test an
    // in-place main frame asked for the Magnifier's panel would get the Arrow's after all.
    if (frame == main || !frame->IsVisible()) continue;
    frame->ShowPanel(frame->IsInPlace() && panel == kMagnifierPanel ? kArrowPanel : panel);
  }
}

}  // namespace

void SetToolCursor(int32_t resourceId) {
  if (g_toolHost != nullptr) g_toolHost->SetToolCursor(resourceId);
}

void CTool::Activate(bool on, bool notify, int32_t, int32_t panel, int32_t) {
  // Does not depend on the on flag, so a tool being switched off can also change the panel shown.
  if (notify && g_toolHost != nullptr) ShowPanelInFrames(*g_toolHost, panel);
  if (on) {
    UpdatePanel(0);
    UpdateAllPanels(0);
  }
}

int CTool::OnLButtonDown(CTabloView*, uint32_t, QPoint) { return 0; }

int CTool::OnLButtonDblClk(CTabloView*, uint32_t, QPoint) { return 0; }

bool CTool::OnSetCursor(CTabloView*, Point) {
  if (cursorId_ == 0) return false;
  SetToolCursor(cursorId_);
  return true;
}

int CTool::AttachPanel(OptionPanel& panel, int32_t number) {
  panel.Attach(*this);
  panelNumber_ = number;
  if (panel.ToolBar() != nullptr) LayoutPanel(*panel.ToolBar(), true);
  return 0;
}

int CTool::LayoutPanel(PanelToolBar& toolbar, bool recreate) {
  return LayoutPanelControls(toolbar, *this, PanelControls(), recreate);
}

void CTool::ShowPanelControls(PanelToolBar& toolbar, bool show) {
  for (const PanelControlDesc& desc : PanelControls()) {
    if (PanelControl* control = toolbar.FindControl(*this, desc.Key())) control->SetVisible(show && !desc.hidden);
  }
}

void CTool::UpdatePanel(int32_t flag) {
  if (g_toolHost == nullptr) return;
  if (PanelToolBar* toolbar = g_toolHost->GetActiveToolBar(1)) UpdatePanelControls(*toolbar, flag);
}

// Combo boxes keep the user's selection; the other controls show state.
void CTool::UpdatePanelControls(PanelToolBar& toolbar, int32_t) {
  for (const PanelControlDesc& desc : PanelControls()) {
    if (desc.IsComboBox()) continue;
    if (PanelControl* control = toolbar.FindControl(*this, desc.Key())) control->SetValue(desc.value);
  }
}

uint32_t& CTool::GetColor(uint32_t& out) {
  out = g_toolHost != nullptr ? g_toolHost->FirstListColor() : kBlack;
  return out;
}

void CTool::UpdateAllPanels(int32_t flag) {
  if (g_toolHost == nullptr) return;
  ToolFrame* main = g_toolHost->MainWindow();
  ToolFrame* current = g_toolHost->CurrentMainWindow();
  auto update = [&](ToolFrame* frame) {
    // Holds for the main window too: when it is the current one, neither call below touches it.
    if (frame == current) return;
    if (PanelToolBar* toolbar = frame->DrawingToolBar()) UpdatePanelControls(*toolbar, flag);
  };
  if (main != nullptr) update(main);
  for (ToolFrame* frame : g_toolHost->FrameList()) {
    // The main window is updated even while hidden, the others only when visible; leaving it out
    // here avoids a second update.
    if (frame != main && frame->IsVisible()) update(frame);
  }
}

}  // namespace penmoor
