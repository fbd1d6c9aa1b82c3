// The cursor shown while a page is moved by its tab: an arrow carrying a
// page. Drawn in code; the program's cursor resources hand it out under
// its number.
#pragma once

#include <QCursor>
#include <cstdint>

namespace penmoor {

inline constexpr int32_t kCursorPageDrag = 32634;

QCursor PageDragCursor();

}  // namespace penmoor
