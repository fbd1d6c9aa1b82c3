// Dragging a data object out of a window: copy or move, the move wanted.
// The runner can be replaced (tests deliver the drag to a window of
// their choice) since a real drag waits for the user's pointer.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/clipboard/drop_effect.h"
#include "platform/framework/data_object.h"

namespace penmoor {

using DragRunner = std::function<DropEffect(QWidget& source, const DataObject& data)>;

// An empty runner puts Qt's drag back.
void SetDragRunner(DragRunner runner);
// The effect the drop answered; kDropNone when nothing took the data.
DropEffect RunDrag(QWidget& source, const DataObject& data);

}  // namespace penmoor
