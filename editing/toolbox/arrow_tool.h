// The Arrow: selects, moves and reshapes; current at start-up.
#pragma once

#include "editing/tools/tool.h"

namespace penmoor {

class CArrowTool : public CTool {
 public:
  bool OnSetCursor(CTabloView* view, Point docPoint) override;
  // Its buttons show the view's and the Assistant's state, not its own.
  void UpdatePanelControls(PanelToolBar&, int32_t) override {}
  std::vector<PanelControlDesc> PanelControls() const override;
};

}  // namespace penmoor
