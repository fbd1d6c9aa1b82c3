// CTabloDoc: the drawing document. It owns the chain of pages and the
// settings that belong to a drawing rather than to a view: the page area,
// the grid, what a new view starts with, and the print settings. Its file
// is a compound file: the record "Contents", one stream per page, and one
// sub-storage per embedded item.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/document/document_page.h"
#include "model/document/page_document.h"
#include "model/document/print_settings.h"
#include "model/geometry/rect.h"
#include "platform/framework/ole_document.h"

namespace penmoor {

class CTabloSrvrItem;
class DrawingView;

// A view told this shows the whole page area at its window's size.
inline constexpr intptr_t kHintZoomToBounds = 0x5A00;

// How a container closes an embedded drawing.
enum class CloseOption : uint8_t { kSaveIfDirty, kNoSave, kPromptSave };

// Bits of CTabloDoc::gridFlags.
enum GridFlags : int32_t {
  kGridVertical = 0x1,    // vertical lines; x snaps
  kGridHorizontal = 0x2,  // horizontal lines; y snaps
};

inline constexpr int32_t kDefaultGridSpacing = 0x1680000;  // 16.16 twips: 360, a quarter inch
// A new drawing's page: 7.5 by 10 inches, in twips.
inline constexpr Rect kNewDocumentBounds{0, 10800, 0, 14400};
// A new embedding's or an empty page's area: 2 by 2 inches.
inline constexpr Rect kSmallBounds{0, 2880, 0, 2880};

// The display qualities a view can start with.
enum DisplayQuality : uint8_t { kQualityOutlines, kQualityNormal, kQualitySmooth, kQualitySmoothText };

class CTabloDoc : public OleDocument, public PageDocument {
 public:
  CTabloDoc();
  ~CTabloDoc() override;

  // The document record (version 10, or the older version 1 on reading).
  void Serialize(Archive& archive) override;
  void SetPathName(const std::string* path, bool addToRecent = true) override;
  void DeleteContents() override;
  bool OnNewDocument() override;
  // An empty file becomes a new drawing saved under its name; a file the
  // import code knows becomes a new untitled drawing holding its objects.
  bool OnOpenDocument(const std::string& path) override;

  void GetBounds(Rect& out) const { out = bounds; }
  void SetBounds(const Rect& r);
  void SetCurrentPage(CDocumentPage* page);
  void SnapToGrid(Point& p) const;
  // Links the page after the given one, or first when after is null.
  void InsertPageAfter(CDocumentPage* page, CDocumentPage* after);
  void RefreshAllViews();
  void FlushOleUpdate();

  // The drawing as an embedded object (tablo_doc_embedding.cpp).
  // A clip-art document's copies are not told.
  void OnShowViews(bool visible) override;
  // The container's copy of the whole drawing.
  std::unique_ptr<CTabloSrvrItem> OnGetEmbeddedItem();
  // Unless closed without saving, the container's copy is brought up to
  // date first.
  void OnClose(CloseOption option);
  // The container moved or sized the object (its window has followed):
  // the first view shows the whole page area again.
  void OnSetItemRects();
  // A new, empty embedded drawing: one page, 2 by 2 inches; it reaches
  // the container's storage when its copy is updated.
  bool OnNewEmbedding();

  // PageDocument.
  void LoadPage(CDocumentPage& page) override;
  // During a remembered save the page is clean afterwards.
  void StorePage(CDocumentPage& page) override;
  int32_t TakeNextPageNumber() override;
  void MarkModified() override { SetModifiedFlag(true); }
  void StartOleUpdateTimer() override;
  void RefreshTransformHandles(CDocumentPage& page) override;
  CDocumentPage*& PageChainHead() override { return firstPage; }
  void DiscardPageData(CDocumentPage& page) override;
  void ForgetCurrentPage(CDocumentPage& page) override;

  CDocumentPage* firstPage = nullptr;
  CDocumentPage* currentPage = nullptr;  // null: the first page
  uint16_t nextPageNumber = 1;
  int16_t nextItemNumber = 1;
  int32_t gridSpacing = kDefaultGridSpacing;
  int32_t gridFlags = 0;  // GridFlags
  Rect bounds = kSmallBounds;
  int32_t rulerUnit = 0;  // not stored
  uint8_t displayQuality = kQualityNormal;
  uint8_t rulersShown = 0;
  uint8_t pageTabsShown = 0;
  uint8_t pendingOleUpdate = 0;
  // Holds the streams of the pages not loaded yet: the root storage once
  // the document has been loaded or saved.
  std::optional<Storage> pageStorage;
  int32_t clipArt = 0;  // shown in a clip-art window
  // The lesson file an untitled lesson was opened from, so choosing it
  // again finds it; never stored.
  std::string lessonSource;
  PrintSettings printSettings;

 protected:
  void OnStorageChanged(bool newStorage) override;

 private:
  void StoreRecord(Archive& archive);
  void LoadRecord(Archive& archive);
  void LoadVersion1(Archive& archive);
  // The pages and items the archive made that the document does not hold.
  std::vector<PersistentObject*> UnownedFileObjects(const Archive& archive) const;
  void SavePageStream(CDocumentPage& page);
  bool OpenForeignFile(const std::string& path);
  void DestroyPages();
  // DeleteContents without telling the views.
  void FreeContents();
};

}  // namespace penmoor
