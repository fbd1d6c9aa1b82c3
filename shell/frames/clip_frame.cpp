// The clip-art window: placement, caption presses, edge sizing, rolling
// up, and its close paths.
#include "shell/frames/clip_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/multi_doc_template.h"
#include "platform/ui/view_host.h"
#include "shell/frames/main_frame.h"

namespace penmoor {
namespace {

// Falls back from the widget's own screen to the primary one, then to a square of the frame's
// default side, so callers get a size even with no screen at all.
QSize ScreenOf(const QWidget& widget) {
  const QScreen* screen = widget.screen() != nullptr ? widget.screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->size() : QSize(kClipFrameSide, kClipFrameSide);
}

// Empty for the caption, the buttons and the outside, which lets callers use it as the test for a
// sizing drag.
std::optional<ClipEdge> EdgeOf(ClipPart part) {
  switch (part) {
    case ClipPart::kLeftEdge: return ClipEdge::kLeft;
    case ClipPart::kRightEdge: return ClipEdge::kRight;
    case ClipPart::kTopEdge: return ClipEdge::kTop;
    case ClipPart::kBottomEdge: return ClipEdge::kBottom;
    default: return std::nullopt;
  }
}

bool IsButton(ClipPart part) {
  return part == ClipPart::kRollUpButton || part == ClipPart::kMonochromeButton || part == ClipPart::kCloseButton;
}

}  // namespace

CClipFrame::CClipFrame(MdiFrame& mainFrame, MultiDocTemplate& docTemplate)
    : QWidget(&mainFrame, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      mainFrame_(mainFrame),
      docTemplate_(docTemplate) {
  // An accepted close deletes the frame, so it must be created with new and must not be used after
  // closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, Qt reports moves only while a button is held, and the edge cursors would not
  // appear on hovering.
  setMouseTracking(true);
  setWindowTitle(QString::fromStdString(docTemplate.GetDocString(DocString::kWindowTitle)));
  const QMdiArea& area = mainFrame.MdiClient();
  // The frame is a top-level window, so its place is given in global coordinates, starting from
  // the corner of the MDI area.
  const QPoint corner = area.viewport()->mapToGlobal(QPoint(0, 0));
  setGeometry(QRect(ClipFramePosition(corner, ScreenOf(mainFrame)), QSize(kClipFrameSide, kClipFrameSide)));
  if (auto* main = dynamic_cast<CMainFrame*>(&mainFrame)) main->AddClipFrame(*this);
}

// Covers a deletion that did not pass through DestroyFrame; destroying_ keeps the same steps from
// running twice. The view is a child widget that Qt deletes after this body, so it can still be
// called here.
CClipFrame::~CClipFrame() {
  if (!destroying_) {
    if (view_ != nullptr) view_->DetachDocument();
    docTemplate_.FrameClosing(*this);
    if (auto* main = dynamic_cast<CMainFrame*>(&mainFrame_)) main->RemoveClipFrame(*this);
  }
}

// Takes ownership by making the view a child. The view must not be null.
void CClipFrame::SetView(ViewHost* view) {
  view_ = view;
  view->setParent(this);
  view->setGeometry(ClientRect());
}

CTabloView* CClipFrame::ClipView() const { return dynamic_cast<CTabloView*>(view_); }

// Show commands other than hide are treated alike: the window appears and rises, without taking
// the activation.
void CClipFrame::ActivateFrame(int nCmdShow) {
  if (nCmdShow == kShowHide) {
    hide();
    return;
  }
  show();
  raise();
}

void CClipFrame::BringToTop() { ActivateFrame(kShowDefault); }

void CClipFrame::UpdateFrameTitles() {
  if (Document* document = GetActiveDocument()) setWindowTitle(QString::fromStdString(document->GetTitle()));
  update();
}

// Set before anything else, destroying_ guards against re-entry: close() below comes back through
// closeEvent, which then skips CanCloseFrame and whose own call returns at once. When closeEvent
// started the teardown, Qt sees that the widget is already closing and the inner close() does
// nothing.
void CClipFrame::DestroyFrame() {
  if (destroying_) return;
  destroying_ = true;
  if (view_ != nullptr) view_->DetachDocument();
  docTemplate_.FrameClosing(*this);
  // The main window drops it from its list itself while it goes.
  if (auto* main = dynamic_cast<CMainFrame*>(&mainFrame_)) main->RemoveClipFrame(*this);
  close();
}

void CClipFrame::closeEvent(QCloseEvent* event) {
  // The close button: the document's last window closes the document.
  if (!destroying_ && !docTemplate_.CanCloseFrame(*this)) {
    event->ignore();
    return;
  }
  DestroyFrame();
  event->accept();
}

// Borders lie on all four sides, the caption at the top alone.
QSize CClipFrame::NonClientSize() const {
  return {2 * kClipFrameBorder, 2 * kClipFrameBorder + kClipCaptionHeight};
}

QRect CClipFrame::ClientRect() const {
  return QRect(kClipFrameBorder, kClipFrameBorder + kClipCaptionHeight, width() - NonClientSize().width(),
               height() - NonClientSize().height());
}

// An empty shape when the document is missing or is not a CTabloDoc.
PageShape CClipFrame::DrawingShape() const {
  const auto* drawing = dynamic_cast<const CTabloDoc*>(GetActiveDocument());
  if (drawing == nullptr) return {};
  return PageShapeOf(drawing->bounds.xmax - drawing->bounds.xmin, drawing->bounds.ymax - drawing->bounds.ymin);
}

void CClipFrame::ComputeSizeLimits() { limits_ = penmoor::ComputeSizeLimits(DrawingShape(), ScreenOf(*this), NonClientSize()); }

// Relies on limits_ from the last ComputeSizeLimits. One side being too short replaces both: with
// a minimum of 100 by 80, a frame of 300 by 70 becomes 100 by 80.
void CClipFrame::EnforceMinimumSize() {
  if (width() < limits_.minimum.width() || height() < limits_.minimum.height()) resize(limits_.minimum);
}

void CClipFrame::RollUp(bool rollUp) {
  if (rollUp == rolledUp_) return;
  // Changed before resizing because resizeEvent reads it: rolling up must leave the view's
  // geometry alone, and unrolling must lay the view out again.
  rolledUp_ = rollUp;
  if (rollUp) {
    unrolledSize_ = size();
    resize(width(), kClipCaptionHeight + 2 * kClipFrameBorder);
  } else {
    resize(unrolledSize_);
  }
  if (view_ != nullptr) view_->setVisible(!rollUp);
  update();
}

void CClipFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A rolled-up frame has a client height of zero, so the view keeps its former geometry
  // meanwhile.
  if (view_ != nullptr && !rolledUp_) view_->setGeometry(ClientRect());
}

void CClipFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const CTabloView* view = ClipView();
  ClipCaptionState state;
  state.title = windowTitle();
  state.rolledUp = rolledUp_;
  state.monochrome = view != nullptr && (view->Monochrome() & kMonochromeDrawing) != 0;
  // A button is drawn pressed while the pointer is over it; dragging off clears buttonDown_ and
  // lifts it.
  state.pressed = IsButton(tracking_) && buttonDown_ ? tracking_ : ClipPart::kNone;
  PaintClipFrame(painter, size(), state);
}

