// Page streams in a compound file: each page's object tree lives in the
// root storage's stream named by the page's stream name, as
//
//   uint8 0   the root object (a CPicShape), through a non-flat archive
#pragma once

#include "model/document/page_document.h"
#include "platform/storage/storage.h"

namespace penmoor {

class Document;

class StoragePageStreamStore : public PageStreamStore {
 public:
  // The storage must outlive the store; document goes to the archives,
  // for the records that reach into it (null when there is none).
  explicit StoragePageStreamStore(Storage& root, Document* document = nullptr)
      : root_(root), document_(document) {}

  // Frees the page's contents and reads its stream. On failure the page
  // holds a new empty shape, is not loaded, everything read is destroyed
  // and the exception passes on; a missing stream is a FileException.
  void LoadPage(CDocumentPage& page) override;
  // Replaces the page's stream with its tree. The dirty flag is the
  // caller's, since only a remembered save clears it.
  void StorePage(CDocumentPage& page) override;

 private:
  Storage& root_;
  Document* document_;
};

}  // namespace penmoor
