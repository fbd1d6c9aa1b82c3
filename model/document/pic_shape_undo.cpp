/*
 * Keeps a shape's matrix and a log of its map's edits so that a step can be taken back. The log
 * runs from the constructor on and is freed with the action.
 */
#include "model/document/pic_shape_undo.h"

#include "model/document/change_type.h"
#include "model/document/open_step.h"
#include "model/document/undo_record.h"
#include "model/planar/edges.h"
#include "platform/framework/exceptions.h"

namespace penmoor {

CPicShapeUndo::CPicShapeUndo(CPicShape& target) : shape(&target), matrix(target.matrix) {
  StartChangeLog(log, target.map);
  log.direction = g_openRecord->changeType == kChangeUndoReplay ? 1 : 0;
}

CPicShapeUndo::~CPicShapeUndo() { FreeChangeLog(log); }

void CPicShapeUndo::Undo() {
  // Must come first: it saves the state being left before the matrix and map are overwritten.
  shape->RecordUndo();
  if (!(shape->matrix == matrix)) {
    shape->MarkChanged(MarkKind::kAboutToChange);
    shape->matrix = matrix;
  }
  if (ReplayChangeLog(log) != 0) throw MemoryException();
}

}  // namespace penmoor
