// Linking objects into and out of the tree, and deleting them.
#include <cassert>

#include "model/objects/object_view.h"
#include "model/objects/pic_obj.h"
#include "model/objects/view_link.h"

namespace penmoor {

// Finds the two future neighbours first; null means the child becomes that end of the list. With A
// behind B, kInFrontOf A gives newBack = A and newFront = B. In an empty list both stay null and
// the child becomes frontmost and backmost.
void CPicObj::InsertChild(CPicObj* child, InsertWhere where, CPicObj* reference) {
  assert(child != nullptr && child->parent == nullptr && "The child must be out of every tree.");
  CPicObj* newBack = nullptr;
  CPicObj* newFront = nullptr;
  switch (where) {
    case InsertWhere::kFrontmost:
      newBack = frontmost;
      break;
    case InsertWhere::kBackmost:
      newFront = backmost;
      break;
    case InsertWhere::kInFrontOf:
      assert(reference != nullptr && reference->parent == this && "The reference must be a child.");
      newBack = reference;
      newFront = reference->front;
      break;
    case InsertWhere::kBehind:
      assert(reference != nullptr && reference->parent == this && "The reference must be a child.");
      newFront = reference;
      newBack = reference->back;
      break;
  }
  // Every record before any link changes, so a MemoryException leaves
  // the tree as it was.
  child->RecordUndo(UndoMode::kBeforeChange);
  if (newBack != nullptr) newBack->RecordUndo(UndoMode::kBeforeChange);
  if (newFront != nullptr) newFront->RecordUndo(UndoMode::kBeforeChange);
  // This object's own fields change only when the child becomes an end of the list.
  if (newBack == nullptr || newFront == nullptr) RecordUndo(UndoMode::kBeforeChange);

  child->parent = this;
  child->back = newBack;
  child->front = newFront;
  (newBack != nullptr ? newBack->front : backmost) = child;
  (newFront != nullptr ? newFront->back : frontmost) = child;
  // Comes after the parent is set, so the mark climbs through the new ancestors and the next
  // commit finds the child.
  child->MarkChanged(MarkKind::kNewObject);
}

void CPicObj::Unlink() {
  if (parent == nullptr) return;
  RecordUndo(UndoMode::kBeforeChange);
  if (back != nullptr) back->RecordUndo(UndoMode::kBeforeChange);
  if (front != nullptr) front->RecordUndo(UndoMode::kBeforeChange);
  if (back == nullptr || front == nullptr) parent->RecordUndo(UndoMode::kBeforeChange);
  // Needs the parent pointer, which UnlinkWithoutUndo clears.
  CommitBeforeLeavingParent();
  UnlinkWithoutUndo();
}

void CPicObj::CommitBeforeLeavingParent() {
  // Forces the whole bounds into the commit even if nothing in the object had changed.
  MarkChanged(MarkKind::kAboutToChange);
  ChangedAreas covered = ChangedAreas::Empty();
  CommitChanges(&covered);
  if (parent == nullptr) return;
  // Both areas count as old for the parent, since the object will be gone from each. If it moved
  // in this step from x 0..10 to x 20..30, the parent's old area grows to span 0..30.
  Rect::Union(parent->oldArea, covered.oldArea, parent->oldArea);
  Rect::Union(parent->oldArea, covered.newArea, parent->oldArea);
}

void CPicObj::UnlinkWithoutUndo() {
  if (parent == nullptr) return;
  (back != nullptr ? back->front : parent->backmost) = front;
  (front != nullptr ? front->back : parent->frontmost) = back;
  parent = nullptr;
  front = nullptr;
  back = nullptr;
}

void CPicObj::Delete() {
  while (frontmost != nullptr) frontmost->Delete();  // each leaves this list
  // Views must forget the object while it still exists, as the branch below may free it.
  NotifyLinksRemoved();
  if (!UndoStepOpen()) {
    ReleaseResources();
    delete this;
    return;
  }
  // Recorded while the parent and sibling links are still in place. It also sets kObjRecorded, so
  // the RecordUndo in Unlink adds no second action for this object.
  RecordUndo(UndoMode::kDeleted);  // the action owns this from here
  Unlink();
  MarkChanged(MarkKind::kAboutToChange);
}

void CPicObj::NotifyLinksRemoved() {
  // A view usually detaches its link when told, so step on first.
  for (ViewLink* link = firstLink; link != nullptr;) {
    ViewLink* next = link->next;
    link->view->ForgetObject(this);
    link = next;
  }
}

}  // namespace penmoor
