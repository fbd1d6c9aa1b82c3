// Helpers of the tools' UpdatePanelControls: which controls a refresh
// flag names, and showing a value without touching a control that
// already shows it.
#pragma once

#include <cstdint>

#include "editing/tools/panel_toolbar.h"

namespace penmoor {

// Flag 0 refreshes every control, a control's key only that control.
inline bool Refreshes(int32_t flag, uint32_t key) { return flag == 0 || static_cast<uint32_t>(flag) == key; }

// A missing control (the bar shows no such panel) is left alone.
inline void ShowValue(PanelControl* control, int32_t value) {
  if (control != nullptr && control->Value() != value) control->SetValue(value);
}

}  // namespace penmoor
