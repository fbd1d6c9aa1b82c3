#include "editing/toolbox/arrow_tool.h"

#include "editing/tools/tool_ids.h"

namespace penmoor {

// Until the view hit-tests, nothing lies under the pointer.
bool CArrowTool::OnSetCursor(CTabloView*, Point) {
  SetToolCursor(kCursorArrowNothing);
  return true;
}

std::vector<PanelControlDesc> CArrowTool::PanelControls() const {
  auto button = [](uint32_t id, int32_t reports, ButtonStyle style, int32_t large, int32_t small,
                   bool beside) {
    PanelControlDesc desc{PanelControlKind::kIconButton, id, reports, style};
    desc.images = LargeSmallImages(large, small);
    desc.besidePrevious = beside;
    return desc;
  };
  return {
      button(32935, 179, ButtonStyle::kCheck, 458, 464, false),  // Snap
      button(32773, 180, ButtonStyle::kPush, 459, 465, false),   // Smooth
      button(32774, 181, ButtonStyle::kPush, 460, 463, true),    // Straighten
      button(32776, 182, ButtonStyle::kCheck, 461, 466, false),  // Rotate
      button(32775, 183, ButtonStyle::kCheck, 462, 467, true),   // Scale
  };
}

}  // namespace penmoor
