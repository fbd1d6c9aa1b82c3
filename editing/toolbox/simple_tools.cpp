/*
 * Drives the cursors of the Dropper and the Magnifier and the Magnifier's pair of option buttons.
 * One flag holds the zoom direction; the cursor and both button values are worked out from it and
 * the panel commands set it, so exactly one button of the pair is described as pressed.
 */
#include "editing/toolbox/simple_tools.h"

namespace penmoor {

namespace {

constexpr uint32_t kEnlargeButton = 32871;
constexpr uint32_t kReduceButton = 32872;
constexpr int32_t kEnlargeReports = 119;
constexpr int32_t kReduceReports = 120;

}  // namespace

// Until the view hit-tests, no style lies under the pointer.
bool CDropperTool::OnSetCursor(CTabloView*, Point) {
  SetToolCursor(kCursorDropperNothing);
  return true;
}

bool CMagnifierTool::OnSetCursor(CTabloView*, Point) {
  SetToolCursor(enlarge_ ? kCursorEnlarge : kCursorReduce);
  return true;
}

void CMagnifierTool::OnPanelCommand(uint32_t key) {
  // The key is the number a button reports, 119 or 120, not its control id; another key leaves the
  // direction alone.
  if (key == kEnlargeReports) enlarge_ = true;
  if (key == kReduceReports) enlarge_ = false;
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
  reduce.value = enlarge_ ? 0 : 1;
  return {enlarge, reduce};
}

}  // namespace penmoor
