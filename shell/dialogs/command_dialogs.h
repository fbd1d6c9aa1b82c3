// The editing commands' questions answered by the shell's dialogs: Scale
// by Percent and Align. The text dialogs come later; until then they
// answer as cancelled.
#pragma once

namespace penmoor {

// Installs the dialogs as the commands' prompts, for the program's run.
void InstallCommandDialogs();

}  // namespace penmoor
