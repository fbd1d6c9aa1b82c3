// Undo and Redo: replaying a page's newest step inside a step of the
// opposite direction.
#include "model/document/document_page.h"
#include "model/document/page_application.h"

namespace penmoor {

void CDocumentPage::Undo() { Replay(undoList, kChangeUndoReplay); }

void CDocumentPage::Redo() { Replay(redoList, kChangeRedoReplay); }

void CDocumentPage::Replay(UndoRecord*& from, ChangeType replayType) {
  UndoRecord* record = from;
  if (record == nullptr) return;
  from = record->next;
  record->next = nullptr;
  BeginWait();
  bool replayed = false;
  try {
    BeginChange(replayType);
    record->Replay();
    replayed = true;
  } catch (...) {
    AbortChange(std::current_exception());
  }
  EndChange();
  if (replayed) {
    delete record;
  } else {
    // The abort put the page back as it was before the replay, so the
    // step goes back too and the older steps still fit the page.
    record->next = from;
    from = record;
  }
  EndWait();
}

}  // namespace penmoor
