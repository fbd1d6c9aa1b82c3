// What the tools need of the application: the cursor cache, the colour
// list, and the main and in-place frames whose drawing toolbars host the
// option panels. The application object installs its host at start-up;
// without one the tools touch no frame and show no cursor.
#pragma once

#include <cstdint>
#include <vector>

namespace penmoor {

class PanelToolBar;

// A main or in-place frame of the frame list.
class ToolFrame {
 public:
  virtual bool IsVisible() const = 0;
  virtual bool IsInPlace() const = 0;
  // Switches the frame's drawing toolbar to that option panel.
  virtual void ShowPanel(int32_t panel) = 0;
  // Null when the frame has no drawing toolbar.
  virtual PanelToolBar* DrawingToolBar() = 0;

 protected:
  ~ToolFrame() = default;
};

class ToolHost {
 public:
  virtual void SetToolCursor(int32_t resourceId) = 0;
  // The colour of the first entry of the colour list.
  virtual uint32_t FirstListColor() const = 0;
  // The application's main window; null before it exists.
  virtual ToolFrame* MainWindow() = 0;
  // The thread's current main window: the in-place frame while the
  // editor is in-place active.
  virtual ToolFrame* CurrentMainWindow() = 0;
  // Every main and in-place frame, head first.
  virtual std::vector<ToolFrame*> FrameList() = 0;
  // The drawing toolbar whose controls follow a tool change; null when
  // there is none.
  virtual PanelToolBar* GetActiveToolBar(int32_t which) = 0;
  // A colour popup of that frame's drawing toolbar opened (null: the
  // popup closed); GetActiveToolBar answers that frame's bar once.
  virtual void SetColorPopupFrame(ToolFrame* frame) { (void)frame; }
  // An in-place frame opened: it joins the frame list and is the current
  // main window until it leaves.
  virtual void EnterInPlace(ToolFrame& frame) { (void)frame; }
  virtual void LeaveInPlace(ToolFrame& frame) { (void)frame; }

 protected:
  ~ToolHost() = default;
};

extern ToolHost* g_toolHost;

}  // namespace penmoor
