// The edited text's caret, or its selection, shown inverted over the
// page. The region as last shown is kept, so a change repaints only the
// pixels whose inversion changes. The caret blinks by timer 14 at half
// the desktop's cursor flash time while the view has the focus, and
// stays steady without it.
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QStyleHints>

#include "editing/view/tablo_view.h"
#include "editing/view/temporary_tools.h"
#include "model/document/document_page.h"
#include "model/text/pic_text.h"
#include "platform/gdi/painter_device_context.h"
#include "render/renderer/renderer.h"

namespace penmoor {

CPicText* CTabloView::EditedPicText() const { return dynamic_cast<CPicText*>(textLink_.object); }

QRegion CTabloView::BuildCaretRegion(const CPicText& text) const {
  if (text.selStart == text.selEnd && caretShown_ == 0) return {};
  // A renderer without a device, for its transform only.
  CRenderer renderer(nullptr, nullptr);
  renderer.ConcatMatrix(viewMatrix_);
  HighlightRegion outline;
  text.BuildHighlightRegion(renderer, outline);
  QPolygon polygon;
  for (const Point& p : outline.points) polygon << QPoint(p.x, p.y);
  return QRegion(polygon, Qt::OddEvenFill);
}

void CTabloView::UpdateTextHighlight(int mode) {
  CPicText* text = EditedPicText();
  if (text == nullptr) return;
  caretShown_ = mode == kToggleCaret ? caretShown_ == 0 : mode == kShowCaret;
  ShowTextHighlight(BuildCaretRegion(*text));
}

void CTabloView::ShowTextHighlight(const QRegion& region) {
  const QRegion changed = region.xored(caretRegion_);
  caretRegion_ = region;
  if (!changed.isEmpty()) update(changed.translated(-GetDeviceScrollPosition()));
}

void CTabloView::RefreshTextHighlight() {
  if (const CPicText* text = EditedPicText()) ShowTextHighlight(BuildCaretRegion(*text));
}

void CTabloView::PaintCaret(PainterDeviceContext& dc) {
  const QRegion shown = caretRegion_.translated(-GetDeviceScrollPosition()) & ToQRect(dc.GetClipBox());
  if (shown.isEmpty()) return;
  QPainter& painter = dc.Painter();
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  for (const QRect& r : shown) painter.fillRect(r, Qt::black);
  painter.restore();
}

void CTabloView::StartCaretBlink() {
  // A flash time of 0 means a steady caret.
  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  if (EditedPicText() != nullptr && hasFocus() && flash > 0) {
    timers_.SetTimer(kCaretTimer, static_cast<uint32_t>(flash / 2));
  }
}

void CTabloView::DropCaret() {
  ShowTextHighlight(QRegion());
  caretShown_ = 0;
  timers_.KillTimer(kCaretTimer);
  // Input methods compose (dead keys and the like) only for a text.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CTabloView::OnTimer(uint32_t id) {
  if (id != kCaretTimer) return;
  const CPicText* text = EditedPicText();
  // A selection does not blink, nor a caret while its text changes.
  if (text == nullptr || text->selStart != text->selEnd || page_ == nullptr || page_->changeNesting != 0) return;
  UpdateTextHighlight(kToggleCaret);
}

void CTabloView::OnSetFocus() { StartCaretBlink(); }

void CTabloView::OnKillFocus() {
  timers_.KillTimer(kCaretTimer);
  UpdateTextHighlight(kShowCaret);
  ReleaseTemporaryTools();
}

}  // namespace penmoor
