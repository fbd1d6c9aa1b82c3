// Dragging the selection, or chosen objects, out of a drawing view by
// drag-and-drop. The clipboard layer installs the drags; without it a
// move that leaves the view ends where it started.
#pragma once

#include <functional>
#include <vector>

namespace penmoor {

class CPicObj;
class CTabloView;

using DragSelectionHook = std::function<void(CTabloView&)>;

// An empty hook uninstalls.
void SetDoDragSelection(DragSelectionHook hook);
// Hands the view's selection to the drag; false when none is installed.
bool DoDragSelection(CTabloView& view);

// Dragging chosen objects of a view as a picture of their own (a clip-art
// window's motif), not the view's selection.
struct ObjectDragRequest {
  CTabloView* view = nullptr;
  std::vector<CPicObj*> objects;
  // The receiving drawing takes the objects without their colours.
  bool removeColor = false;
};

using DragObjectsHook = std::function<void(const ObjectDragRequest&)>;

// An empty hook uninstalls.
void SetDoDragObjects(DragObjectsHook hook);
// Starts the drag; false when none is installed.
bool DoDragObjects(const ObjectDragRequest& request);

}  // namespace penmoor
