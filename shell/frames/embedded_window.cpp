#include "shell/frames/embedded_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_cntr_item.h"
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
    delete window;
    return nullptr;
  }
  window->view_ = new CTabloView(window);
  window->layout()->addWidget(window->view_);
  AddDrawingViewCommands(*window->view_);
  window->view_->AttachDocument(window->Drawing(), nullptr);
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

CEmbeddedWindow::~CEmbeddedWindow() {
  if (view_ != nullptr) view_->DetachDocument();
  std::erase(OpenWindows(), this);
}

void CEmbeddedWindow::closeEvent(QCloseEvent* event) {
  Drawing().OnShowViews(false);
  session_.Close(CloseOption::kSaveIfDirty);
  std::erase(OpenWindows(), this);
  event->accept();
}

}  // namespace penmoor
