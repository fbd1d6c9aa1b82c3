// The application object's members, its idle record, and what happens
// when an exception escapes an event handler.
#include "shell/app/program/tablo_app.h"

#include <QWidget>
#include <new>

#include "model/document/document_page.h"
#include "model/document/tablo_cntr_item.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/user_prompts.h"
#include "shell/app/program/splash_window.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/tablo_doc_template.h"

namespace penmoor {
const RuntimeClass* const kStoredClasses[kStoredClassCount] = {
    &CPicShape::kClass, &CPicText::kClass, &CDocumentPage::kClass, &CTabloCntrItem::kClass};

CTabloApp::CTabloApp(StartOptions options) : options_(std::move(options)) {
  g_childMaximizedState = this;
  g_pageMessageBox = this;
}

CTabloApp::~CTabloApp() {
  // The windows go while the tools and settings they use are still here.
  SetMainWnd(nullptr);
  handOver_.reset();
  splash_.reset();
  // Each global is cleared only while it still points at this object, so a pointer set by someone
  // else since then is left alone.
  if (g_childMaximizedState == this) g_childMaximizedState = nullptr;
  if (g_pageMessageBox == this) g_pageMessageBox = nullptr;
  if (g_undoLevelsSetting == &settings_) g_undoLevelsSetting = nullptr;
}

// While the base class reports more idle work, nothing below runs: the splash stays up and the
// maximised state is not sampled until a later call.
bool CTabloApp::OnIdle(long count) {
  if (Application::OnIdle(count)) return true;
  if (GetMainWnd() != nullptr) {
    // With no active child the last known state is kept, so closing the last drawing window does
    // not reset what SaveAllModified stores.
    if (MdiChildFrame* active = GetMainWnd()->MDIGetActive()) childrenMaximized_ = active->IsZoomed();
  }
  ShowSplash(false);
  return false;
}

void CTabloApp::ProcessWndProcException(const std::exception& exception) {
  wait_.Reset();
  const bool outOfMemory = dynamic_cast<const std::bad_alloc*>(&exception) != nullptr;
  ShowMessageBox(outOfMemory ? kStrNoMemory : static_cast<uint32_t>(kMsgOperationFailed),
                 MessageBoxIcon::kExclamation);
}

void CTabloApp::ShowSplash(bool show) {
  if (!show) {
    splash_.reset();
    return;
  }
  if (splash_ != nullptr) return;
  splash_ = std::make_unique<CSplashWnd>();
  splash_->show();
  // Paints at once instead of waiting for the event loop, which does not run while start-up is
  // still busy.
  splash_->repaint();
}

// Needs the main window to be set: the pointer is dereferenced and cast without a check, so
// callers that may run earlier or later test GetMainWnd() first.
CMainFrame& CTabloApp::MainFrame() const { return static_cast<CMainFrame&>(*GetMainWnd()); }

void CTabloApp::Show(PageMessage message, MessageIcon icon) {
  ShowMessageBox(static_cast<uint32_t>(message),
                 icon == MessageIcon::kExclamation ? MessageBoxIcon::kExclamation : MessageBoxIcon::kNone);
}

}  // namespace penmoor
