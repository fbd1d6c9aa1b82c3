// The main frame's Toolbars command: the Toolbars dialog shows which bars
// are visible now and the application's tooltips and 3-D dialogs
// switches; OK stores all of them, shows, hides or makes the bars, and
// writes "Toolbar settings". Cancel changes nothing.
#pragma once

namespace penmoor {

class CMainFrame;
class Profile;
struct DisplaySettings;

// display holds the 3-D dialogs and tooltips switches; profile takes
// "Toolbar settings".
void RunToolbarsCommand(CMainFrame& frame, DisplaySettings& display, Profile& profile);

}  // namespace penmoor
