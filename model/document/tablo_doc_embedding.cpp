// The drawing as an object embedded in a container.
#include "model/document/tablo_doc.h"
#include "model/document/tablo_srvr_item.h"

namespace penmoor {

void CTabloDoc::OnShowViews(bool visible) {
  if (clipArt == 0) OleDocument::OnShowViews(visible);
}

std::unique_ptr<CTabloSrvrItem> CTabloDoc::OnGetEmbeddedItem() { return std::make_unique<CTabloSrvrItem>(*this); }

void CTabloDoc::OnClose(CloseOption option) {
  // kPromptSave flushes as well; no question is asked here.
  if (option != CloseOption::kNoSave) FlushOleUpdate();
}

void CTabloDoc::OnSetItemRects() {
  if (!Views().empty()) Views().front()->OnUpdate(nullptr, kHintZoomToBounds);
}

bool CTabloDoc::OnNewEmbedding() {
  if (!OnNewDocument()) return false;
  SetBounds(kSmallBounds);
  // Serialize sets this after a load, which this path does not run; while it is empty, StoreRecord
  // passes SerializeItems null and SavePageStream can throw for a page not loaded.
  pageStorage = RootStorage();
  return true;
}

}  // namespace penmoor
