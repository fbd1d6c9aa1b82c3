// Stored placements brought onto the screen.
#include "shell/app/program/window_placement.h"

#include <algorithm>

namespace penmoor {

QRect KeepOnScreen(const QRect& stored, const QRect& available) {
  if (available.isEmpty()) return stored;
  // Shrinking first keeps each clamp's upper bound from falling below its lower one, which
  // std::clamp requires.
  QRect rect(stored.topLeft(), stored.size().boundedTo(available.size()));
  // QRect::right() is left + width - 1, hence the + 1: 800 wide on 0..1919 starts at 1120 at most.
  rect.moveLeft(std::clamp(rect.left(), available.left(), available.right() + 1 - rect.width()));
  rect.moveTop(std::clamp(rect.top(), available.top(), available.bottom() + 1 - rect.height()));
  return rect;
}

}  // namespace penmoor
