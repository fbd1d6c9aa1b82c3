// What the drawing views need of the application object: the tool that
// takes presses (the current tool, or the stylus-eraser tool while the
// pen is held upside down), tool selection for the keys and tools that
// switch tools, the wait cursor a drag suspends and the main toolbar's
// zoom box. The application installs its implementation at
// start-up; without one the views hand presses to nobody.
#pragma once

#include <cstdint>

#include "model/text/text_style.h"

namespace penmoor {

class CTool;
class CTabloView;

class ViewToolSource {
 public:
  virtual CTool& CurrentTool() = 0;
  virtual CTool& StylusEraser() = 0;
  // The tool object behind a tool number (ToolNumber of tool_ids.h).
  virtual CTool& ToolByNumber(int32_t toolNumber) = 0;
  // Makes the tool current and switches the drawing toolbars to its
  // option panel; selectionCode names the toolbar button
  // (ToolButtonIndex). Nothing when that tool and code are current.
  virtual void SelectTool(CTool& tool, int32_t panel, int32_t selectionCode) = 0;
  // The selection code of the current tool.
  virtual int32_t CurrentSelectionCode() = 0;
  // The Text tool's current style, which new texts take.
  virtual const TextStyle& TextToolStyle() = 0;
  virtual void SetTextToolStyle(const TextStyle& style, TextStyleMask mask) = 0;
  // A drag shows the tool's cursor instead of the wait cursor; Resume
  // brings back the levels Suspend put aside.
  virtual void SuspendWait() = 0;
  virtual void ResumeWait() = 0;
  // The zoom box shows the active view's zoom (16.16, 1.0 = 100 %).
  virtual void ShowZoom(int32_t zoom) = 0;

 protected:
  ~ViewToolSource() = default;
};

// Null uninstalls.
void SetViewToolSource(ViewToolSource* source);
ViewToolSource* GetViewToolSource();

// The wait cursor's levels put aside for a scope: keys act at once, and
// the cursor must not flicker with each one.
class WaitSuspension {
 public:
  WaitSuspension() {
    if (ViewToolSource* source = GetViewToolSource()) source->SuspendWait();
  }
  WaitSuspension(const WaitSuspension&) = delete;
  WaitSuspension& operator=(const WaitSuspension&) = delete;
  ~WaitSuspension() {
    if (ViewToolSource* source = GetViewToolSource()) source->ResumeWait();
  }
};

// The drawing view activated last; null when it was deactivated.
CTabloView* ActiveView();
void SetActiveView(CTabloView* view);

}  // namespace penmoor
