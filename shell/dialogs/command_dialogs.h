// The editing commands' questions answered by the shell's dialogs: Scale
// by Percent, Align, Font, Paragraph, Fill Style and the Pencil's Line
// Style; the Colors command's dialog and the About box.
#pragma once

namespace penmoor {

class ColorsDialog;
class CommandMap;

// Installs the dialogs as the commands' prompts, for the program's run.
void InstallCommandDialogs();
// The Colors command's dialog: the Colors dialog over the colour list.
ColorsDialog& CommandColorsDialog();
// Help > About.
void AddAboutCommand(CommandMap& map);

}  // namespace penmoor
