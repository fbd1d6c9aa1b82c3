#include "editing/view/drag_selection.h"

#include <utility>

namespace penmoor {

namespace {

DragSelectionHook& Hook() {
  static DragSelectionHook hook;
  return hook;
}

}  // namespace

void SetDoDragSelection(DragSelectionHook hook) { Hook() = std::move(hook); }

bool DoDragSelection(CTabloView& view) {
  if (!Hook()) return false;
  Hook()(view);
  return true;
}

}  // namespace penmoor
