/*
 * Moves the current role from one tool to another, deactivating the old tool under its old
 * selection code before the new pair is stored and activated.
 */
#include "shell/app/current_tool.h"

#include "editing/tools/tool_ids.h"

namespace penmoor {

void CurrentTool::SelectTool(CTool& tool, bool switchPanels, int32_t panelKind,
                             int32_t selectionCode) {
  if (&tool == tool_ && selectionCode == selectionCode_) return;
  tool_->Activate(false, switchPanels, 0, kNoPanel, selectionCode_);
  selectionCode_ = selectionCode;
  tool_ = &tool;
  tool_->Activate(true, switchPanels, 0, panelKind, selectionCode);
}

}  // namespace penmoor
