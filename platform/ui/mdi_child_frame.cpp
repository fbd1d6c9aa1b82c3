// A document window: its view, activation, title and close.
#include "platform/ui/mdi_child_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/framework/document.h"
#include "platform/ui/layout_bar.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/multi_doc_template.h"
#include "platform/ui/view_host.h"

namespace penmoor {
namespace {

// Pixels: room for the title, the rulers, the page tabs and some page.
constexpr QSize kSmallestUsableSize(320, 240);
// A new window leaves a quarter of the area free, so that the windows
// behind it and their titles stay in reach.
constexpr int kAreaShareNumerator = 3;
constexpr int kAreaShareDenominator = 4;

}  // namespace

MdiChildFrame::MdiChildFrame(MdiFrame& mainFrame, MultiDocTemplate& docTemplate)
    : mainFrame_(mainFrame), docTemplate_(docTemplate) {
  setAttribute(Qt::WA_DeleteOnClose);
  KeepOnlyWindowCloseKey();
}

// Qt's system menu closes the window by Ctrl+F4 and by the desktop's
// close key (Ctrl+W), which the program's key tables bind to commands of
// their own; a key bound twice in a window does nothing at all.
void MdiChildFrame::KeepOnlyWindowCloseKey() {
  const QKeySequence windowClose(Qt::CTRL | Qt::Key_F4);
  for (QAction* action : systemMenu()->actions()) {
    QList<QKeySequence> kept;
    for (const QKeySequence& key : action->shortcuts()) {
      if (key == windowClose) kept.push_back(key);
    }
    action->setShortcuts(kept);
  }
}

MdiChildFrame::~MdiChildFrame() {
  if (view_ != nullptr) view_->DetachDocument();
  docTemplate_.FrameClosing(*this);
  mainFrame_.ChildFrameClosing(*this);
}

void MdiChildFrame::SetView(ViewHost* view) {
  view_ = view;
  // The view shares the window with the bars that frame it (rulers, page
  // tabs), which the bar area lays out around it.
  auto* area = new BarArea();
  view->setParent(area);
  area->setFocusProxy(view);
  setWidget(area);
  area->RecalcLayout();
}

QSize MdiChildFrame::sizeHint() const {
  // Before the main window first shows, its area is not laid out yet;
  // the window's own size stands in for it.
  const QMdiArea& client = mainFrame_.MdiClient();
  const QSize area = client.isVisible() ? client.viewport()->size() : mainFrame_.size();
  return (area * kAreaShareNumerator / kAreaShareDenominator).expandedTo(kSmallestUsableSize);
}

QSize MdiChildFrame::minimumSizeHint() const { return kSmallestUsableSize; }

void MdiChildFrame::ActivateFrame(int nCmdShow) {
  // A window first shown maximised still needs a normal size for its
  // restore button to go back to.
  if (!testAttribute(Qt::WA_Resized)) resize(sizeHint());
  switch (nCmdShow) {
    case kShowMaximized: showMaximized(); break;
    case kShowMinimized: showMinimized(); break;
    case kShowNormal: showNormal(); break;
    case kShowHide: hide(); return;
    default: show(); break;
  }
  mainFrame_.MDIActivate(*this);
}

void MdiChildFrame::OnUpdateFrameTitle() {
  Document* document = GetActiveDocument();
  if (document == nullptr) return;
  const std::vector<DocumentFrame*> frames = docTemplate_.FramesOf(*document);
  std::string title = document->GetTitle();
  if (frames.size() > 1) {
    const auto at = std::find(frames.begin(), frames.end(), this) - frames.begin();
    title += ":" + std::to_string(at + 1);
  }
  setWindowTitle(QString::fromStdString(title));
}

void MdiChildFrame::UpdateFrameTitles() { mainFrame_.OnUpdateFrameTitle(); }

void MdiChildFrame::DestroyFrame() {
  if (destroying_) return;
  destroying_ = true;
  if (view_ != nullptr) view_->DetachDocument();
  docTemplate_.FrameClosing(*this);
  mainFrame_.ChildFrameClosing(*this);
  close();
}

bool MdiChildFrame::OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) {
  if (view_ != nullptr && view_->OnCmdMsg(id, code, ui)) return true;
  return CommandTarget::OnCmdMsg(id, code, ui);
}

void MdiChildFrame::closeEvent(QCloseEvent* event) {
  // The window button: the last window of a document closes the document.
  if (!destroying_ && !docTemplate_.CanCloseFrame(*this)) {
    event->ignore();
    return;
  }
  DestroyFrame();
  QMdiSubWindow::closeEvent(event);
}

}  // namespace penmoor
