#include "model/document/pic_obj_undo.h"

#include "model/document/open_step.h"

namespace penmoor {
namespace {

// Undoing a creation deletes the object and the other way round, so the
// step being made can redo what is undone.
UndoMode OppositeMode(UndoMode mode) {
  switch (mode) {
    case UndoMode::kCreated:
      return UndoMode::kDeleted;
    case UndoMode::kDeleted:
      return UndoMode::kCreated;
    case UndoMode::kBeforeChange:
      break;
  }
  return UndoMode::kBeforeChange;
}

}  // namespace

CPicObjUndo::CPicObjUndo(CPicObj& target, UndoMode recordedAs)
    : object(&target),
      parent(target.parent),
      front(target.front),
      back(target.back),
      frontmost(target.frontmost),
      backmost(target.backmost),
      flags(target.flags & kObjSavedFlags),
      mode(recordedAs) {}

CPicObjUndo::~CPicObjUndo() {
  if (mode != UndoMode::kDeleted) return;
  object->ReleaseResources();
  delete object;
}

void CPicObjUndo::Undo() {
  // Undone while nothing records (an aborted step), a creation leaves no
  // other action to own the object: this one frees it.
  const bool ownsUndoneCreation = mode == UndoMode::kCreated && g_openRecord == nullptr;
  if (mode == UndoMode::kCreated) object->NotifyLinksRemoved();
  object->RecordUndo(OppositeMode(mode));
  if (object->parent != parent) object->CommitBeforeLeavingParent();

  // Each object restores its own links; the neighbours' actions restore theirs.
  object->flags = (object->flags & ~kObjSavedFlags) | flags;
  object->parent = parent;
  object->front = front;
  object->back = back;
  object->frontmost = frontmost;
  object->backmost = backmost;
  object->MarkChanged(MarkKind::kAboutToChange);
  // Otherwise the object is back where it was, or the step being recorded
  // owns it: destroying this record must not free it.
  mode = ownsUndoneCreation ? UndoMode::kDeleted : UndoMode::kBeforeChange;
}

}  // namespace penmoor
