/*
 * Cuts through a pointer to the link itself, so emptying the whole list needs no special case for
 * head.
 */
#include "model/document/trim_undo_list.h"

namespace penmoor {

void TrimUndoList(UndoRecord*& head, int32_t n) {
  UndoRecord** cut = &head;
  if (n > kUnlimitedUndoLevels) {
    while (*cut != nullptr && (*cut)->barrier == 0) cut = &(*cut)->next;
  } else {
    // With n = 2 and three records, cut ends at the second's next and one record goes.
    for (int32_t kept = 0; kept < n && *cut != nullptr; ++kept) cut = &(*cut)->next;
  }
  // Reverse the cut-off tail so that it is deleted oldest first.
  UndoRecord* oldestFirst = nullptr;
  for (UndoRecord* r = *cut; r != nullptr;) {
    UndoRecord* older = r->next;
    r->next = oldestFirst;
    oldestFirst = r;
    r = older;
  }
  *cut = nullptr;
  while (oldestFirst != nullptr) {
    UndoRecord* r = oldestFirst;
    oldestFirst = r->next;
    delete r;
  }
}

}  // namespace penmoor
