/*
 * Runs a command's edit as a single page change and walks a group's children in either direction,
 * in a way that lets the visitor remove the child it is given.
 */
#include "editing/commands/view_change.h"

#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"

namespace penmoor {

bool RunViewChange(CTabloView& view, const std::function<void()>& edit) {
  CDocumentPage* page = view.ShownPage();
  // Tested before the change opens, so an edit that runs can count on a page and an edited group.
  if (page == nullptr || view.EditedShape() == nullptr) return false;
  return RunPageChange(*page, kChangeEdit, edit);
}

void ForEachChildBackToFront(CPicObj& parent, const std::function<void(CPicObj&)>& visit) {
  for (CPicObj* child = parent.backmost; child != nullptr;) {
    // The visitor must leave this neighbour in place, as the walk goes on from it.
    CPicObj* next = child->front;
    visit(*child);
    child = next;
  }
}

void ForEachChildFrontToBack(CPicObj& parent, const std::function<void(CPicObj&)>& visit) {
  for (CPicObj* child = parent.frontmost; child != nullptr;) {
    CPicObj* next = child->back;
    visit(*child);
    child = next;
  }
}

bool IsGroup(const CPicObj& object) {
  return dynamic_cast<const CPicShape*>(&object) != nullptr && !IsFloating(object);
}

}  // namespace penmoor
