#include "shell/app/settings_commands.h"

#include <utility>

#include "model/document/tablo_doc.h"
#include "platform/ui/command_target.h"
#include "shell/app/settings_store.h"
#include "shell/frames/editor_commands.h"

namespace penmoor {

namespace {

// Every page of every open drawing keeps at most the new number of undo
// steps; redo steps go, as their steps no longer follow the kept ones.
// A page not loaded has no steps to cut.
void TrimEveryPage(const std::vector<CTabloDoc*>& drawings, int32_t undoLevels) {
  for (CTabloDoc* doc : drawings) {
    for (CDocumentPage* page = doc->firstPage; page != nullptr; page = page->nextPage) {
      page->TrimUndo(undoLevels);
    }
  }
}

// A list the user left without a selection keeps its level rather than
// turning that help off.
AssistantChoices KeepUnchosen(AssistantChoices chosen, const AssistantChoices& shown) {
  for (int32_t AssistantChoices::*field :
       {&AssistantChoices::connect, &AssistantChoices::curve, &AssistantChoices::grid,
        &AssistantChoices::line, &AssistantChoices::shape, &AssistantChoices::tapIndex}) {
    if (chosen.*field < 0) chosen.*field = shown.*field;
  }
  return chosen;
}

}  // namespace

void AddSettingsCommands(CommandMap& map, ApplicationSettings& settings, SettingsDialogs& dialogs,
                         std::function<std::vector<CTabloDoc*>()> openDrawings,
                         std::function<void()> rebuildOffscreen) {
  map.On(kCmdOptions, [&settings, &dialogs, openDrawings = std::move(openDrawings),
                       rebuildOffscreen = std::move(rebuildOffscreen)] {
    const std::optional<OptionsValues> values = dialogs.EditOptions(OptionsDialogValues(settings));
    if (!values) return;
    const OptionsOutcome outcome = ApplyOptions(settings, *values);
    TrimEveryPage(openDrawings(), settings.UndoLevels());
    if (outcome.offscreenChanged) rebuildOffscreen();
  });
  map.On(kCmdAssistant, [&settings, &dialogs] {
    const AssistantChoices shown = ChoicesOf(settings.assistant);
    const std::optional<AssistantChoices> chosen = dialogs.EditAssistant(shown);
    if (chosen) ApplyChoices(settings.assistant, KeepUnchosen(*chosen, shown));
  });
  AssistantSettings& assistant = settings.assistant;
  map.On(kCmdSnap, [&assistant] { ToggleSnap(assistant); });
  map.OnUpdate(kCmdSnap, [&assistant](CommandUI& ui) {
    ui.Enable(true);
    ui.SetCheck(assistant.snapEnabled != 0 ? kChecked : kUnchecked);
  });
}

}  // namespace penmoor
