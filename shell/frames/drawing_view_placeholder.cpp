// The stand-in drawing view: the current page, rendered whole.
#include "shell/frames/drawing_view_placeholder.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "model/document/open_drawings.h"
#include "model/document/page_application.h"
#include "model/document/tablo_doc.h"

namespace penmoor {
namespace {

CDocumentPage* CurrentPageOf(const CTabloDoc& drawing) {
  return drawing.currentPage != nullptr ? drawing.currentPage : drawing.firstPage;
}

// Whether the page is still one of the drawing's, and the drawing still
// open: a closing drawing destroys its pages before its windows go, and
// emptying a drawing destroys them before its views hear of it.
bool StillHolds(const CTabloDoc* drawing, const CDocumentPage* page) {
  const std::vector<CTabloDoc*>& open = OpenDrawings();
  if (page == nullptr || std::find(open.begin(), open.end(), drawing) == open.end()) return false;
  for (const CDocumentPage* p = drawing->firstPage; p != nullptr; p = p->nextPage) {
    if (p == page) return true;
  }
  return false;
}

}  // namespace

PlaceholderDrawingView::~PlaceholderDrawingView() { ReleaseHeldPage(); }

CTabloDoc* PlaceholderDrawingView::Drawing() const { return dynamic_cast<CTabloDoc*>(GetDocument()); }

void PlaceholderDrawingView::OnUpdate(DocumentView*, intptr_t) {
  HoldCurrentPage();
  image_.reset();
  update();
}

CDocumentPage* PlaceholderDrawingView::ShownPage() const {
  const CTabloDoc* drawing = Drawing();
  return drawing != nullptr ? CurrentPageOf(*drawing) : nullptr;
}

void PlaceholderDrawingView::GoToPage(CDocumentPage& page) {
  CTabloDoc* drawing = Drawing();
  if (drawing == nullptr) return;
  drawing->SetCurrentPage(&page);
  OnUpdate(nullptr, 0);
}

void PlaceholderDrawingView::HoldCurrentPage() {
  CTabloDoc* drawing = Drawing();
  CDocumentPage* page = drawing != nullptr ? CurrentPageOf(*drawing) : nullptr;
  if (drawing == heldBy_ && page == held_ && StillHolds(drawing, page)) return;
  ReleaseHeldPage();
  if (page == nullptr) return;
  // A page that fails to load is shown empty, and reported once.
  page->Acquire();
  heldBy_ = drawing;
  held_ = page;
}

void PlaceholderDrawingView::ReleaseHeldPage() {
  CDocumentPage* page = std::exchange(held_, nullptr);
  const CTabloDoc* drawing = std::exchange(heldBy_, nullptr);
  if (!StillHolds(drawing, page)) return;
  try {
    page->Release();
  } catch (...) {
    // The page stays loaded and dirty, so the next save still writes it.
    ShowPageMessage(kMsgOperationFailed, MessageIcon::kExclamation);
  }
}

void PlaceholderDrawingView::paintEvent(QPaintEvent*) {
  if (image_ == nullptr || image_->Width() != width() || image_->Height() != height()) {
    Rect bounds;
    Rect::SetEmpty(bounds);
    if (const CTabloDoc* drawing = Drawing()) drawing->GetBounds(bounds);
    const CPicObj* root = StillHolds(heldBy_, held_) ? held_->root : nullptr;
    image_ = std::make_unique<PageImage>(width(), height(), bounds, root);
  }
  QPainter painter(this);
  painter.drawImage(0, 0, image_->AsQImage());
}

ViewHost* NewDrawingView() { return new PlaceholderDrawingView(); }

}  // namespace penmoor
