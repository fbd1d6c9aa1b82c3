// Dragging the selection out of a drawing view by drag-and-drop. The
// clipboard layer installs the drag; without it a move that leaves the
// view ends where it started.
#pragma once

#include <functional>

namespace penmoor {

class CTabloView;

using DragSelectionHook = std::function<void(CTabloView&)>;

// An empty hook uninstalls.
void SetDoDragSelection(DragSelectionHook hook);
// Hands the view's selection to the drag; false when none is installed.
bool DoDragSelection(CTabloView& view);

}  // namespace penmoor
