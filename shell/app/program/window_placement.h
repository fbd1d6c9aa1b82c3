// Where a stored window placement may go on the screens there are now: a
// place written on a larger or another screen must not leave the window
// where the user cannot reach it.
#pragma once

#include <QRect>

namespace penmoor {

// The stored rectangle, shrunk to fit the available area and moved
// inside it when any part lies outside.
QRect KeepOnScreen(const QRect& stored, const QRect& available);

}  // namespace penmoor
