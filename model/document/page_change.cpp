// BeginChange, EndChange and AbortChange: the bracket around every change
// of a page's content.
#include <new>

#include "model/document/document_page.h"
#include "model/document/open_step.h"
#include "model/document/page_application.h"
#include "platform/framework/exceptions.h"

namespace penmoor {
namespace {

constexpr int32_t kOrdinaryEdit = kChangeEdit;
constexpr int32_t kJoiningKinds = 0xFF;  // typing, selection, spacing, nudging

bool JoinsNewestStep(ChangeType type) {
  return (type & kOrdinaryEdit) != 0 && (type & kJoiningKinds) != 0;
}

void ReportFailure(std::exception_ptr e) {
  if (e == nullptr) return;
  PageMessage message = kMsgOperationFailed;
  try {
    std::rethrow_exception(e);
  } catch (const MemoryException&) {
    message = kMsgNoMemoryForOperation;
  } catch (const std::bad_alloc&) {
    message = kMsgNoMemoryForOperation;
  } catch (...) {
  }
  ShowPageMessage(message, MessageIcon::kExclamation);
}

}  // namespace

void CDocumentPage::BeginChange(ChangeType type) {
  if (loaded == 0) throw MemoryException();
  if (++changeNesting > 1) return;
  ++changeCount;
  g_openPage = this;
  BeginWait();
  CPicObj::ResetReadObjects(false);
  if (type == kChangeUnrecorded) return;
  if (JoinsNewestStep(type) && undoList != nullptr && undoList->changeType == type &&
      redoList == nullptr) {
    joinedStep_ = undoList;
  }
  OpenNewStep(type);
}

void CDocumentPage::OpenNewStep(ChangeType type) {
  auto* record = new (std::nothrow) UndoRecord();
  if (record == nullptr) throw MemoryException();
  record->changeType = type;
  // The joined part gets a serial of its own too: objects that record
  // once a serial must record again, or an abort could not undo them.
  g_changeSerial = ++serial;
  openStep_ = record;
  g_openRecord = record;
  if (joinedStep_ != nullptr) return;
  if ((type & kOrdinaryEdit) != 0) TrimUndo(CurrentUndoLevels());
  UndoRecord*& list = type == kChangeUndoReplay ? redoList : undoList;
  record->next = list;
  list = record;
}

void CDocumentPage::EndChange() {
  if (changeNesting == 0) return;
  if (--changeNesting > 0) return;
  root->CommitChanges(nullptr);
  document->RefreshTransformHandles(*this);
  document->MarkModified();
  dirty = 1;
  g_openPage = nullptr;
  g_openRecord = nullptr;
  FileJoinedPart();
  openStep_ = nullptr;
  document->StartOleUpdateTimer();
  EndWait();
  CPicObj::ResetReadObjects(false);
}

// The joined part's actions go in front of the step's older ones, so a
// replay undoes the newest first.
void CDocumentPage::FileJoinedPart() {
  if (joinedStep_ == nullptr) return;
  CUndoAction* newest = openStep_->firstAction;
  if (newest != nullptr) {
    CUndoAction* oldest = newest;
    while (oldest->next != nullptr) oldest = oldest->next;
    oldest->next = joinedStep_->firstAction;
    joinedStep_->firstAction = newest;
    openStep_->firstAction = nullptr;
  }
  joinedStep_->barrier |= openStep_->barrier;
  delete openStep_;
  joinedStep_ = nullptr;
}

void CDocumentPage::AbortChange(std::exception_ptr e) {
  if (changeNesting > 0) {
    if (--changeNesting > 0) {
      if (e != nullptr) std::rethrow_exception(e);
      return;
    }
    UndoOpenStep();
    CPicObj::ResetReadObjects(true);
    root->CommitChanges(nullptr);
    document->RefreshTransformHandles(*this);
    EndWait();
  }
  ReportFailure(e);
}

void CDocumentPage::UndoOpenStep() {
  g_openPage = nullptr;
  g_openRecord = nullptr;
  UndoRecord* step = openStep_;
  const bool joined = joinedStep_ != nullptr;
  openStep_ = nullptr;
  joinedStep_ = nullptr;
  if (step == nullptr) return;
  root->CommitChanges(nullptr);
  // A joined part is on no list; a new step is the head of its list.
  if (!joined) {
    UndoRecord*& list = step->changeType == kChangeUndoReplay ? redoList : undoList;
    list = step->next;
    step->next = nullptr;
  }
  BeginWait();
  try {
    step->Replay();
  } catch (...) {
    // The page is as far back as the replay got; nothing more can be done.
  }
  EndWait();
  delete step;
}

}  // namespace penmoor
