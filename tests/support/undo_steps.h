// Test helper standing in for a page's change bracket: opens a step,
// commits it on the root and files it on an undo or redo list, and
// undoes or redoes a record by replaying it inside a step of the
// opposite direction.
#pragma once

#include "model/document/change_type.h"
#include "model/document/open_step.h"
#include "model/document/trim_undo_list.h"
#include "model/document/undo_record.h"
#include "model/objects/pic_obj.h"

namespace penmoor {

class UndoSteps {
 public:
  explicit UndoSteps(CPicObj& pageRoot) : root(pageRoot) {}
  ~UndoSteps() {
    if (g_openRecord != nullptr) Close();
    TrimUndoList(undoList, 0);
    TrimUndoList(redoList, 0);
  }

  void Open(int32_t type = kChangeEdit) {
    g_openRecord = new UndoRecord();
    g_openRecord->changeType = type;
    ++g_changeSerial;
  }

  // Commits the root and files the step: replays of undo go to the redo list.
  ChangedAreas Close() {
    ChangedAreas areas = ChangedAreas::Empty();
    root.CommitChanges(&areas);
    UndoRecord*& list = g_openRecord->changeType == kChangeUndoReplay ? redoList : undoList;
    g_openRecord->next = list;
    list = g_openRecord;
    g_openRecord = nullptr;
    return areas;
  }

  void Undo() { Replay(undoList, kChangeUndoReplay); }
  void Redo() { Replay(redoList, kChangeRedoReplay); }

  CPicObj& root;
  UndoRecord* undoList = nullptr;
  UndoRecord* redoList = nullptr;

 private:
  void Replay(UndoRecord*& list, int32_t type) {
    UndoRecord* record = list;
    list = record->next;
    Open(type);
    record->Replay();
    delete record;
    Close();
  }
};

}  // namespace penmoor