// Null when no child window is active or its view is of another kind.
CTabloView* ActiveDrawingView(const MdiFrame& frame) {
  MdiChildFrame* active = frame.MDIGetActive();
  return active != nullptr ? dynamic_cast<CTabloView*>(active->GetActiveView()) : nullptr;
}

void CClipFrame::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || Tracking()) return;
  const ClipPart part = ClipPartAt(event->position().toPoint(), size(), rolledUp_);
  if (part == ClipPart::kNone) return;
  // A text being edited in the drawing stays edited across the press.
  keptTextView_ = ActiveDrawingView(mainFrame_);
  if (keptTextView_ != nullptr) keptTextView_->SetKeepTextEdit(true);
  // The pointer and frame at the press are the fixed start for the whole drag, so rounding does
  // not add up from move to move.
  pressGlobal_ = event->globalPosition().toPoint();
  startRect_ = geometry();
  if (part == ClipPart::kCaption && windowHandle() != nullptr && windowHandle()->startSystemMove()) {
    // The window manager moves it and keeps the pointer till the release.
    if (keptTextView_ != nullptr) keptTextView_->SetKeepTextEdit(false);
    keptTextView_ = nullptr;
    return;
  }
  tracking_ = part;
  buttonDown_ = IsButton(part);
  // The drawing or screen may have changed since the last drag, so the limits are taken afresh at
  // the press and then hold until the release.
  if (EdgeOf(part).has_value()) ComputeSizeLimits();
  update();
}

