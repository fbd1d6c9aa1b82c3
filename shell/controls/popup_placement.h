// Where a palette opens: under its button, kept on the desktop, and moved
// beside the button when keeping it on the desktop made it cover the
// button.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

namespace penmoor {

struct PopupPlacement {
  QRect button;                        // screen rectangle of the owner button
  QRect desktop;                       // the desktop less the task bar
  QSize screen;                        // the whole screen, for "which half"
  std::optional<uint32_t> barAlignment;  // of the button's toolbar, if on one
};

QRect PlacePopup(const QSize& size, const PopupPlacement& where);

}  // namespace penmoor
