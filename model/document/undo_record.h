// UndoRecord: one undoable step, a list of actions newest first. Records
// form a page's undo and redo lists through their next links.
#pragma once

#include <cstdint>

#include "model/document/undo_action.h"

namespace penmoor {

struct UndoRecord {
  UndoRecord() = default;
  UndoRecord(const UndoRecord&) = delete;
  UndoRecord& operator=(const UndoRecord&) = delete;
  ~UndoRecord() { DeleteActions(); }

  // Takes ownership; the action becomes the head.
  void AddAction(CUndoAction* action);
  // Undoes every action, newest first, into the open step, which becomes
  // a barrier when this one is.
  void Replay();
  void DeleteActions();

  UndoRecord* next = nullptr;  // the older step of the same list
  CUndoAction* firstAction = nullptr;
  int32_t changeType = 0;  // a ChangeType
  // 1 when an embedded or bitmap object was created or deleted in the step.
  int32_t barrier = 0;
};

}  // namespace penmoor
