// Changing the page shown: the new page is acquired (loaded) before the
// old one is let go, so a page that cannot be read leaves the view on
// the page it showed.
#include <exception>

#include "editing/view/page_tab_bar.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_application.h"
#include "model/document/tablo_doc.h"

namespace penmoor {

void CTabloView::LinkPageRoot() {
  CPicObj* root = page_ != nullptr ? page_->root : nullptr;
  rootLink_.Attach(root);
  groupLink_.Attach(root);
}

void CTabloView::GoToPage(CDocumentPage& page) {
  if (&page == page_) return;
  const WaitScope wait;
  page.Acquire();
  // Acquire has told the user; an empty stand-in is worth showing only
  // when there is no page to stay on.
  if (page.loaded == 0 && page_ != nullptr) {
    page.Release();
    return;
  }
  // The edit ends on the page it belongs to, so a blank text goes.
  BeginTextEdit(nullptr);
  CDocumentPage* old = UnlinkPage();
  Rect::SetEmpty(handleRect_);  // the handles went with the old page
  page_ = &page;
  LinkPageRoot();
  // The old page may fail to write; it then stays loaded and dirty in
  // the document, and the failure passes on once the view shows the new
  // page.
  std::exception_ptr releaseFailure;
  if (old != nullptr) {
    try {
      old->Release();
    } catch (...) {
      releaseFailure = std::current_exception();
    }
  }
  if (CTabloDoc* doc = TabloDoc()) doc->SetCurrentPage(&page);
  RefreshPageTabs();
  if (pageTabBar_ != nullptr) pageTabBar_->ScrollToCurrentTab();
  InvalidateAll();
  UpdateScrollSizes();
  if (releaseFailure) std::rethrow_exception(releaseFailure);
}

void CTabloView::RefreshPageTabs() {
  if (pageTabBar_ != nullptr) pageTabBar_->Refresh();
}

}  // namespace penmoor
