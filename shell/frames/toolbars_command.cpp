// The Toolbars command: fill the dialog from the frame, apply what the
// user confirmed.
#include "shell/frames/toolbars_command.h"

#include <optional>

#include "platform/settings/profile.h"
#include "shell/app/settings_fields.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_store.h"
#include "shell/frames/main_frame.h"
#include "shell/dialogs/toolbars_dialog.h"

namespace penmoor {
namespace {

// A bar the user can see counts as shown whatever its flag says; a bar
// not made yet goes by its flag.
bool ShownNow(const ToolbarHost& toolbars, Toolbar bar, bool flag) {
  const std::optional<BarPlacement> place = toolbars.CurrentPlacement(bar);
  return place ? place->shown : flag;
}

}  // namespace

void RunToolbarsCommand(CMainFrame& frame, DisplaySettings& display, Profile& profile) {
  ToolbarHost& toolbars = frame.Toolbars();
  const ToolbarsChoices now{display.ctl3d != 0,
                            frame.colorButtons,
                            frame.largeButtons,
                            ShownNow(toolbars, Toolbar::kDrawing, frame.drawingBarShown),
                            frame.statusBarShown,
                            ShownNow(toolbars, Toolbar::kStandard, frame.standardBarShown),
                            display.toolTips != 0};
  const std::optional<ToolbarsChoices> chosen = CurrentToolbarsPrompt().Edit(now);
  if (!chosen) return;

  // No control on this system draws differently with 3-D dialogs: the
  // switch is only kept.
  display.ctl3d = chosen->ctl3d;
  display.toolTips = chosen->toolTips;
  frame.colorButtons = chosen->colorButtons;
  frame.largeButtons = chosen->largeButtons;
  frame.drawingBarShown = chosen->drawingBar;
  frame.statusBarShown = chosen->statusBar;
  frame.standardBarShown = chosen->standardBar;
  // Before the bars are made, so a new bar gets the setting too.
  toolbars.SetToolTips(chosen->toolTips);
  frame.ApplyBarFlags(profile);
  toolbars.SetBarSizes(frame.largeButtons, frame.colorButtons);
  profile.WriteProfileString(kToolbarSettings.section, kToolbarSettings.entry,
                             FormatToolbarSettings({frame.largeButtons, frame.colorButtons, frame.statusBarShown,
                                                    frame.drawingBarMayDock}));
}

}  // namespace penmoor
