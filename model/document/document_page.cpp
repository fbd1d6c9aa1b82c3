// A page's names, its contents and its undo lists.
#include "model/document/document_page.h"

#include <cstdio>

#include "model/document/trim_undo_list.h"
#include "model/objects/pic_shape.h"

namespace penmoor {
// Both names start from the same number. The page is not put into the document's chain here.
void CDocumentPage::Init(PageDocument& doc) {
  document = &doc;
  const int32_t number = doc.TakeNextPageNumber();
  std::snprintf(streamName, sizeof streamName, kPageNameFormat, number);
  std::snprintf(displayName, sizeof displayName, kPageNameFormat, number);
  referenceCount = 1;
  root = new CPicShape();
  dirty = 1;
  loaded = 1;
}

// The head moves only if it is this page, so unlinking a page that is in no chain leaves the chain
// alone.
void CDocumentPage::Unlink() {
  if (previousPage != nullptr) {
    previousPage->nextPage = nextPage;
  } else if (document != nullptr && document->PageChainHead() == this) {
    document->PageChainHead() = nextPage;
  }
  if (nextPage != nullptr) nextPage->previousPage = previousPage;
  nextPage = nullptr;
  previousPage = nullptr;
}

// The document pointer is cleared last because the steps before it, Unlink's change of the chain
// head included, still need it.
void CDocumentPage::RemoveFromDocument() {
  document->DiscardPageData(*this);
  FreeContents();
  Unlink();
  document->ForgetCurrentPage(*this);
  document = nullptr;
}

// The redo list is emptied whatever n is.
void CDocumentPage::TrimUndo(int32_t n) {
  TrimUndoList(undoList, n);
  TrimUndoList(redoList, 0);
}

// Also run by the destructor; a null root is harmless to delete.
void CDocumentPage::FreeContents() {
  // The steps go first: deleted objects they hold are out of the tree.
  TrimUndoList(undoList, 0);
  TrimUndoList(redoList, 0);
  delete root;
  root = nullptr;
  loaded = 0;
}

}  // namespace penmoor
