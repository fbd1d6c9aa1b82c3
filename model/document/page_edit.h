// One edit of a page as one undo step: the edit runs inside a change of
// the page (which holds a wait-cursor level); a failure aborts the change, which
// restores the page and tells the user. Inside another change the failure
// passes on to the outer one instead.
#pragma once

#include <functional>

#include "model/document/document_page.h"

namespace penmoor {

// False when the edit failed and the page was restored.
bool RunPageChange(CDocumentPage& page, ChangeType type, const std::function<void()>& edit);

// The model's operations answer -1 when memory or a table ran out; inside
// an edit that is a failure of the whole change.
void RequireSuccess(int result);

}  // namespace penmoor
