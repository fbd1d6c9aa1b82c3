// The drawing view as a drop target: while a drag is over the page the
// view shows where the data would land (the dragged size at the grab
// point, or a small square where that says nothing useful); a drop
// copies, moves or links it there. A move within the drawing it came
// from only moves the selection.
#pragma once

#include "editing/clipboard/object_descriptor.h"
#include "model/geometry/rect.h"
#include "platform/clipboard/drop_target.h"

namespace penmoor {

class CTabloView;

void InstallViewDropTarget(CTabloView& view);

// The half side of the square shown when the dragged size says nothing
// useful, in pixels.
inline constexpr int32_t kDropSquarePixels = 16;

// The effect the held keys ask for: link with Ctrl and Shift, copy with
// Ctrl, else move.
DropEffect EffectOfKeys(DragKeys keys);
// The dragged size and grab point from the data's descriptor; a grab
// outside the size becomes its centre; all 0 without a descriptor.
DraggedExtent DraggedExtentOf(const DataObject& data);
// Where data of that extent lands when dropped at the client point.
Rect DropFeedbackRect(const CTabloView& view, const DraggedExtent& extent, QPoint client);

// The view a drag of this program started from, while the drag runs.
CTabloView* DragSourceView();
void SetDragSourceView(CTabloView* view);

}  // namespace penmoor
