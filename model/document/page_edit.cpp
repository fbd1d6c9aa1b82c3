/*
 * Runs a callback between a page's BeginChange and EndChange, aborting when it throws.
 */
#include "model/document/page_edit.h"

#include "platform/framework/exceptions.h"

namespace penmoor {

bool RunPageChange(CDocumentPage& page, ChangeType type, const std::function<void()>& edit) {
  page.BeginChange(type);
  try {
    edit();
  } catch (...) {
    page.AbortChange(std::current_exception());
    return false;
  }
  page.EndChange();
  return true;
}

// Throwing MemoryException makes the outermost abort show the out-of-memory message.
void RequireSuccess(int result) {
  if (result < 0) throw MemoryException();
}

}  // namespace penmoor
