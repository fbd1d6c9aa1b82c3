// CClipFrame: the small floating window a clip-art drawing shows in. It
// is a tool window of the main window that never takes the activation or
// the focus, with a caption of its own (window managers give tool
// windows no buttons): it moves by its caption, its edges size it in the
// drawing's proportions, it rolls up to its caption and shows its
// drawing in black and white.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "platform/ui/document_frame.h"
#include "shell/frames/clip_art_frame.h"
#include "shell/frames/clip_frame_caption.h"
#include "shell/frames/clip_frame_geometry.h"

namespace penmoor {

class CTabloDoc;
class CTabloView;
class MdiFrame;
class MultiDocTemplate;

class CClipFrame : public QWidget, public DocumentFrame, public ClipArtFrame {
 public:
  // A 250 x 250 window at the corner of the main window's drawing area,
  // kept on the screen, listed by the main window.
  CClipFrame(MdiFrame& mainFrame, MultiDocTemplate& docTemplate);
  ~CClipFrame() override;

  // DocumentFrame.
  void SetView(ViewHost* view) override;
  ViewHost* GetActiveView() const override { return view_; }
  // Shows the window above the others, never active.
  void ActivateFrame(int nCmdShow = kShowDefault) override;
  void UpdateFrameTitles() override;
  void DestroyFrame() override;

  // ClipArtFrame.
  Document* ActiveDocument() const override { return GetActiveDocument(); }
  void DestroyWindow() override { DestroyFrame(); }
  void BringToTop() override;
  void RollUp(bool rollUp) override;
  bool RolledUp() const override { return rolledUp_; }

  // The limits for the drawing's proportions and the screen, and the
  // window grown to the smallest size where it is smaller.
  void ComputeSizeLimits();
  void EnforceMinimumSize();
  const ClipSizeLimits& SizeLimits() const { return limits_; }
  // The window's size around a client of that size.
  QSize FrameSizeFor(QSize client) const { return client + NonClientSize(); }
  QSize NonClientSize() const;
  // A press on the caption or an edge is being followed.
  bool Tracking() const { return tracking_ != ClipPart::kNone; }
  CTabloView* ClipView() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  PageShape DrawingShape() const;
  QRect ClientRect() const;
  void FinishButton(ClipPart button);
  void ToggleMonochrome();
  void UpdateCursorAt(QPoint point);

  MdiFrame& mainFrame_;
  MultiDocTemplate& docTemplate_;
  ViewHost* view_ = nullptr;
  bool destroying_ = false;
  bool rolledUp_ = false;
  QSize unrolledSize_;
  ClipSizeLimits limits_;
  // The press being followed: the part, where it started (screen) and
  // the window's rectangle then; for buttons whether it shows pressed.
  ClipPart tracking_ = ClipPart::kNone;
  QPoint pressGlobal_;
  QRect startRect_;
  bool buttonDown_ = false;
  CTabloView* keptTextView_ = nullptr;
};

// The active drawing window's view; null when none is a drawing view.
CTabloView* ActiveDrawingView(const MdiFrame& frame);

// Closes the drawing unless one of its views lies in a clip-art window
// owned by another window than window; true when it was closed.
bool CloseUnlessClipArt(CTabloDoc& drawing, const QWidget* window);

}  // namespace penmoor
