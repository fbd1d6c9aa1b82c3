// The commands every editable drawing view serves, wherever it is shown
// (a drawing window, in place, an embedded drawing's own window).
#pragma once

namespace penmoor {

class CTabloView;

// The editing commands, the clipboard and drops, Import and Export,
// printing and the embedded objects' commands.
void AddDrawingViewCommands(CTabloView& view);

}  // namespace penmoor
