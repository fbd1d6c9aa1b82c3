// The frame's Window menu ends with a list of the open document windows,
// numbered, the active one checked; choosing one brings it forward.
#pragma once

class QMenuBar;

namespace penmoor {

class MdiFrame;

// Finds the bar's Window menu (the popup holding the Window commands)
// and keeps its list current each time it opens. Nothing when the bar
// has no such menu.
void AttachWindowList(QMenuBar& bar, MdiFrame& frame);

}  // namespace penmoor
