// The editing commands' questions answered by the shell's dialogs: Scale
// by Percent, Align, Font, Paragraph, Fill Style and the Pencil's Line
// Style.
#pragma once

namespace penmoor {

// Installs the dialogs as the commands' prompts, for the program's run.
void InstallCommandDialogs();

}  // namespace penmoor
