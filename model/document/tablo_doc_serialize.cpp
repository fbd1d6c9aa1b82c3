// The document record, "Contents":
//
//   uint8 version (10)
//   the embedded items, then a null object
//   the pages in chain order, then a null object
//   uint16 next page number   uint16 next item number   current page (object or null)
//   uint8 grid flags   Rect bounds   int32 grid spacing (16.16 twips)
//   uint8 display quality   uint8 rulers shown   uint8 page tabs shown
//   4 x int32 margins (left, right, top, bottom)
//   4 x uint8 centre horizontally, centre vertically, fit on one page, no PostScript
//   int32 print scale (16.16)   printer set-up block   printer names block
//
// Version 1, the older form (and the native data of an embedded copy), is
// uint8 1 and then drawing objects until a null object, in a flat archive.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/document/drawing_class_id.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "model/document/trim_undo_list.h"
#include "model/geometry/archive_form.h"
#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

constexpr uint8_t kVersionCurrent = 10;
constexpr uint8_t kVersionSingleStream = 1;
// Saving cuts every undo list at its first barrier step only.
constexpr int32_t kSaveTrimLevels = 32000;
// The margin the older form's page area leaves around its objects.
constexpr int32_t kSingleStreamMargin = 40;

[[noreturn]] void FailRecord(const char* why) {
  throw ArchiveException(ArchiveException::Cause::kGeneric, why);
}

// The pages a record lists so far, checked as they come: each page once,
// each on a stream of its own that no other element of the file uses.
class PageListCheck {
 public:
  explicit PageListCheck(const std::vector<ClientItem*>& items) {
    for (const ClientItem* item : items) reservedNames_.insert(item->StorageName());
    reservedNames_.insert(kContentsStreamName);
  }

  void Add(const CDocumentPage& page) {
    if (!pages_.insert(&page).second) FailRecord("a page listed twice");
    const std::string name = page.streamName;
    if (!IsValidElementName(name)) FailRecord("a page stream name that cannot be used");
    if (reservedNames_.contains(name)) FailRecord("a page named like another element of the file");
    if (!names_.insert(name).second) FailRecord("two pages share one stream");
  }

  bool Listed(const CDocumentPage* page) const { return pages_.contains(page); }

 private:
  std::unordered_set<const CDocumentPage*> pages_;
  std::unordered_set<std::string> names_;
  std::unordered_set<std::string> reservedNames_;
};

bool IsDrawableBounds(const Rect& r) {
  return r.xmin <= r.xmax && r.ymin <= r.ymax && r.xmin >= Rect::kHugeMin && r.ymin >= Rect::kHugeMin &&
         r.xmax <= Rect::kHugeMax && r.ymax <= Rect::kHugeMax;
}

}  // namespace

void CTabloDoc::Serialize(Archive& archive) {
  if (archive.IsStoring()) {
    StoreRecord(archive);
    return;
  }
  const uint8_t version = archive.ReadU8();
  if (version == kVersionSingleStream) {
    LoadVersion1(archive);
  } else if (version == kVersionCurrent) {
    LoadRecord(archive);
  } else {
    // A newer program's file must not be read as ours.
    throw FileException(FileException::Cause::kGeneric, kContentsStreamName);
  }
  pageStorage = RootStorage();
}

void CTabloDoc::StoreRecord(Archive& archive) {
  RootStorage().SetClassId(kDrawingClassId);
  archive.WriteU8(kVersionCurrent);
  for (CDocumentPage* p = firstPage; p != nullptr; p = p->nextPage) {
    TrimUndoList(p->undoList, kSaveTrimLevels);
    TrimUndoList(p->redoList, kSaveTrimLevels);
  }
  SerializeItems(archive, pageStorage ? &*pageStorage : nullptr);
  for (CDocumentPage* p = firstPage; p != nullptr; p = p->nextPage) {
    archive.WriteObject(p);
    SavePageStream(*p);
  }
  archive.WriteObject(nullptr);
  archive.WriteU16(nextPageNumber);
  archive.WriteU16(static_cast<uint16_t>(nextItemNumber));
  archive.WriteObject(currentPage);
  archive.WriteU8(static_cast<uint8_t>(gridFlags));
  StoreRect(archive, bounds);
  archive.WriteI32(gridSpacing);
  for (uint8_t b : {displayQuality, rulersShown, pageTabsShown}) archive.WriteU8(b);
  PrintSettings& ps = printSettings;
  for (int32_t m : {ps.marginLeft, ps.marginRight, ps.marginTop, ps.marginBottom}) archive.WriteI32(m);
  for (uint8_t b : {ps.centerHorizontally, ps.centerVertically, ps.fitOnOnePage, ps.noPostScript}) {
    archive.WriteU8(b);
  }
  archive.WriteI32(ps.scale);
  SerializeGlobalBlock(archive, ps.devMode);
  SerializeGlobalBlock(archive, ps.devNames);
}

void CTabloDoc::SavePageStream(CDocumentPage& page) {
  if (SavingIntoSameStorage()) {
    // Every other page keeps the stream it has.
    if (page.loaded != 0 && page.dirty != 0) StorePage(page);
    return;
  }
  if (page.loaded != 0) {
    StorePage(page);
    return;
  }
  // A page never loaded goes over byte for byte; one that failed to load
  // keeps the data it could not read.
  if (!pageStorage) throw OleException(kResultStorageFailure);
  try {
    RootStorage().CopyElementFrom(*pageStorage, page.streamName);
  } catch (const StorageError&) {
    throw OleException(kResultStorageFailure);
  }
}

