#include "shell/app/current_tool.h"

#include <iterator>

#include "editing/tools/tool_ids.h"

namespace penmoor {

int32_t ToolButtonIndex(int32_t toolNumber) {
  constexpr int32_t kCodes[] = {0, 3, 5, 7, 1, 6, 4, 2, 9, 8};
  if (toolNumber < 0 || toolNumber >= static_cast<int32_t>(std::size(kCodes))) return 0;
  return kCodes[toolNumber];
}

void CurrentTool::SelectTool(CTool& tool, bool switchPanels, int32_t panelKind,
                             int32_t selectionCode) {
  if (&tool == tool_ && selectionCode == selectionCode_) return;
  tool_->Activate(false, switchPanels, 0, kNoPanel, selectionCode_);
  selectionCode_ = selectionCode;
  tool_ = &tool;
  tool_->Activate(true, switchPanels, 0, panelKind, selectionCode);
}

}  // namespace penmoor
