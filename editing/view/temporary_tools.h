// Tab and Space lend a tool for as long as they are held: Tab the Lasso,
// Space the Arrow. The tool that was current before is remembered once,
// by the first of the two keys to go down, and comes back when the last
// of them goes up or the view loses the focus. Releasing one while the
// other is held brings back the other's tool. A tool the user chooses
// meanwhile stays: nothing is restored over it.
//
// The memory is the program's, not one view's: the current tool is.
#pragma once

namespace penmoor {

// key is Qt::Key_Tab or Qt::Key_Space; other keys do nothing. Auto-repeat
// presses and releases are not to be passed.
void PressTemporaryTool(int key);
void ReleaseTemporaryTool(int key);
// Every key counts as released.
void ReleaseTemporaryTools();

}  // namespace penmoor
