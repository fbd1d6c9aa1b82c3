/*
 * Passes commands to the attached tool and answers a value from the live control first, then from
 * the tool's own description, and finally with 0 when neither knows the key.
 */
#include "editing/tools/option_panel.h"

#include "editing/tools/panel_toolbar.h"
#include "editing/tools/tool.h"

namespace penmoor {

void OptionPanel::OnCommand(uint32_t key) {
  if (tool_ != nullptr) tool_->OnPanelCommand(key);
}

int32_t OptionPanel::Value(uint32_t key) const {
  if (tool_ == nullptr) return 0;
  if (toolbar_ != nullptr) {
    if (const PanelControl* control = toolbar_->FindControl(*tool_, key)) return control->Value();
  }
  for (const PanelControlDesc& desc : tool_->PanelControls()) {
    if (desc.Key() == key) return desc.value;
  }
  return 0;
}

}  // namespace penmoor
