// EditorServices: what the application object gives the drawing views
// and the tools, which sit below it: the tool that takes presses, the
// wait cursor a drag suspends, the off-screen switches and the values
// snapping reads. Installed for as long as it lives.
#pragma once

#include "editing/tools/snap_assistant.h"
#include "editing/toolbox/tool_set.h"
#include "editing/view/offscreen_view.h"
#include "editing/view/view_tools.h"
#include "shell/app/current_tool.h"
#include "shell/app/settings_store.h"
#include "shell/app/wait_state.h"

namespace penmoor {

class ClientItem;

class EditorServices final : public ViewToolSource, public OffscreenSettings, public SnapAssistant {
 public:
  EditorServices(ApplicationSettings& settings, penmoor::CurrentTool& current, WaitState& wait);
  EditorServices(const EditorServices&) = delete;
  EditorServices& operator=(const EditorServices&) = delete;
  ~EditorServices() override;

  // ViewToolSource.
  CTool& CurrentTool() override { return current_.Tool(); }
  CTool& StylusEraser() override { return current_.Tools().stylusEraser; }
  CTool& ToolByNumber(int32_t toolNumber) override;
  void SelectTool(CTool& tool, int32_t panel, int32_t selectionCode) override {
    current_.SelectTool(tool, true, panel, selectionCode);
  }
  int32_t CurrentSelectionCode() override { return current_.SelectionCode(); }
  const TextStyle& TextToolStyle() override { return current_.Tools().text.Style(); }
  void SetTextToolStyle(const TextStyle& style, TextStyleMask mask) override {
    current_.Tools().text.SetTextStyle(style, mask);
  }
  void SuspendWait() override { wait_.SuspendWait(); }
  void ResumeWait() override { wait_.ResumeWait(); }
  // In the zoom box of the frame the tools work in.
  void ShowZoom(int32_t zoom) override;

  // OffscreenSettings.
  bool OffscreenEnabled() const override { return settings_.display.offscreen != 0; }
  bool SixteenBitOffscreen() const override { return settings_.display.offscreen16 != 0; }

  // SnapAssistant.
  SnapAssistantValues Values() const override;
  // The drawing server's Edit and Open verbs: the object opens in place
  // or in a window of its own.
  bool EditEmbedded(ClientItem& item, bool inPlace);

 private:
  ApplicationSettings& settings_;
  penmoor::CurrentTool& current_;
  WaitState& wait_;
};

}  // namespace penmoor
