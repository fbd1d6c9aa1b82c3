// A document's name, title, modified flag and views.
#include "platform/framework/document.h"

#include <algorithm>
#include <filesystem>

#include "platform/framework/document_template.h"

namespace penmoor {

RecentFileList* g_recentFileList = nullptr;

void Document::SetPathName(const std::string* path, bool addToRecent) {
  if (path == nullptr) {
    // Only the path is cleared; the title stays until someone sets another.
    pathName_.clear();
    return;
  }
  pathName_ = *path;
  title_ = std::filesystem::path(*path).filename().string();
  if (addToRecent && g_recentFileList != nullptr) g_recentFileList->Add(*path);
}

void Document::AddView(DocumentView& view) { views_.push_back(&view); }

void Document::RemoveView(DocumentView& view) { std::erase(views_, &view); }

void Document::UpdateAllViews(DocumentView* sender, intptr_t hint) {
  // OnUpdate must not add or remove views of this document, since changing views_ would invalidate
  // this loop.
  for (DocumentView* view : views_) {
    if (view != sender) view->OnUpdate(sender, hint);
  }
}

void DocumentTemplate::SetDefaultTitle(Document& document) {
  // The counter rises before it is used: from 2, the next title ends in 3.
  document.SetTitle(untitledBase_ + std::to_string(++untitledCount_));
}

}  // namespace penmoor
