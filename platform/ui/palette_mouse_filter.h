// The system-wide side of a palette's hooks. On X11 the mouse-filter
// library unmaps the palette when the user presses in another program,
// and the unmap hides the palette's widget here, so its own hide handling
// runs. Elsewhere (Wayland, offscreen) nothing is installed: the palette
// closes on presses in the editor and when the editor loses the focus.
#pragma once

#include <QRect>

namespace penmoor {

class PaletteWindow;

// keep: screen rectangle (the main window's frame) in which presses are
// left to the editor.
void InstallPaletteMouseFilter(PaletteWindow& palette, const QRect& keep);
void RemovePaletteMouseFilter();

}  // namespace penmoor
