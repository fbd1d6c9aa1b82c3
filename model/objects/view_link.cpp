/*
 * Keeps each attached link in its object's singly linked list, moving it by detaching first, so a
 * link is in one list at most.
 */
#include "model/objects/view_link.h"

#include "model/objects/pic_obj.h"

namespace penmoor {

void ViewLink::Init(ObjectView* owner, bool repaintOnChange) {
  Detach();
  view = owner;
  invalidate = repaintOnChange;
}

void ViewLink::Attach(CPicObj* target) {
  Detach();
  if (target == nullptr) return;
  object = target;
  next = target->firstLink;
  target->firstLink = this;
}

void ViewLink::Detach() {
  if (object == nullptr) return;
  // Walking the pointers themselves lets the head be removed like any other link.
  ViewLink** at = &object->firstLink;
  while (*at != this) at = &(*at)->next;
  *at = next;
  next = nullptr;
  object = nullptr;
}

}  // namespace penmoor
