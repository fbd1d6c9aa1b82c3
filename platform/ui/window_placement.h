// Where a window's normal placement may go on the screens there are
// now: a place written on a larger or another screen, or one that puts
// the title bar above the screen, must not leave the window where the
// user cannot reach it.
#pragma once

#include <QMargins>
#include <QRect>

namespace penmoor {

// The client rectangle whose frame (the client grown by frame) lies in
// the available area: shrunk to fit, and moved inside where any part of
// the frame lies outside.
QRect KeepOnScreen(const QRect& client, const QMargins& frame, const QRect& available);

}  // namespace penmoor
