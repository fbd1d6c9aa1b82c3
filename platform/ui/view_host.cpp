// A view's place among its document's views and its command route.
#include "platform/ui/view_host.h"

namespace penmoor {

ViewHost::~ViewHost() { DetachDocument(); }

void ViewHost::AttachDocument(Document& document, CommandTarget* documentCommands) {
  // Leaves the former document first, so a view is not listed in two documents at once.
  DetachDocument();
  document_ = &document;
  // Kept for DetachDocument, which also runs from the destructor, where the derived class's
  // AsDocumentView can no longer be called.
  asDocumentView_ = &AsDocumentView();
  documentCommands_ = documentCommands;
  document.AddView(*asDocumentView_);
}

void ViewHost::DetachDocument() {
  if (document_ != nullptr) document_->RemoveView(*asDocumentView_);
  document_ = nullptr;
  asDocumentView_ = nullptr;
  documentCommands_ = nullptr;
}

bool ViewHost::OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) {
  if (CommandTarget::OnCmdMsg(id, code, ui)) return true;
  return documentCommands_ != nullptr && documentCommands_->OnCmdMsg(id, code, ui);
}

}  // namespace penmoor
