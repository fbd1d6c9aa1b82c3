// The view's coordinate systems, its zoom and its scroll sizes, and how
// document areas become dirty client pixels.
#include <QCoreApplication>
#include <QEvent>

#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"

namespace penmoor {

namespace {

Matrix Translation(int32_t x, int32_t y) {
  Matrix m;
  Matrix::SetTranslation(x, y, m);
  return m;
}

}  // namespace

// The scale is shown relative to the unit zoom, as a fixed-point ratio: a scale of twice the unit
// zoom shows as 2.0.
void CTabloView::ShowZoomInBox(int32_t sx) const {
  if (ViewToolSource* source = GetViewToolSource()) source->ShowZoom(FixDiv(sx, GetUnitZoom(), kFixedFracBits));
}

ScreenResolution CTabloView::Screen() const { return {logicalDpiX(), logicalDpiY()}; }

int32_t CTabloView::GetUnitZoom() const { return UnitZoom(Screen()); }

void CTabloView::GetDeviceToDocMatrix(Matrix& out) const { Matrix::Invert(viewMatrix_, out); }

// The scroll offset is added first, then the view matrix is undone. With a scroll of (100, 40),
// client point (10, 10) is device point (110, 50), and that is what the inverse maps to the
// document.
void CTabloView::GetClientToDocMatrix(Matrix& out) const {
  const QPoint scroll = GetDeviceScrollPosition();
  Matrix deviceToDoc;
  GetDeviceToDocMatrix(deviceToDoc);
  Matrix::Concat(Translation(scroll.x(), scroll.y()), deviceToDoc, out);
}

// The reverse order of GetClientToDocMatrix: scale to device pixels, then take off the scroll. The
// offset is in device pixels, so it must not be scaled.
void CTabloView::GetDocToClientMatrix(Matrix& out) const {
  const QPoint scroll = GetDeviceScrollPosition();
  Matrix::Concat(viewMatrix_, Translation(-scroll.x(), -scroll.y()), out);
}

Matrix CTabloView::ClientToDocMatrix() const {
  Matrix m;
  GetClientToDocMatrix(m);
  return m;
}

// The client area mapped to the document, cut to the page bounds. Without a document the page
// stays empty, and so does the result.
void CTabloView::GetVisibleDocRect(Rect& out) const {
  const QRect client = ClientRect();
  Rect visible;
  Matrix::TransformRect(ClientToDocMatrix(), Rect{0, client.width(), 0, client.height()}, visible);
  Rect page;
  Rect::SetEmpty(page);
  if (const CTabloDoc* doc = TabloDoc()) doc->GetBounds(page);
  Rect::Intersect(visible, page, out);
}

void CTabloView::InvalidateDocRect(const Rect& area) {
  if (Rect::IsEmpty(area)) return;
  Matrix docToClient;
  GetDocToClientMatrix(docToClient);
  Rect pixels;
  Matrix::TransformRect(docToClient, area, pixels);
  // Grown before it is clipped, so an area that ends just outside the window still dirties the
  // edge pixels its margin reaches.
  const QRect dirty = GrownPixels(pixels, kInvalidateMarginPixels) & ClientRect();
  if (dirty.isEmpty()) return;
  const RECT rect = ToDeviceRect(dirty);
  InvalidateDrawing(&rect);
}

// A QRect built from two points includes both: 10 to 20 covers 11 pixels, and a margin of 2 makes
// it 8 to 22. An empty input stays empty instead of growing into a small square.
QRect CTabloView::GrownPixels(const Rect& pixels, int32_t margin) {
  if (Rect::IsEmpty(pixels)) return {};
  return QRect(QPoint(pixels.xmin, pixels.ymin), QPoint(pixels.xmax, pixels.ymax))
      .adjusted(-margin, -margin, margin, margin);
}

// Takes client pixels. The page's corner lies at minus the scroll position, so with a scroll of
// 100 and a total width of 800, x runs from -100 to 699.
bool CTabloView::IsInPageArea(int32_t x, int32_t y) const {
  return QRect(-GetDeviceScrollPosition(), TotalSize()).contains(x, y);
}

void CTabloView::SetZoom(int32_t sx, const Point* centre, int32_t sy) {
  const ZoomScale scale = ClampZoom(sx, sy, Screen());
  Matrix::SetScale(scale.sx, scale.sy, viewMatrix_);
  InvalidateAll();
  // This may replace viewMatrix_ with a capped one, so the centre must be transformed after it,
  // and the new scroll range must be set before scrolling.
  UpdateScrollSizes();
  QPoint position(0, 0);
  if (centre != nullptr) {
    Point p;
    Matrix::TransformPoint(viewMatrix_, *centre, p);
    const QRect client = ClientRect();
    // Puts the centre in the middle of the window: a point at device x 1000 in a client 400 wide
    // gives position 800. Without a centre the view goes to the top left.
    position = QPoint(p.x - client.width() / 2, p.y - client.height() / 2);
  }
  ScrollToPosition(position);
  ShowZoomInBox(scale.sx);
  UpdateRulers();
}

// The unit zoom depends on the screen's resolution, so the same view matrix can stand for another
// zoom value after a display change.
void CTabloView::OnDisplayChange() {
  UpdateRulers();
  ShowZoomInBox(viewMatrix_.a);
}

void CTabloView::ZoomToRect(const Rect& r, bool keepAspect) {
  if (Rect::IsEmpty(r)) return;
  Point centre;
  Rect::HandlePoint(r, kCentreHandle, centre);
  // The first pass may show or hide scroll bars, which changes the
  // client area the second pass fits.
  for (int pass = 0; pass < 2; ++pass) {
    const QRect client = ClientRect();
    const ZoomScale scale = FitRectScale(client.width(), client.height(), r, keepAspect, Screen());
    SetZoom(scale.sx, &centre, scale.sy);
  }
}

void CTabloView::ShowWholePage() {
  if (const CTabloDoc* doc = TabloDoc()) ZoomToRect(doc->bounds, true);
}

// Must run after a change of the view matrix or the client size, since the total, the page steps
// and the unit sizes are derived from them.
void CTabloView::UpdateScrollSizes() {
  const CTabloDoc* doc = TabloDoc();
  if (doc == nullptr) return;
  const CappedZoom capped = CapZoom(viewMatrix_, doc->bounds);
  // The capped matrix is stored before ClientToDocMatrix is called below, so the unit sizes match
  // the scale really in use.
  viewMatrix_ = capped.view;
  zoomLimit_ = capped.zoomLimit;
  const QRect client = ClientRect();
  const QSize total(capped.pagePixels.xmax - capped.pagePixels.xmin, capped.pagePixels.ymax - capped.pagePixels.ymin);
  SetScrollSizes(total, QSize(ScrollPageStep(client.width()), ScrollPageStep(client.height())),
                 QSize(kScrollLinePixels, kScrollLinePixels));
  const Matrix clientToDoc = ClientToDocMatrix();
  unitsPerPixel_ = penmoor::UnitsPerPixel(clientToDoc);
  unitsPerHundredth_ = penmoor::UnitsPerHundredth(clientToDoc, Screen(), unitsPerPixel_);
}

// The base class takes the new size first. The page steps then follow the new client area, and the
// rulers come last, after any change to the view matrix.
void CTabloView::OnSize(int32_t cx, int32_t cy) {
  COffscreenView::OnSize(cx, cy);
  FreeFeedbackBuffers();
  UpdateScrollSizes();
  UpdateRulers();
}

bool CTabloView::OnScrollBy(QSize delta, bool doScroll) {
  const bool scrolled = COffscreenView::OnScrollBy(delta, doScroll);
  // With doScroll false nothing is redrawn, and the base class's answer is just passed on.
  if (scrolled && doScroll) UpdateRulers();
  // The strip scrolled into view is painted now, before the caller goes
  // on (a tool scrolling while it tracks draws its feedback next).
  if (scrolled && doScroll) QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
  return scrolled;
}

}  // namespace penmoor
