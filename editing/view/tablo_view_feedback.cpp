// Drag feedback: tools draw each frame into a 1-bit buffer through a
// renderer the view gives them; the view shows the frame by inverting
// the window's pixels under it and repaints, per frame, only the pixels
// whose inversion changed. Neither the document nor the off-screen image
// changes while a tool tracks.
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/objects/pic_obj.h"
#include "platform/gdi/painter_device_context.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

namespace {

// Frames are drawn with a one-pixel black pen and no brush.
constexpr Pen kFramePen{PenStyle::Solid, 1, 0x000000};
// Lines and handles reach a little past the bounds the renderer reports.
constexpr int kFrameMarginPixels = 5;

}  // namespace

void CTabloView::EnsureFeedbackBuffers() {
  const QRect client = ClientRect();
  if (feedback_.Exist() && feedbackClient_ == client) return;
  FreeFeedbackBuffers();
  feedbackClient_ = client;
  // A view too small to show anything still takes frames.
  if (feedback_.Ensure(client.size().expandedTo(QSize(1, 1)))) feedbackFlags_ |= FeedbackFlags::BuffersExist;
}

void CTabloView::BeginFeedback() {
  if (ViewToolSource* source = GetViewToolSource()) source->SuspendWait();
  EnsureFeedbackBuffers();
  feedbackFlags_ |= FeedbackFlags::Active;
  feedbackPrevBounds_ = QRect();
  feedback_.ClearBoth();
}

void CTabloView::BeginFeedbackFrame() {
  EnsureFeedbackBuffers();
  feedbackDC_ = std::make_unique<PainterDeviceContext>(feedback_.Current());
  feedbackDC_->SelectPen(kFramePen);
  feedbackDC_->SelectBrush(kNullBrush);
  const RECT clip = ToDeviceRect(feedbackClient_);
  feedbackRenderer_ = std::make_unique<CGdiRenderer>(feedbackDC_.get(), &clip);
  Matrix docToClient;
  GetDocToClientMatrix(docToClient);
  feedbackRenderer_->ConcatMatrix(docToClient);
  feedbackRenderer_->flagsA |= RenderFlagsA::FramesOnly;
  feedbackFlags_ |= FeedbackFlags::FrameOpen;
}

void CTabloView::EndFeedbackFrame() {
  if (feedbackRenderer_ == nullptr) return;
  // What the tool marked as changed shows as frames too.
  feedbackRenderer_->flagsA |= RenderFlagsA::OnlyChanged;
  if (CPicObj* root = RootObject()) root->Draw(*feedbackRenderer_);
  const QRect frame = GrownPixels(feedbackRenderer_->drawnBounds, kFrameMarginPixels) & feedback_.Current().rect();
  // The painter lets go of the buffer before its bits are combined.
  feedbackRenderer_.reset();
  feedbackDC_.reset();
  feedbackFlags_ &= ~FeedbackFlags::FrameOpen;

  const QRect changed = feedback_.EndFrame(frame | feedbackPrevBounds_);
  feedbackPrevBounds_ = frame;
  RepaintFeedback(changed);
}

void CTabloView::EndFeedback() {
  feedbackRenderer_.reset();
  feedbackDC_.reset();
  feedbackFlags_ &= ~(FeedbackFlags::Active | FeedbackFlags::FrameOpen);
  const QRect shown = feedbackPrevBounds_;
  feedbackPrevBounds_ = QRect();
  // Without the overlay the window shows the image as it was.
  RepaintFeedback(shown);
  if (ViewToolSource* source = GetViewToolSource()) source->ResumeWait();
}

void CTabloView::FreeFeedbackBuffers() {
  if ((feedbackFlags_ & FeedbackFlags::BuffersExist) == 0) return;
  feedbackRenderer_.reset();
  feedbackDC_.reset();
  feedback_.Free();
  feedbackFlags_ &= ~(FeedbackFlags::BuffersExist | FeedbackFlags::FrameOpen);
}

void CTabloView::RepaintFeedback(const QRect& area) {
  if (!area.isEmpty()) repaint(area);
}

}  // namespace penmoor
