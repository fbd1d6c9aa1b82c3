// What a page needs of its document. The document sits above the pages
// (it owns their chain and the compound file), so the page owns this
// interface and the document implements it.
#pragma once

#include <cstdint>

namespace penmoor {

class CDocumentPage;

// Reads and writes a page's stream in the document's root storage.
class PageStreamStore {
 public:
  // Fills the page's root from its stream; throws on failure.
  virtual void LoadPage(CDocumentPage& page) = 0;
  // Writes the page's root to its stream; throws on failure.
  virtual void StorePage(CDocumentPage& page) = 0;

 protected:
  ~PageStreamStore() = default;
};

class PageDocument : public PageStreamStore {
 public:
  // The number for a new page's names; advances.
  virtual int32_t TakeNextPageNumber() = 0;
  virtual void MarkModified() = 0;
  // Sets the pending-update flag and restarts the main window's update
  // timer, after which embedded copies of the document are refreshed.
  virtual void StartOleUpdateTimer() = 0;
  // Every view showing the page refits its transform handles.
  virtual void RefreshTransformHandles(CDocumentPage& page) = 0;

  // The head of the page chain, which unlinking the first page moves on.
  virtual CDocumentPage*& PageChainHead() = 0;
  // Deletes the embedded items that belong to the page and destroys its
  // stream: the page is leaving the document for good.
  virtual void DiscardPageData(CDocumentPage& page) = 0;
  // No page is current when the page was.
  virtual void ForgetCurrentPage(CDocumentPage& page) = 0;

 protected:
  ~PageDocument() = default;
};

}  // namespace penmoor
