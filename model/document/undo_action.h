// CUndoAction: one object's state saved by a step, owned by its record.
#pragma once

namespace penmoor {

class CUndoAction {
 public:
  CUndoAction() = default;
  CUndoAction(const CUndoAction&) = delete;
  CUndoAction& operator=(const CUndoAction&) = delete;
  virtual ~CUndoAction() = default;

  // Records the object's current state into the open step, then restores
  // the saved one.
  virtual void Undo() = 0;

  CUndoAction* next = nullptr;
};

}  // namespace penmoor
