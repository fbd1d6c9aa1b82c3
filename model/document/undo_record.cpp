/*
 * Pushes actions at the head, so replay runs against the order they were added, and deletion
 * leaves an empty list.
 */
#include "model/document/undo_record.h"

#include "model/document/open_step.h"

namespace penmoor {

void UndoRecord::AddAction(CUndoAction* action) {
  action->next = firstAction;
  firstAction = action;
}

void UndoRecord::Replay() {
  // Without an open step the actions still run; only the mark is skipped.
  if (g_openRecord != nullptr && barrier != 0) g_openRecord->barrier = 1;
  for (CUndoAction* action = firstAction; action != nullptr; action = action->next) action->Undo();
}

void UndoRecord::DeleteActions() {
  while (firstAction != nullptr) {
    CUndoAction* action = firstAction;
    firstAction = action->next;
    delete action;
  }
}

}  // namespace penmoor
