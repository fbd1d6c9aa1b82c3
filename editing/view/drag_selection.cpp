/*
 * Holds two independent callbacks in function-local statics, built on first use, so a hook can be
 * installed at any point of start-up. True means only that the callback ran, not that the drag
 * moved anything.
 */
#include "editing/view/drag_selection.h"

#include <utility>

namespace penmoor {

namespace {

DragSelectionHook& Hook() {
  static DragSelectionHook hook;
  return hook;
}

DragObjectsHook& ObjectsHook() {
  static DragObjectsHook hook;
  return hook;
}

}  // namespace

void SetDoDragSelection(DragSelectionHook hook) { Hook() = std::move(hook); }

bool DoDragSelection(CTabloView& view) {
  if (!Hook()) return false;
  Hook()(view);
  return true;
}

void SetDoDragObjects(DragObjectsHook hook) { ObjectsHook() = std::move(hook); }

bool DoDragObjects(const ObjectDragRequest& request) {
  if (!ObjectsHook()) return false;
  ObjectsHook()(request);
  return true;
}

}  // namespace penmoor
