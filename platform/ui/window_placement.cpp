// Placements brought onto the screen, frame and all.
#include "platform/ui/window_placement.h"

#include <algorithm>

namespace penmoor {

QRect KeepOnScreen(const QRect& client, const QMargins& frame, const QRect& available) {
  if (available.isEmpty()) return client;
  const QRect room = available - frame;
  QRect rect(client.topLeft(), client.size().boundedTo(room.size()));
  // The size was cut to the room first, so the upper limit is not below the lower. In a room from
  // 0 to 99 a width of 30 stops at 99 + 1 - 30 = 70.
  rect.moveLeft(std::clamp(rect.left(), room.left(), room.right() + 1 - rect.width()));
  rect.moveTop(std::clamp(rect.top(), room.top(), room.bottom() + 1 - rect.height()));
  return rect;
}

}  // namespace penmoor
