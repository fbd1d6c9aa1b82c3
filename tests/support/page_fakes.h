// Test doubles for what a page reaches outside the model: a document that
// counts its calls and loads or stores pages on demand, and an
// application that logs wait levels, settings and message boxes.
#pragma once

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "model/document/document_page.h"
#include "model/document/page_application.h"
#include "model/document/page_document.h"

namespace penmoor {

class FakePageDocument : public PageDocument {
 public:
  int32_t TakeNextPageNumber() override { return nextNumber++; }
  void MarkModified() override { ++modified; }
  void StartOleUpdateTimer() override { ++timerStarts; }
  void RefreshTransformHandles(CDocumentPage&) override { ++handleRefreshes; }
  CDocumentPage*& PageChainHead() override { return firstPage; }
  void DiscardPageData(CDocumentPage&) override { ++discards; }
  void ForgetCurrentPage(CDocumentPage& page) override {
    if (currentPage == &page) currentPage = nullptr;
  }
  void LoadPage(CDocumentPage& page) override {
    ++loads;
    if (load) load(page);
  }
  void StorePage(CDocumentPage& page) override {
    ++stores;
    if (store) store(page);
  }

  int32_t nextNumber = 1;
  int modified = 0;
  int timerStarts = 0;
  int handleRefreshes = 0;
  int loads = 0;
  int stores = 0;
  int discards = 0;
  CDocumentPage* firstPage = nullptr;
  CDocumentPage* currentPage = nullptr;
  std::function<void(CDocumentPage&)> load;
  std::function<void(CDocumentPage&)> store;
};

// Installs itself for the test's lifetime.
class FakeApplication : public WaitCursor, public UndoLevelsSetting, public PageMessageBox {
 public:
  FakeApplication() {
    g_waitCursor = this;
    g_undoLevelsSetting = this;
    g_pageMessageBox = this;
  }
  ~FakeApplication() {
    g_waitCursor = nullptr;
    g_undoLevelsSetting = nullptr;
    g_pageMessageBox = nullptr;
  }

  void BeginWait() override { ++waitLevel; }
  void EndWait() override { --waitLevel; }
  int32_t UndoLevels() const override { return undoLevels; }
  void Show(PageMessage message, MessageIcon icon) override { shown.emplace_back(message, icon); }

  int waitLevel = 0;
  int32_t undoLevels = kDefaultUndoLevels;
  std::vector<std::pair<PageMessage, MessageIcon>> shown;
};

// One whole change, as a command makes it: a failure aborts it.
template <class Edit>
void RunChange(CDocumentPage& page, ChangeType type, Edit edit) {
  page.BeginChange(type);
  try {
    edit();
  } catch (...) {
    page.AbortChange(std::current_exception());
  }
  page.EndChange();
}

inline int StepCount(const UndoRecord* list) {
  int n = 0;
  for (; list != nullptr; list = list->next) ++n;
  return n;
}

}  // namespace penmoor
