// What the application gives its tools: cursors through the cursor
// cache, the colour list's first colour, and the frames that host the
// option panels as they open and close.
#pragma once

#include <vector>

#include "editing/tools/tool_host.h"
#include "editing/tools/tool_ids.h"
#include "model/planar/colours.h"
#include "shell/app/cursor_cache.h"

namespace penmoor {

class CurrentToolHost : public ToolHost {
 public:
  explicit CurrentToolHost(CursorCache& cursors) : cursors_(cursors) {}
  CurrentToolHost(const CurrentToolHost&) = delete;
  CurrentToolHost& operator=(const CurrentToolHost&) = delete;
  ~CurrentToolHost();

  // The tools use this host from now on.
  void Install() { g_toolHost = this; }

  void SetToolCursor(int32_t resourceId) override { cursors_.SetToolCursor(resourceId); }
  // Black while there is no colour list.
  uint32_t FirstListColor() const override;
  ToolFrame* MainWindow() override { return mainWindow_; }
  ToolFrame* CurrentMainWindow() override { return currentMainWindow_; }
  std::vector<ToolFrame*> FrameList() override { return frames_; }
  // The drawing toolbar of the frame whose colour popup is open (that
  // frame is forgotten at once), else of the current main window.
  PanelToolBar* GetActiveToolBar(int32_t which) override;

  void SetMainWindow(ToolFrame* frame) { mainWindow_ = frame; }
  void SetCurrentMainWindow(ToolFrame* frame) { currentMainWindow_ = frame; }
  void SetColorPopupFrame(ToolFrame* frame) override { colorPopupFrame_ = frame; }
  void AddFrame(ToolFrame& frame) { frames_.push_back(&frame); }
  void RemoveFrame(ToolFrame& frame);
  void EnterInPlace(ToolFrame& frame) override;
  // The main window is current again.
  void LeaveInPlace(ToolFrame& frame) override;

 private:
  CursorCache& cursors_;
  ToolFrame* mainWindow_ = nullptr;
  ToolFrame* currentMainWindow_ = nullptr;
  ToolFrame* colorPopupFrame_ = nullptr;
  std::vector<ToolFrame*> frames_;
};

}  // namespace penmoor
