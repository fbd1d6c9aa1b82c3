// Recording undo, the flag setters, change marks and committing a step.
#include "model/objects/pic_obj.h"
#include "model/objects/view_link.h"
#include "model/objects/object_view.h"

namespace penmoor {

// Has to point to a recorder whenever a step is open: both RecordUndo methods call through it
// after testing UndoStepOpen() alone.
ObjectUndoRecorder* g_objectUndoRecorder = nullptr;

void CPicObj::RecordUndo(UndoMode mode) {
  if (!UndoStepOpen()) return;
  // The flag lasts until CommitChanges clears it, so later kBeforeChange calls in a step keep the
  // first saved state. Other modes record regardless.
  if (mode == UndoMode::kBeforeChange && (flags & kObjRecorded) != 0) return;
  // Allocate first: when it throws, the object is left as it was.
  g_objectUndoRecorder->Record(*this, mode);
  // Marks the path up to the root so the commit reaches this object and clears kObjRecorded. Left
  // set, the flag would suppress the record in the next step.
  MarkChanged(MarkKind::kDescendantChanged);
  flags |= kObjRecorded;
}

void CPicObj::SetSelected(bool on) {
  // A request to select a locked object becomes a request to deselect it.
  if ((flags & kObjLocked) != 0) on = false;
  if (((flags & kObjSelected) != 0) == on) return;
  RecordUndo(UndoMode::kBeforeChange);
  MarkChanged(MarkKind::kAboutToChange);
  flags ^= kObjSelected;
}

void CPicObj::SetLocked(bool locked, bool background) {
  const uint8_t wanted = (locked ? kObjLocked : 0) | (background ? kObjBackground : 0);
  if ((flags & (kObjLocked | kObjBackground)) == wanted) return;
  RecordUndo(UndoMode::kBeforeChange);
  MarkChanged(MarkKind::kAboutToChange);
  flags = (flags & ~(kObjLocked | kObjBackground)) | wanted;
  // Locking also deselects, under the same undo action: flags 0x01 become 0x03, then 0x02.
  if (locked) flags &= ~kObjSelected;
}

void CPicObj::SetFloating(bool on) {
  if (((flags & kObjFloating) != 0) == on) return;
  RecordUndo(UndoMode::kBeforeChange);
  MarkChanged(MarkKind::kAboutToChange);
  flags ^= kObjFloating;
}

void CPicObj::MarkChanged(MarkKind kind) {
  if (kind == MarkKind::kDescendantChanged) {
    // Stopping at the first marked object relies on its ancestors being marked already.
    for (CPicObj* o = this; o != nullptr && (o->flags & kObjDescendantChanged) == 0; o = o->parent) {
      o->flags |= kObjDescendantChanged;
    }
    return;
  }
  if (kind == MarkKind::kNewObject) {
    flags |= kObjBoundsChanged;
    // A new object covered nothing before. With kObjBoundsChanged set, a later kAboutToChange in
    // the step won't save an old area either.
    Rect::SetEmpty(oldArea);
  } else if ((flags & kObjBoundsChanged) == 0) {
    flags |= kObjBoundsChanged;
    GetBounds(oldArea, false);  // unions: keeps what removed children covered
  }
  if (parent != nullptr) parent->MarkChanged(MarkKind::kDescendantChanged);
}

void CPicObj::CommitChanges(ChangedAreas* out) {
  ChangedAreas areas = ChangedAreas::Empty();
  const Rect ownOldArea = oldArea;
  Rect::SetEmpty(oldArea);
  if ((flags & kObjDescendantChanged) != 0) {
    // Every child is visited, marked or not, but an unmarked child doesn't descend further.
    for (CPicObj* child = backmost; child != nullptr; child = child->front) {
      child->CommitChanges(&areas);
    }
    flags &= ~kObjDescendantChanged;
  }
  if ((flags & kObjBoundsChanged) != 0) {
    Rect bounds;
    Rect::SetEmpty(bounds);
    GetBounds(bounds, false);
    areas.AddNew(bounds);
    flags &= ~kObjBoundsChanged;
  }
  areas.AddOld(ownOldArea);
  FinishChange(areas);
  // The areas already include those of the children, so a view linked to the root repaints for
  // changes deep in the tree.
  for (ViewLink* link = firstLink; link != nullptr; link = link->next) {
    if (!link->invalidate) continue;
    for (int i = 0; i < areas.repaint.count; ++i) link->view->InvalidateDocRect(areas.repaint.rects[i]);
  }
  if (out != nullptr) {
    Rect::Union(out->newArea, areas.newArea, out->newArea);
    Rect::Union(out->oldArea, areas.oldArea, out->oldArea);
    out->repaint.AddAll(areas.repaint);
  }
  flags &= ~kObjRecorded;
}

}  // namespace penmoor
