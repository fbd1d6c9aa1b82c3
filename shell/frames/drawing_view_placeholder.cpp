// The stand-in drawing view: the page area and nothing else.
#include "shell/frames/drawing_view_placeholder.h"

#include <QPainter>

#include "model/document/tablo_doc.h"

namespace penmoor {
namespace {

// Twips per pixel on a 96 dpi screen: 1440 twips an inch.
constexpr int kTwipsPerPixel = 15;
// The grey border around the page, in pixels.
constexpr int kPageMargin = 8;

}  // namespace

void PlaceholderDrawingView::OnUpdate(DocumentView*, intptr_t) { update(); }

CDocumentPage* PlaceholderDrawingView::ShownPage() const {
  auto* document = dynamic_cast<CTabloDoc*>(GetDocument());
  if (document == nullptr) return nullptr;
  return document->currentPage != nullptr ? document->currentPage : document->firstPage;
}

void PlaceholderDrawingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::lightGray);
  auto* document = dynamic_cast<CTabloDoc*>(GetDocument());
  if (document == nullptr) return;
  Rect bounds;
  document->GetBounds(bounds);
  if (Rect::IsEmpty(bounds)) return;
  // Wide: a hand-edited file may hold any extent.
  const auto pixels = [](int32_t from, int32_t to) {
    return static_cast<int>((int64_t{to} - from) / kTwipsPerPixel);
  };
  const QRect page(kPageMargin, kPageMargin, pixels(bounds.xmin, bounds.xmax), pixels(bounds.ymin, bounds.ymax));
  painter.fillRect(page, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(page);
}

ViewHost* NewDrawingView() { return new PlaceholderDrawingView(); }

}  // namespace penmoor
