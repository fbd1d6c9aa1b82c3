/*
 * Answers the tools' questions about frames from plain pointers it does not own. A frame must
 * therefore pass through RemoveFrame or LeaveInPlace before it is destroyed, which drops it from
 * the list and from the three remembered roles.
 */
#include "shell/app/current_tool_host.h"

#include <utility>

#include "model/planar/colours.h"
#include "shell/colours/color_list.h"

namespace penmoor {

namespace {

constexpr int32_t kDrawingToolBar = 1;

}  // namespace

CurrentToolHost::~CurrentToolHost() {
  // A host installed later stays in place.
  if (g_toolHost == this) g_toolHost = nullptr;
}

uint32_t CurrentToolHost::FirstListColor() const {
  const CColorDef* first = g_colorList != nullptr ? g_colorList->GetDef(0) : nullptr;
  return first != nullptr ? first->Colour() : kBlack;
}

PanelToolBar* CurrentToolHost::GetActiveToolBar(int32_t which) {
  // Leaves the remembered popup frame for a later request for the drawing toolbar.
  if (which != kDrawingToolBar) return nullptr;
  ToolFrame* frame = std::exchange(colorPopupFrame_, nullptr);
  if (frame == nullptr) frame = currentMainWindow_;
  return frame != nullptr ? frame->DrawingToolBar() : nullptr;
}

void CurrentToolHost::RemoveFrame(ToolFrame& frame) {
  std::erase(frames_, &frame);
  if (mainWindow_ == &frame) mainWindow_ = nullptr;
  if (currentMainWindow_ == &frame) currentMainWindow_ = nullptr;
  if (colorPopupFrame_ == &frame) colorPopupFrame_ = nullptr;
}

void CurrentToolHost::EnterInPlace(ToolFrame& frame) {
  AddFrame(frame);
  currentMainWindow_ = &frame;
}

void CurrentToolHost::LeaveInPlace(ToolFrame& frame) {
  RemoveFrame(frame);
  // Has to follow RemoveFrame, which clears currentMainWindow_ when it is this frame.
  currentMainWindow_ = mainWindow_;
}

}  // namespace penmoor
