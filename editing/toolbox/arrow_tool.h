// The Arrow: selects, moves and reshapes; current at start-up. It drags
// the view's transform handles for every tool while it lives.
#pragma once

#include "editing/toolbox/transform_tracker.h"
#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tool.h"

namespace penmoor {

class CArrowTool : public CTool {
 public:
  int OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) override;
  // Opens a group or a text, or selects connected lines or a fill with
  // its outline; elsewhere returns to the whole drawing.
  int OnLButtonDblClk(CTabloView* view, uint32_t flags, QPoint point) override;
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  void OnPanelCommand(uint32_t key) override;
  void UpdatePanel(int32_t flag) override;
  // Its buttons show the view's and the Assistant's state, not its own.
  void UpdatePanelControls(PanelToolBar&, int32_t) override {}
  std::vector<PanelControlDesc> PanelControls() const override;
  // Its buttons stand only in a vertical bar.
  void ShowPanelControls(PanelToolBar& toolbar, bool show) override {
    CTool::ShowPanelControls(toolbar, show && !IsHorizontalBar(toolbar.AlignmentStyle()));
  }

 private:
  HandleTransformTracker handles_;
};

}  // namespace penmoor
