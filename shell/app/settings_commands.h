// The commands that change settings directly: Options, Assistant and
// Snap, as entries of the application object's message map.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "shell/app/settings_assistant.h"
#include "shell/app/settings_options.h"

namespace penmoor {

class ApplicationSettings;
class CommandMap;
class CTabloDoc;

// Shows a settings dialog filled with the given values; the values the
// user confirmed, or nothing when cancelled.
class SettingsDialogs {
 public:
  virtual ~SettingsDialogs() = default;
  virtual std::optional<OptionsValues> EditOptions(const OptionsValues& values) = 0;
  virtual std::optional<AssistantChoices> EditAssistant(const AssistantChoices& choices) = 0;
};

// openDrawings lists the drawings whose pages the new undo level cuts;
// rebuildOffscreen drops the off-screen buffers and the palette after a
// change of how drawings are drawn off screen.
void AddSettingsCommands(CommandMap& map, ApplicationSettings& settings, SettingsDialogs& dialogs,
                         std::function<std::vector<CTabloDoc*>()> openDrawings,
                         std::function<void()> rebuildOffscreen);

}  // namespace penmoor
