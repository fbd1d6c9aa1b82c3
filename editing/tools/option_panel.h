// OptionPanel: one tool's option panel in one drawing toolbar. It
// remembers its tool and forwards the controls' commands to it. Its
// accessors answer what the hosted control shows; while the toolbar has
// no such control (or the panel sits in no toolbar) they answer the
// tool's own state.
#pragma once

#include <cstdint>

namespace penmoor {

class CTool;
class PanelToolBar;

class OptionPanel {
 public:
  explicit OptionPanel(PanelToolBar* toolbar = nullptr) : toolbar_(toolbar) {}

  void Attach(CTool& tool) { tool_ = &tool; }
  CTool* Tool() const { return tool_; }
  PanelToolBar* ToolBar() const { return toolbar_; }

  // A click on the control of that key.
  void OnCommand(uint32_t key);

  // The selected item, popup value, colour or check state of a control;
  // 0 for a key the tool's panel does not have.
  int32_t Value(uint32_t key) const;
  bool IsChecked(uint32_t key) const { return Value(key) != 0; }
  uint32_t Color(uint32_t key) const { return static_cast<uint32_t>(Value(key)); }

 private:
  PanelToolBar* toolbar_;
  CTool* tool_ = nullptr;
};

}  // namespace penmoor
