// The drawing document's pages, page area, grid and views.
#include "model/document/tablo_doc.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/document/drawing_view.h"
#include "model/document/ole_update.h"
#include "model/document/open_drawings.h"
#include "model/document/page_stream_store.h"
#include "model/document/tablo_cntr_item.h"
#include "model/geometry/fixed.h"

namespace penmoor {
namespace {

constexpr int kGridShift = 16;  // the spacing is 16.16 twips

// FixDiv turns the distance into a whole number of steps and FixMul turns the steps back into
// twips. With a spacing of 100.5 twips, a distance of 250 is 2 steps, or 201. Counting from the
// origin each time keeps a fractional spacing from adding up errors.
int32_t SnapCoordinate(int32_t v, int32_t origin, int32_t spacing) {
  const int32_t steps = FixDiv(v - origin, spacing, kGridShift);
  return origin + FixMul(steps, spacing, kGridShift);
}

bool PageNamed(const CDocumentPage* first, const char* streamName) {
  for (const CDocumentPage* p = first; p != nullptr; p = p->nextPage) {
    if (std::strcmp(p->streamName, streamName) == 0) return true;
  }
  return false;
}

}  // namespace

CTabloDoc::CTabloDoc() { OpenDrawings().push_back(this); }

CTabloDoc::~CTabloDoc() {
  // Its windows have left it by now.
  FreeContents();
  std::erase(OpenDrawings(), this);
}

void CTabloDoc::SetPathName(const std::string* path, bool addToRecent) {
  // A clip-art drawing is only looked at: it never joins the recent files.
  OleDocument::SetPathName(path, addToRecent && clipArt == 0);
}

void CTabloDoc::DestroyPages() {
  while (firstPage != nullptr) {
    CDocumentPage* page = firstPage;
    // The list moves on before the delete, so firstPage never points at a freed page.
    firstPage = page->nextPage;
    delete page;
  }
}

// The views drop their page pointers first, as FreeContents deletes the pages they refer to.
void CTabloDoc::DeleteContents() {
  for (DocumentView* view : Views()) {
    if (auto* drawing = dynamic_cast<DrawingView*>(view)) drawing->ForgetPages();
  }
  FreeContents();
}

// currentPage is cleared before the pages go, so it never refers to a deleted one. Of the print
// settings only the two printer blocks are emptied; margins, scale and the other options keep
// their values.
void CTabloDoc::FreeContents() {
  nextPageNumber = 1;
  nextItemNumber = 1;
  currentPage = nullptr;
  DestroyPages();
  printSettings.devMode.clear();
  printSettings.devNames.clear();
  pageStorage.reset();
  OleDocument::DeleteContents();
}

bool CTabloDoc::OnNewDocument() {
  if (!OleDocument::OnNewDocument()) return false;
  auto* page = new CDocumentPage();
  page->Init(*this);
  firstPage = page;
  bounds = kNewDocumentBounds;
  pageStorage = RootStorage();
  return true;
}

void CTabloDoc::OnStorageChanged(bool newStorage) {
  // pageStorage keeps what RootStorage returned earlier, so it has to be fetched again when the
  // root is replaced.
  if (newStorage) pageStorage = RootStorage();
}

void CTabloDoc::SetBounds(const Rect& r) {
  if (r == bounds) return;
  bounds = r;
  SetModifiedFlag(true);
  UpdateAllViews(nullptr);
  UpdateAllItems(nullptr, 0, kAspectContent);
  // The items have just been told, so a waiting update would only repeat the news; FlushOleUpdate
  // now finds nothing to do.
  pendingOleUpdate = 0;
}

void CTabloDoc::SetCurrentPage(CDocumentPage* page) {
  currentPage = page;
  UpdateAllItems(nullptr, 0, kAspectContent);
  pendingOleUpdate = 0;
  // Only a container keeps which page its copy shows.
  if (IsInPlaceActive()) SetModifiedFlag(true);
}

// Vertical grid lines fix x and horizontal ones fix y, counted from the corner of bounds. A
// direction whose flag is off keeps its coordinate.
void CTabloDoc::SnapToGrid(Point& p) const {
  if ((gridFlags & kGridVertical) != 0) p.x = SnapCoordinate(p.x, bounds.xmin, gridSpacing);
  if ((gridFlags & kGridHorizontal) != 0) p.y = SnapCoordinate(p.y, bounds.ymin, gridSpacing);
}

void CTabloDoc::InsertPageAfter(CDocumentPage* page, CDocumentPage* after) {
  page->previousPage = after;
  // link is the pointer that will lead to the new page: after's nextPage, or firstPage when after
  // is null, which puts the page at the front. Its old value must be read into page->nextPage
  // before it is overwritten. Inserting N after A in A, B gives A, N, B with both directions set.
  CDocumentPage*& link = after != nullptr ? after->nextPage : firstPage;
  page->nextPage = link;
  if (link != nullptr) link->previousPage = page;
  link = page;
  RefreshAllViews();
}

// Also marks the document modified, so it is not for a mere repaint.
void CTabloDoc::RefreshAllViews() {
  SetModifiedFlag(true);
  for (DocumentView* view : Views()) {
    if (auto* drawing = dynamic_cast<DrawingView*>(view)) drawing->RefreshPageTabs();
  }
}

void CTabloDoc::RefreshTransformHandles(CDocumentPage& page) {
  for (DocumentView* view : Views()) {
    auto* drawing = dynamic_cast<DrawingView*>(view);
    if (drawing != nullptr && drawing->ShownPage() == &page) drawing->RefreshTransformHandles();
  }
}

void CTabloDoc::FlushOleUpdate() {
  if (pendingOleUpdate == 0) return;
  UpdateAllItems(nullptr, 0, kAspectContent);
  pendingOleUpdate = 0;
}

void CTabloDoc::StartOleUpdateTimer() {
  pendingOleUpdate = 1;
  // The namespace is needed: without it the call would find this method again and recurse without
  // end.
  penmoor::StartOleUpdateTimer();
}

int32_t CTabloDoc::TakeNextPageNumber() {
  // A file may hold a page numbered at or past the counter; its stream
  // must never be handed to a new page.
  char name[kPageNameSize];
  // The counter moves on only while its name is taken. With the counter at 3 and pages named for 3
  // and 4, the result is 5 and the counter ends at 6.
  do {
    std::snprintf(name, sizeof name, kPageNameFormat, static_cast<int>(nextPageNumber));
  } while (PageNamed(firstPage, name) && ++nextPageNumber != 0);
  return nextPageNumber++;
}

void CTabloDoc::DiscardPageData(CDocumentPage& page) {
  // Copied first: deleting changes the list.
  const std::vector<ClientItem*> items = Items();
  for (ClientItem* item : items) {
    const auto* drawingItem = dynamic_cast<const CTabloCntrItem*>(item);
    if (drawingItem != nullptr && drawingItem->page == &page) DeleteItem(item);
  }
  Storage root = RootStorage();
  // A page that was never stored has no stream to destroy.
  if (root.HasStream(page.streamName)) root.DestroyElement(page.streamName);
}

void CTabloDoc::ForgetCurrentPage(CDocumentPage& page) {
  // No other page is chosen here; currentPage stays null until it is set again.
  if (currentPage == &page) currentPage = nullptr;
}

void CTabloDoc::LoadPage(CDocumentPage& page) {
  Storage root = RootStorage();
  StoragePageStreamStore(root, this).LoadPage(page);
}

void CTabloDoc::StorePage(CDocumentPage& page) {
  Storage root = RootStorage();
  StoragePageStreamStore(root, this).StorePage(page);
  // After a save that is not remembered the page stays dirty, so its changes still count as
  // unsaved.
  if (IsSaving() && SaveIsRemembered()) page.dirty = 0;
}

}  // namespace penmoor
