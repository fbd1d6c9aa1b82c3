/*
 * A frame keeps no document pointer of its own here: it asks its active view each time, and
 * without a view the answer is null.
 */
#include "platform/ui/document_frame.h"

#include "platform/ui/view_host.h"

namespace penmoor {

Document* DocumentFrame::GetActiveDocument() const {
  const ViewHost* view = GetActiveView();
  return view != nullptr ? view->GetDocument() : nullptr;
}

}  // namespace penmoor
