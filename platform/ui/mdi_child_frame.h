// MdiChildFrame: a document window inside the main frame. It holds one
// view and routes commands to it first, then to its own map. Closing the
// last window of a modified document asks whether to save it.
#pragma once

#include <QMdiSubWindow>

#include "platform/ui/command_target.h"
#include "platform/ui/document_frame.h"
#include "platform/ui/show_command.h"

namespace penmoor {

class Document;
class MdiFrame;
class MultiDocTemplate;
class ViewHost;

class MdiChildFrame : public QMdiSubWindow, public CommandTarget, public DocumentFrame {
 public:
  MdiChildFrame(MdiFrame& mainFrame, MultiDocTemplate& docTemplate);
  ~MdiChildFrame() override;

  MdiFrame& MainFrame() const { return mainFrame_; }
  MultiDocTemplate& DocTemplate() const { return docTemplate_; }

  void SetView(ViewHost* view) override;
  ViewHost* GetActiveView() const override { return view_; }

  // Shows the frame as nCmdShow says and makes it the active child.
  void ActivateFrame(int nCmdShow = kShowDefault) override;
  bool IsZoomed() const { return isMaximized(); }
  // Not maximised, a document window takes most of the area it sits in,
  // and never less than a size a drawing can be worked in; Qt's own
  // hint (the view's) leaves a bare title bar.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Titles the window after its document ("Drawing1", or "Drawing1:2"
  // for the second window of it).
  void OnUpdateFrameTitle();
  // The main frame titles itself and every document window.
  void UpdateFrameTitles() override;

  void DestroyFrame() override;

  bool OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void KeepOnlyWindowCloseKey();

  MdiFrame& mainFrame_;
  MultiDocTemplate& docTemplate_;
  ViewHost* view_ = nullptr;
  bool destroying_ = false;
};

}  // namespace penmoor
