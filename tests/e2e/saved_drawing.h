// A drawing file the editor saved, read back by the document classes
// without the editor, its first page loaded while this lives.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "tests/support/page_fakes.h"

namespace penmoor {

class SavedDrawing {
 public:
  explicit SavedDrawing(const std::string& path) {
    opened_ = document.OpenDocumentFile(path);
    EXPECT_TRUE(opened_) << document.LastError();
    if (opened_) document.firstPage->Acquire();
  }
  SavedDrawing(const SavedDrawing&) = delete;
  SavedDrawing& operator=(const SavedDrawing&) = delete;
  ~SavedDrawing() {
    if (opened_) document.firstPage->Release();
  }
  // The first page's root; null when the file did not open.
  CPicObj* Root() const { return opened_ ? document.firstPage->root : nullptr; }

  FakeApplication application;
  CTabloDoc document;

 private:
  bool opened_ = false;
};

}  // namespace penmoor
