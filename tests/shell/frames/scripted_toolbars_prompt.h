// Answers the Toolbars dialog with a scripted result and keeps what it
// was shown.
#pragma once

#include <optional>
#include <vector>

#include "shell/dialogs/toolbars_dialog.h"

namespace penmoor {

class ScriptedToolbarsPrompt : public ToolbarsPrompt {
 public:
  ScriptedToolbarsPrompt() { SetToolbarsPrompt(this); }
  ~ScriptedToolbarsPrompt() { SetToolbarsPrompt(nullptr); }
  std::optional<ToolbarsChoices> Edit(const ToolbarsChoices& choices) override {
    shown.push_back(choices);
    return answer;
  }
  std::optional<ToolbarsChoices> answer;
  std::vector<ToolbarsChoices> shown;
};

}  // namespace penmoor
