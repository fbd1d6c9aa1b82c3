// The clip-art view: a fitted page that only hands out copies.
#include "shell/frames/clip_view.h"

#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/drag_selection.h"
#include "model/document/tablo_doc.h"
#include "platform/input/input_source.h"
#include "shell/frames/clip_art_opening.h"
#include "shell/frames/clip_frame.h"

namespace penmoor {

// Null when the parent is not a clip-art frame, so callers check before using it.
CClipFrame* CClipView::Frame() const { return dynamic_cast<CClipFrame*>(parentWidget()); }

void CClipView::OnInitialUpdate() {
  CTabloView::OnInitialUpdate();
  ShowWholePage();
  CClipFrame* frame = Frame();
  if (frame == nullptr) return;
  // The client takes the page's proportions at its present width.
  const CTabloDoc* drawing = TabloDoc();
  // Without a drawing the page counts as square. PageShapeOf does the same for empty bounds, so
  // the division below never meets a zero width.
  const PageShape page = drawing != nullptr ? PageShapeOf(drawing->bounds.xmax - drawing->bounds.xmin,
                                                          drawing->bounds.ymax - drawing->bounds.ymin)
                                            : PageShape{};
  const int clientWidth = width();
  // Rounded to the nearest pixel in 64 bits: a client 244 wide with a 12000 x 9000 page becomes
  // 183 high.
  const int clientHeight = static_cast<int>((int64_t{clientWidth} * page.height + page.width / 2) / page.width);
  // The limits must be computed before they are read. The size is cut to the maximum first, and
  // the minimum is enforced last.
  frame->ComputeSizeLimits();
  const ClipSizeLimits& limits = frame->SizeLimits();
  frame->resize(frame->FrameSizeFor({clientWidth, clientHeight}).boundedTo(limits.maximum));
  frame->EnforceMinimumSize();
}

// Activation stays with the main window's drawing view: no tablet
// context, no text edit ended.
void CClipView::OnActivateView(bool) {}

void CClipView::OnSize(int32_t cx, int32_t cy) {
  const CClipFrame* frame = Frame();
  // While rolled up, a change of size must not refit the page, so the view keeps the scale it had.
  if (frame != nullptr && frame->RolledUp()) return;
  CTabloView::OnSize(cx, cy);
  if (TabloDoc() != nullptr) ShowWholePage();
}

void CClipView::OnSetFocus() {
  const CClipFrame* frame = Frame();
  // The drawing view's own focus handling runs only while the frame follows a press or a drawing
  // is being opened as clip art; at other times gaining the focus does nothing here.
  if ((frame != nullptr && frame->Tracking()) || OpeningAsClipArt()) CTabloView::OnSetFocus();
}

// The hit test works in document coordinates, so the client point is converted with the view's
// current matrix first.
CPicObj* CClipView::ObjectAt(QPoint point) {
  Matrix clientToDoc;
  GetClientToDocMatrix(clientToDoc);
  HitQuery query;
  Matrix::TransformPoint(clientToDoc, Point{point.x(), point.y()}, query.point);
  HitTest(query);
  return query.object;
}

bool CClipView::OnSetCursor() {
  // No point is passed in, so the pointer's screen position is read and mapped to the client. The
  // result is false over empty page, where no cursor is set.
  const QPoint client = mapFromGlobal(CurrentInputSource().CursorPos());
  if (ObjectAt(client) == nullptr) return false;
  SetToolCursor(kCursorArrowMove);
  return true;
}

void CClipView::OnLButtonDown(uint32_t, QPoint point) {
  const CClipFrame* frame = Frame();
  if (frame != nullptr && frame->RolledUp()) return;
  CPicObj* object = ObjectAt(point);
  if (object == nullptr) return;
  SetToolCursor(kCursorArrowMove);
  // The list holds just the object hit, not a selection. The last value tells the drag whether
  // this view shows its drawing in black and white, tested as one bit of the view's flags.
  DoDragObjects({this, {object}, (Monochrome() & kMonochromeDrawing) != 0});
}

void CClipView::OnLButtonDblClk(uint32_t, QPoint) {
  // Any quality other than Normal goes back to Normal, so two double clicks from there end at
  // Smooth.
  SetQuality(Quality() == kQualityNormal ? kQualitySmooth : kQualityNormal);
  update();
}

// Nothing to edit here: no tool follows the pointer, and no context menu.
void CClipView::OnLButtonUp(uint32_t, QPoint) {}
void CClipView::OnRButtonUp(uint32_t, QPoint) {}
void CClipView::OnMouseMove(uint32_t, QPoint) {}

}  // namespace penmoor
