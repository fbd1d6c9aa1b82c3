// The rulers around the view: showing and hiding them, their place among
// the view's bars, and keeping their scale, scroll and marks in step
// with the view.
#include <QWidget>

#include "editing/view/page_tab_bar.h"
#include "editing/view/ruler_bar.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_command_ids.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/layout_bar.h"

namespace penmoor {

void CTabloView::ShowRulers(bool on) {
  BarArea* frame = BarAreaOf(*this);
  if (!on) {
    // Each clears its pointer here as it goes.
    delete hRuler_;
    delete vRuler_;
    delete rulerCorner_;
    if (frame != nullptr) frame->RecalcLayout();
    return;
  }
  // A view shown on its own has no frame to put bars in.
  if (frame == nullptr) return;
  if (hRuler_ == nullptr) new CRulerBar(RulerKind::kHorizontal, *frame, &hRuler_);
  if (vRuler_ == nullptr) new CRulerBar(RulerKind::kVertical, *frame, &vRuler_);
  if (rulerCorner_ == nullptr) new CRulerBar(RulerKind::kCorner, *frame, &rulerCorner_);
  const CTabloDoc* doc = TabloDoc();
  const bool inPlace = doc != nullptr && doc->IsInPlaceActive();
  for (CRulerBar* ruler : {hRuler_, vRuler_, rulerCorner_}) ruler->SetInPlace(inPlace);
  RaiseAdornments();
  frame->RecalcLayout();
  UpdateRulers();
}

void CTabloView::RaiseAdornments() {
  // The frame lays its bars out topmost first, and the corner box, which
  // takes its square off the layout, must come after both rulers.
  QWidget* above = this;
  const auto stackNext = [&above](QWidget* bar) {
    if (bar == nullptr) return;
    bar->stackUnder(above);
    above = bar;
  };
  // The page-tab bar stacks first, directly behind the view, so it takes
  // the whole height at the right and the rulers stop short of it.
  stackNext(pageTabBar_);
  for (CRulerBar* ruler : {hRuler_, vRuler_, rulerCorner_}) stackNext(ruler);
}

void CTabloView::ApplyDocumentBars() {
  const CTabloDoc* doc = TabloDoc();
  if (doc == nullptr) return;
  if (doc->rulersShown != 0) ShowRulers(true);
  if (doc->pageTabsShown != 0) ShowPageTabs(true);
}

void CTabloView::ForgetAdornments() {
  for (CRulerBar* ruler : {hRuler_, vRuler_, rulerCorner_}) {
    if (ruler != nullptr) ruler->ForgetOwnerSlot();
  }
  if (pageTabBar_ != nullptr) pageTabBar_->ForgetView();
}

void CTabloView::UpdateRulers() {
  if (hRuler_ == nullptr) return;
  const CTabloDoc* doc = TabloDoc();
  const int32_t unit = doc != nullptr ? doc->rulerUnit : 0;
  Matrix docToClient;
  GetDocToClientMatrix(docToClient);
  // Where the view's client origin lies in each ruler's own pixels. The
  // matrix's offset holds the scroll position (and the zoom cap's shift).
  const QPoint viewOrigin = mapToGlobal(QPoint(0, 0));
  const QPoint h = hRuler_->mapFromGlobal(viewOrigin);
  const RulerScale across = RulerScaleOf(unit, docToClient.a);
  hRuler_->SetScale(-docToClient.tx - h.x(), across.scale, across.unitTwips, across.decimal);
  if (vRuler_ != nullptr) {
    const QPoint v = vRuler_->mapFromGlobal(viewOrigin);
    const RulerScale down = RulerScaleOf(unit, docToClient.d);
    vRuler_->SetScale(-docToClient.ty - v.y(), down.scale, down.unitTwips, down.decimal);
  }
}

void CTabloView::SetRulerMarks(const Rect* r) {
  const bool none = r == nullptr || Rect::IsEmpty(*r);
  if (hRuler_ != nullptr) hRuler_->SetMarks(none ? kNoRulerMark : r->xmin, none ? kNoRulerMark : r->xmax);
  if (vRuler_ != nullptr) vRuler_->SetMarks(none ? kNoRulerMark : r->ymin, none ? kNoRulerMark : r->ymax);
}

void CTabloView::SetRulerMarksAt(Point p) {
  const Rect point{p.x, p.x, p.y, p.y};
  SetRulerMarks(&point);
}

void CTabloView::AddRulerHandlers() {
  CommandMap& map = MessageMap();
  map.On(kCmdRulers, [this] {
    ShowRulers(!RulersShown());
    if (CTabloDoc* doc = TabloDoc()) doc->rulersShown = RulersShown() ? 1 : 0;
  });
  map.OnUpdate(kCmdRulers, [this](CommandUI& ui) { ui.SetCheck(RulersShown() ? kChecked : kUnchecked); });
}

}  // namespace penmoor
