/*
 * Forwards wait-cursor, undo-level and message calls to the installed implementations through
 * global pointers, which start out null.
 */
#include "model/document/page_application.h"

namespace penmoor {

WaitCursor* g_waitCursor = nullptr;
UndoLevelsSetting* g_undoLevelsSetting = nullptr;
PageMessageBox* g_pageMessageBox = nullptr;

void BeginWait() {
  if (g_waitCursor != nullptr) g_waitCursor->BeginWait();
}

void EndWait() {
  if (g_waitCursor != nullptr) g_waitCursor->EndWait();
}

// The setting is asked on each call, so no copy here can go stale.
int32_t CurrentUndoLevels() {
  return g_undoLevelsSetting != nullptr ? g_undoLevelsSetting->UndoLevels() : kDefaultUndoLevels;
}

void ShowPageMessage(PageMessage message, MessageIcon icon) {
  if (g_pageMessageBox != nullptr) g_pageMessageBox->Show(message, icon);
}

}  // namespace penmoor
