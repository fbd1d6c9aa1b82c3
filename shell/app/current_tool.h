// The current tool: the tool object that receives the drawing views'
// presses and cursor requests, with the selection code that names what
// the user chose (the tool together with its mode where one tool object
// serves two commands).
#pragma once

#include <cstdint>

#include "editing/toolbox/tool_set.h"
#include "editing/tools/tool_ids.h"

namespace penmoor {


class CurrentTool {
 public:
  // The Arrow is current from the start, set without activation.
  explicit CurrentTool(ToolSet& tools) : tools_(tools), tool_(&tools.arrow) {}

  // Deactivates the current tool and activates this one; nothing when
  // the tool and the code are unchanged.
  void SelectTool(CTool& tool, bool switchPanels, int32_t panelKind, int32_t selectionCode);

  // The current tool sets the cursor for the pointer at docPoint.
  bool UpdateCursor(CTabloView* view, Point docPoint) { return tool_->OnSetCursor(view, docPoint); }

  CTool& Tool() const { return *tool_; }
  bool IsCurrent(const CTool& tool) const { return tool_ == &tool; }
  int32_t SelectionCode() const { return selectionCode_; }
  ToolSet& Tools() const { return tools_; }

 private:
  ToolSet& tools_;
  CTool* tool_;
  int32_t selectionCode_ = 0;
};

}  // namespace penmoor
