/*
 * Shows an embedded drawing in a top-level window, with at most one listed window per item. Open
 * reuses a listed window, or builds one in steps: session, view, menus, list entry, show. Closing
 * runs the other way, hiding the drawing's views before the session stores its changes and lets go
 * of the server item.
 */
#include "shell/frames/embedded_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_cntr_item.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/menu_builder.h"
#include "shell/frames/editor_menus.h"
#include "shell/frames/drawing_view_commands.h"

namespace penmoor {
namespace {

std::vector<CEmbeddedWindow*>& OpenWindows() {
  static std::vector<CEmbeddedWindow*> windows;
  return windows;
}

constexpr QSize kWindowSize(480, 400);

}  // namespace

CEmbeddedWindow* CEmbeddedWindow::Of(const CTabloCntrItem& item) {
  auto& windows = OpenWindows();
  auto it = std::find_if(windows.begin(), windows.end(),
                         [&item](CEmbeddedWindow* window) { return &window->session_.Item() == &item; });
  return it == windows.end() ? nullptr : *it;
}

CEmbeddedWindow* CEmbeddedWindow::Open(CTabloCntrItem& item) {
  if (CEmbeddedWindow* open = Of(item)) {
    open->raise();
    return open;
  }
  auto* window = new CEmbeddedWindow(item);
  if (!window->session_.Open()) {
    // The window is not in the list yet and view_ is still null, so the destructor has nothing to
    // detach.
    delete window;
    return nullptr;
  }
  window->view_ = new CTabloView(window);
  window->RouteToView(window->view_);
  window->layout()->addWidget(window->view_);
  AddDrawingViewCommands(*window->view_);
  window->view_->AttachDocument(window->Drawing(), nullptr);
  window->AddMenus();
  OpenWindows().push_back(window);
  window->show();
  window->view_->OnInitialUpdate();
  window->Drawing().OnShowViews(true);
  return window;
}

CEmbeddedWindow::CEmbeddedWindow(CTabloCntrItem& item) : QWidget(nullptr, Qt::Window), session_(item) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Penmoor Drawing");
  resize(kWindowSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void CEmbeddedWindow::AddMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  BuildMenuBar(*bar, EditorMenu(kResourceServerEmbedded), *this);
  InstallAccelerators(*this, EditorAccelerators(kResourceServerEmbedded), *this);
  MessageMap().On(kCmdFileClose, [this] { close(); });
  MessageMap().On(kCmdFileUpdate, [this] { session_.Update(); });
}

CEmbeddedWindow::~CEmbeddedWindow() {
  // The document goes with session_, before the QWidget base deletes the child view, so the view
  // must let go of it here.
  if (view_ != nullptr) view_->DetachDocument();
  std::erase(OpenWindows(), this);
}

void CEmbeddedWindow::closeEvent(QCloseEvent* event) {
  // This comes before session_.Close, which drops the server item that tells the container about
  // showing and hiding.
  Drawing().OnShowViews(false);
  session_.Close(CloseOption::kSaveIfDirty);
  // Qt deletes the window only later, and until then Of must not hand it out. The destructor
  // erases again for a window deleted without being closed.
  std::erase(OpenWindows(), this);
  event->accept();
}

}  // namespace penmoor
