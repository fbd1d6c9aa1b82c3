// The page commands of the view (Format menu and the tab bar's menu) and
// the Page Tabs command: pages are added, deleted, renamed and switched;
// none of it is undone.
#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

#include "editing/view/page_name_prompt.h"
#include "editing/view/page_tab_bar.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_command_ids.h"
#include "model/document/page_application.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/layout_bar.h"
#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"

namespace penmoor {

namespace {

// The drawing views of the document that show the page.
std::vector<DrawingView*> ViewsShowing(const CTabloDoc& doc, const CDocumentPage& page) {
  std::vector<DrawingView*> showing;
  for (DocumentView* view : doc.Views()) {
    auto* drawing = dynamic_cast<DrawingView*>(view);
    if (drawing != nullptr && drawing->ShownPage() == &page) showing.push_back(drawing);
  }
  return showing;
}

bool AskToDelete(const CDocumentPage& page) {
  const std::string question = FormatString1(kStrDeletePageQuestion, PageTabText(page).toStdString());
  return ShowMessageText(question, MessageBoxIcon::kExclamation, MessageBoxButtons::kOkCancel) ==
         MessageBoxResult::kOk;
}

}  // namespace

void CTabloView::ShowPageTabs(bool on) {
  BarArea* frame = BarAreaOf(*this);
  if (!on) {
    delete pageTabBar_;  // clears pageTabBar_
    if (frame != nullptr) frame->RecalcLayout();
    return;
  }
  if (pageTabBar_ != nullptr || frame == nullptr) return;
  new CPageTabBar(*this, *frame, &pageTabBar_);
  const CTabloDoc* doc = TabloDoc();
  pageTabBar_->SetInPlace(doc != nullptr && doc->IsInPlaceActive());
  RaiseAdornments();
  frame->RecalcLayout();
  pageTabBar_->ScrollToCurrentTab();
}

void CTabloView::OnAddPage() {
  CTabloDoc* doc = TabloDoc();
  if (doc == nullptr || page_ == nullptr) return;
  auto* page = new CDocumentPage();
  page->Init(*doc);  // held once, by this command
  doc->InsertPageAfter(page, page_);
  try {
    GoToPage(*page);
  } catch (...) {
    page->Release();
    throw;
  }
  page->Release();
  ShowPageTabs(true);
  doc->pageTabsShown = 1;
}

void CTabloView::OnDeletePage() {
  CTabloDoc* doc = TabloDoc();
  if (doc == nullptr || page_ == nullptr) return;
  CDocumentPage* doomed = page_;
  CDocumentPage* replacement = doomed->nextPage != nullptr ? doomed->nextPage : doomed->previousPage;
  if (replacement == nullptr || !AskToDelete(*doomed)) return;
  // Loaded before anything goes: a view that could not show the
  // neighbour would go on showing the freed page. Acquire has told the
  // user why it could not.
  replacement->Acquire();
  if (replacement->loaded == 0) {
    replacement->Release();
    return;
  }
  for (DrawingView* view : ViewsShowing(*doc, *doomed)) {
    // The doomed page may fail to write as the view lets it go; it is
    // about to be destroyed, so that loses nothing.
    try {
      view->GoToPage(*replacement);
    } catch (const std::exception&) {
    }
  }
  replacement->Release();
  doomed->RemoveFromDocument();
  delete doomed;
  doc->RefreshAllViews();
}

void CTabloView::OnRenamePage() {
  CTabloDoc* doc = TabloDoc();
  PageNamePrompt* prompt = GetPageNamePrompt();
  if (doc == nullptr || page_ == nullptr || prompt == nullptr) return;
  const std::optional<std::string> name = prompt->AskPageName(this, page_->displayName);
  if (!name) return;
  const size_t length = std::min(name->size(), sizeof page_->displayName - 1);
  std::memset(page_->displayName, 0, sizeof page_->displayName);
  std::memcpy(page_->displayName, name->data(), length);
  page_->tabWidth = -1;  // measured again with the new name
  doc->RefreshAllViews();
}

void CTabloView::AddPageHandlers() {
  CommandMap& map = MessageMap();
  map.On(kCmdAddPage, [this] { OnAddPage(); });
  map.On(kCmdDeletePage, [this] { OnDeletePage(); });
  map.OnUpdate(kCmdDeletePage, [this](CommandUI& ui) {
    ui.Enable(page_ != nullptr && (page_->nextPage != nullptr || page_->previousPage != nullptr));
  });
  map.On(kCmdRenamePage, [this] { OnRenamePage(); });
  map.On(kCmdNextPage, [this] {
    if (page_ != nullptr && page_->nextPage != nullptr) GoToPage(*page_->nextPage);
  });
  map.On(kCmdPreviousPage, [this] {
    if (page_ != nullptr && page_->previousPage != nullptr) GoToPage(*page_->previousPage);
  });
  map.On(kCmdPageTabs, [this] {
    ShowPageTabs(pageTabBar_ == nullptr);
    if (CTabloDoc* doc = TabloDoc()) doc->pageTabsShown = pageTabBar_ != nullptr ? 1 : 0;
  });
  map.OnUpdate(kCmdPageTabs, [this](CommandUI& ui) { ui.SetCheck(pageTabBar_ != nullptr ? kChecked : kUnchecked); });
}

}  // namespace penmoor
