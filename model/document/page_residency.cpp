// Acquire and Release: loading a page on its first reference and writing
// and freeing it on its last.
#include <new>

#include "model/document/document_page.h"
#include "model/document/page_application.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/exceptions.h"

namespace penmoor {

void CDocumentPage::Acquire() {
  ++referenceCount;
  if (root != nullptr) return;
  BeginWait();
  bool failed = true;
  try {
    document->LoadPage(*this);
    failed = false;
  } catch (const MemoryException&) {
    ShowPageMessage(kMsgNoMemoryForPage, MessageIcon::kNone);
  } catch (const std::bad_alloc&) {
    ShowPageMessage(kMsgNoMemoryForPage, MessageIcon::kNone);
  } catch (...) {
    ShowPageMessage(kMsgPageLoadFailed, MessageIcon::kNone);
  }
  // A failed page is shown empty but not loaded, so nothing edits it and
  // no save replaces the stream it could not read.
  if (failed) {
    delete root;
    root = new CPicShape();
    loaded = 0;
  } else {
    loaded = 1;
  }
  EndWait();
}

void CDocumentPage::Release() {
  if (--referenceCount > 0) return;
  if (dirty != 0 && loaded != 0) {
    // A throw leaves the page loaded and dirty, so nothing is lost.
    document->StorePage(*this);
    dirty = 0;
  }
  FreeContents();
}

}  // namespace penmoor
