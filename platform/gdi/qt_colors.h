// COLORREF to QColor.
#pragma once

#include <QColor>

#include "platform/gdi/device_context.h"

namespace penmoor {

// The palette flag and the top byte are not part of the colour.
inline QColor ToQColor(COLORREF color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace penmoor