void CClipFrame::mouseMoveEvent(QMouseEvent* event) {
  const QPoint global = event->globalPosition().toPoint();
  if (!Tracking()) {
    UpdateCursorAt(event->position().toPoint());
    return;
  }
  if (IsButton(tracking_)) {
    const ClipCaptionLayout layout = LayoutClipCaption(width());
    const QRect button = tracking_ == ClipPart::kRollUpButton      ? layout.rollUpButton
                         : tracking_ == ClipPart::kMonochromeButton ? layout.monochromeButton
                                                                   : layout.closeButton;
    const bool inside = button.contains(event->position().toPoint());
    if (inside != buttonDown_) {
      buttonDown_ = inside;
      update();
    }
  } else if (tracking_ == ClipPart::kCaption) {
    // No window manager to ask: the frame follows the pointer itself.
    move(startRect_.topLeft() + (global - pressGlobal_));
  } else if (const std::optional<ClipEdge> edge = EdgeOf(tracking_)) {
    // X11 has no desktop drag rectangle to draw: the window sizes live.
    setGeometry(EdgeDragRect(*edge, startRect_, global, DrawingShape(), NonClientSize(), limits_));
  }
}

void CClipFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !Tracking()) return;
  // Tracking ends before the button acts, so whatever the action sets off finds the frame idle.
  const ClipPart part = std::exchange(tracking_, ClipPart::kNone);
  const bool releasedOnButton = IsButton(part) && std::exchange(buttonDown_, false);
  if (keptTextView_ != nullptr) keptTextView_->SetKeepTextEdit(false);
  keptTextView_ = nullptr;
  update();
  // Comes last, after the text edit is let go, because the close button can tear the frame down.
  if (releasedOnButton) FinishButton(part);
}

void CClipFrame::FinishButton(ClipPart button) {
  switch (button) {
    case ClipPart::kRollUpButton: RollUp(!rolledUp_); break;
    case ClipPart::kMonochromeButton: ToggleMonochrome(); break;
    // Goes through closeEvent, so the template can still refuse.
    case ClipPart::kCloseButton: close(); break;
    default: break;
  }
}

void CClipFrame::ToggleMonochrome() {
  CTabloView* view = ClipView();
  if (view == nullptr) return;
  // Flips this one bit and keeps the view's other monochrome flags.
  view->SetMonochrome(view->Monochrome() ^ kMonochromeDrawing);
  view->update();
  update();
}

// Asks ClipPartAt just as a press does, so the cursor shown matches what pressing there would
// start.
void CClipFrame::UpdateCursorAt(QPoint point) {
  switch (ClipPartAt(point, size(), rolledUp_)) {
    case ClipPart::kTopEdge:
    case ClipPart::kBottomEdge: setCursor(Qt::SizeVerCursor); break;
    case ClipPart::kLeftEdge:
    case ClipPart::kRightEdge: setCursor(Qt::SizeHorCursor); break;
    default: unsetCursor(); break;
  }
}

// Returns false, closing nothing, when the drawing has no template or one of its frames is a
// clip-art window belonging to a window other than the given one. Otherwise it asks the template
// to close the document and returns true. With a null window, any clip-art frame keeps the drawing
// open, since each has the main frame as parent.
bool CloseUnlessClipArt(CTabloDoc& drawing, const QWidget* window) {
  // Every template of the program is a multiple-document one.
  auto* docTemplate = static_cast<MultiDocTemplate*>(drawing.GetDocTemplate());
  if (docTemplate == nullptr) return false;
  for (DocumentFrame* frame : docTemplate->FramesOf(drawing)) {
    const auto* clip = dynamic_cast<CClipFrame*>(frame);
    if (clip != nullptr && clip->parentWidget() != window) return false;
  }
  docTemplate->CloseDocument(drawing);
  return true;
}

}  // namespace penmoor