void CTabloDoc::LoadRecord(Archive& archive) {
  std::optional<PageListCheck> listed;
  try {
    SerializeItems(archive, nullptr);
    listed.emplace(Items());
    CDocumentPage* last = nullptr;
    while (PersistentObject* read = archive.ReadObject(&CDocumentPage::kClass)) {
      auto* page = static_cast<CDocumentPage*>(read);
      listed->Add(*page);
      page->document = this;
      InsertPageAfter(page, last);
      last = page;
    }
    for (const ClientItem* item : Items()) {
      const auto* drawingItem = dynamic_cast<const CTabloCntrItem*>(item);
      if (drawingItem != nullptr && drawingItem->page != nullptr && !listed->Listed(drawingItem->page)) {
        FailRecord("an item's page is not in the document");
      }
    }
    nextPageNumber = archive.ReadU16();
    nextItemNumber = static_cast<int16_t>(archive.ReadU16());
    auto* current = static_cast<CDocumentPage*>(archive.ReadObject(&CDocumentPage::kClass));
    if (current != nullptr && !listed->Listed(current)) FailRecord("the current page is not in the document");
    currentPage = current;

    gridFlags = archive.ReadU8();
    LoadRect(archive, bounds);
    gridSpacing = archive.ReadI32();
    displayQuality = archive.ReadU8();
    rulersShown = archive.ReadU8() != 0;
    pageTabsShown = archive.ReadU8() != 0;
    PrintSettings& ps = printSettings;
    for (int32_t* m : {&ps.marginLeft, &ps.marginRight, &ps.marginTop, &ps.marginBottom}) {
      *m = archive.ReadI32();
    }
    for (uint8_t* b : {&ps.centerHorizontally, &ps.centerVertically, &ps.fitOnOnePage, &ps.noPostScript}) {
      *b = archive.ReadU8();
    }
    ps.scale = archive.ReadI32();
    SerializeGlobalBlock(archive, ps.devMode);
    SerializeGlobalBlock(archive, ps.devNames);
  } catch (...) {
    for (PersistentObject* object : UnownedFileObjects(archive)) delete object;
    throw;
  }
  if (!IsDrawableBounds(bounds)) FailRecord("page area out of range");
  if (displayQuality > kQualitySmoothText) FailRecord("unknown display quality");
  if (printSettings.scale <= 0) FailRecord("print scale of 0 or less");
  // A spacing of 0 or less cannot divide the page: no grid.
  if (gridSpacing <= 0) {
    gridFlags = 0;
    gridSpacing = kDefaultGridSpacing;
  }
}

std::vector<PersistentObject*> CTabloDoc::UnownedFileObjects(const Archive& archive) const {
  // What the file made and nothing took yet; the rest goes with the
  // document's contents.
  std::unordered_set<const PersistentObject*> owned(Items().begin(), Items().end());
  for (const CDocumentPage* p = firstPage; p != nullptr; p = p->nextPage) owned.insert(p);
  std::vector<PersistentObject*> unowned;
  for (PersistentObject* object : archive.LoadedObjects()) {
    const bool fileObject =
        dynamic_cast<CDocumentPage*>(object) != nullptr || dynamic_cast<ClientItem*>(object) != nullptr;
    if (fileObject && !owned.contains(object)) unowned.push_back(object);
  }
  return unowned;
}

void CTabloDoc::LoadVersion1(Archive& archive) {
  auto* page = new CDocumentPage();
  page->Init(*this);
  firstPage = page;
  CPicObj* root = page->root;
  CPicObj::ResetReadObjects(false);
  try {
    const FlatArchiveScope flat(archive, page);
    while (PersistentObject* read = archive.ReadObject(&CPicObj::kClass, true)) {
      root->InsertChild(static_cast<CPicObj*>(read), InsertWhere::kFrontmost);
    }
  } catch (...) {
    // Told apart while every object the file made is still alive: freeing
    // the page's contents frees the drawing objects among them.
    const std::vector<PersistentObject*> unowned = UnownedFileObjects(archive);
    page->FreeContents();
    CPicObj::ResetReadObjects(true);
    for (PersistentObject* object : unowned) delete object;
    throw;
  }
  CPicObj::ResetReadObjects(false);

  // The page area fits the objects with a margin and starts at (0, 0).
  Rect r;
  Rect::SetEmpty(r);
  root->GetBounds(r, false);
  if (Rect::IsEmpty(r)) {
    bounds = kSmallBounds;
  } else {
    if (!IsDrawableBounds(r)) FailRecord("objects placed out of range");
    const int32_t width = r.xmax - r.xmin + 2 * kSingleStreamMargin;
    const int32_t height = r.ymax - r.ymin + 2 * kSingleStreamMargin;
    // The page area must be one a saved drawing can hold.
    if (width > Rect::kHugeMax || height > Rect::kHugeMax) FailRecord("objects spread too far");
    Matrix shift;
    Matrix::SetTranslation(kSingleStreamMargin - r.xmin, kSingleStreamMargin - r.ymin, shift);
    for (CPicObj* child = root->backmost; child != nullptr; child = child->front) child->Transform(shift);
    bounds = Rect{0, width, 0, height};
  }
  root->CommitChanges(nullptr);
}

}  // namespace penmoor
