// EmbeddedSession: a container's embedded drawing open for editing, in
// place or in a window of its own. The drawing is worked on as a document
// of its own; each update of its copy (after a pause in the changes, a
// new page area, closing) puts it back into the container's item with a
// new picture, and showing or hiding its window opens or closes the item.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "model/document/tablo_doc.h"

namespace penmoor {

class CTabloCntrItem;
class CTabloSrvrItem;

class EmbeddedSession {
 public:
  explicit EmbeddedSession(CTabloCntrItem& item);
  ~EmbeddedSession();
  EmbeddedSession(const EmbeddedSession&) = delete;
  EmbeddedSession& operator=(const EmbeddedSession&) = delete;

  // False when the item's storage holds no readable drawing.
  bool Open();
  // The container's copy is brought up to date unless told not to.
  void Close(CloseOption option);
  // The drawing into the item's storage now; the item shows its new
  // picture.
  void Update();

  CTabloDoc& Drawing() { return *doc_; }
  CTabloCntrItem& Item() { return item_; }

 private:

  CTabloCntrItem& item_;
  QTemporaryDir work_;
  std::unique_ptr<CTabloDoc> doc_;
  std::unique_ptr<CTabloSrvrItem> serverItem_;
};

}  // namespace penmoor
