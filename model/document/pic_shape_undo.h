// CPicShapeUndo: a shape's matrix before a step changed it, and the log
// of the step's edits of its map.
#pragma once

#include "model/document/undo_action.h"
#include "model/geometry/matrix.h"
#include "model/objects/pic_shape.h"
#include "model/planar/planar_map.h"

namespace penmoor {

class CPicShapeUndo final : public CUndoAction {
 public:
  // Starts the log on the shape's map: a log made while an undo step is
  // replayed runs the other way.
  explicit CPicShapeUndo(CPicShape& target);
  ~CPicShapeUndo() override;

  // Throws MemoryException when the map cannot be restored; the opener
  // then aborts the step.
  void Undo() override;

  CPicShape* shape;
  Matrix matrix;
  MapChangeLog log;
};

}  // namespace penmoor
