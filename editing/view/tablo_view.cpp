// The view's links to its page, its set-up when it is first shown, and
// what it does when the drawing changes or the view is (de)activated.
#include "editing/view/tablo_view.h"

#include <QEvent>
#include <exception>
#include <utility>

#include "editing/view/view_tools.h"
#include "model/document/tablo_doc.h"
#include "platform/gdi/painter_device_context.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

CTabloView::CTabloView(QWidget* parent) : COffscreenView(parent), quality_(kQualityNormal) {
  rootLink_.Init(this, true);
  groupLink_.Init(this, false);
  textLink_.Init(this, false);
  Rect::SetEmpty(handleRect_);
  Rect::SetEmpty(dropRect_);
  AddCommandHandlers();
}

CTabloView::~CTabloView() {
  ForgetAdornments();
  FreeFeedbackBuffers();
  if (ActiveView() == this) SetActiveView(nullptr);
  DetachDocument();
}

CDocumentPage* CTabloView::UnlinkPage() {
  DropCaret();
  textLink_.Detach();
  groupLink_.Detach();
  rootLink_.Detach();
  handleMode_ = 0;
  return std::exchange(page_, nullptr);
}

void CTabloView::DetachDocument() {
  if (CDocumentPage* page = UnlinkPage()) {
    // A page that cannot be written stays loaded and dirty in its
    // document, which asks about it when it closes.
    try {
      page->Release();
    } catch (const std::exception&) {
    }
  }
  COffscreenView::DetachDocument();
}

void CTabloView::ForgetPages() {
  UnlinkPage();
  InvalidateAll();
}

CTabloDoc* CTabloView::TabloDoc() const { return dynamic_cast<CTabloDoc*>(GetDocument()); }

void CTabloView::SetQuality(uint8_t quality) {
  quality_ = quality;
  // The drawing's next view starts with it.
  if (CTabloDoc* doc = TabloDoc()) doc->displayQuality = quality;
  InvalidateAll();
}

void CTabloView::SetMonochrome(int32_t monochrome) {
  monochrome_ = monochrome;
  InvalidateAll();
}

void CTabloView::OnInitialUpdate() {
  COffscreenView::OnInitialUpdate();
  SetZoom(GetUnitZoom(), nullptr, 0);
  CTabloDoc* doc = TabloDoc();
  if (doc == nullptr) return;
  CDocumentPage* shown = doc->currentPage != nullptr ? doc->currentPage : doc->firstPage;
  if (shown != nullptr) GoToPage(*shown);
  quality_ = doc->displayQuality;
  ApplyDocumentBars();
}

void CTabloView::OnUpdate(DocumentView*, intptr_t hint) {
  if (CTabloDoc* doc = TabloDoc(); doc != nullptr && hint == kHintZoomToBounds) {
    Rect bounds;
    doc->GetBounds(bounds);
    ZoomToRect(bounds, false);
    return;
  }
  InvalidateAll();
  UpdateScrollSizes();
  UpdateRulers();
}

void CTabloView::OnActivateView(bool activate) {
  COffscreenView::OnActivateView(activate);
  ActivateTablet(*this, activate);
  if (activate) {
    SetActiveView(this);
    setFocus();
    // A drawing reopens with the settings of the view last active on it.
    if (CTabloDoc* doc = TabloDoc()) {
      doc->displayQuality = quality_;
      doc->rulersShown = hRuler_ != nullptr;
      doc->pageTabsShown = pageTabBar_ != nullptr;
    }
  } else {
    FreeFeedbackBuffers();
    if (ActiveView() == this) SetActiveView(nullptr);
  }
}

bool CTabloView::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) OnDisplayChange();
  return COffscreenView::event(event);
}

void CTabloView::ForgetObject(CPicObj* object) {
  if (object == textLink_.object) {
    DropCaret();
    textLink_.Detach();
  }
  if (object == groupLink_.object && object != rootLink_.object) {
    groupLink_.Attach(rootLink_.object);
    InvalidateAll();
  }
}

}  // namespace penmoor
