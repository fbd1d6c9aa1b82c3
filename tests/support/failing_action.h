// An undo action that fails its first replays, to make an Undo or a Redo
// fail midway.
#pragma once

#include "model/document/undo_action.h"
#include "platform/framework/exceptions.h"

namespace penmoor {

class FailingAction final : public CUndoAction {
 public:
  explicit FailingAction(int failures) : failuresLeft_(failures) {}
  void Undo() override {
    if (failuresLeft_-- > 0) throw MemoryException();
  }

 private:
  int failuresLeft_;
};

}  // namespace penmoor
