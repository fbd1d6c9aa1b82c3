// Flat archives of drawing objects in memory: duplicates, the clipboard
// and drag data. Embedded items in such a stream have no pages of their
// own; they belong to g_flatArchivePage while it is written or read.
#pragma once

#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "platform/framework/archive.h"

namespace penmoor {

// g_flatArchivePage is the page for the scope's life and null after it,
// however the reading or writing ends.
class FlatArchivePageScope {
 public:
  explicit FlatArchivePageScope(CDocumentPage* page) { g_flatArchivePage = page; }
  FlatArchivePageScope(const FlatArchivePageScope&) = delete;
  FlatArchivePageScope& operator=(const FlatArchivePageScope&) = delete;
  ~FlatArchivePageScope() { g_flatArchivePage = nullptr; }
};

// A flat archive of the drawing over the stream.
class FlatArchive : public Archive {
 public:
  FlatArchive(ByteStream& stream, Mode mode, CTabloDoc* doc) : Archive(stream, mode) {
    SetForceFlat(true);
    SetDocument(doc);
  }
};

}  // namespace penmoor
