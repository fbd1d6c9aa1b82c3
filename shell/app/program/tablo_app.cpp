// The editor's start, idle record and end.
#include "shell/app/program/tablo_app.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"
#include "shell/frames/editor_menus.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/tablo_doc_template.h"

namespace penmoor {
namespace {

// The offscreen platform's screen when none is known.
constexpr QSize kFallbackScreen(800, 600);

QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->size() : kFallbackScreen;
}

}  // namespace

CTabloApp::CTabloApp(std::vector<std::string> files) : files_(std::move(files)) {
  g_childMaximizedState = this;
  g_pageMessageBox = this;
}

CTabloApp::~CTabloApp() {
  if (g_childMaximizedState == this) g_childMaximizedState = nullptr;
  if (g_pageMessageBox == this) g_pageMessageBox = nullptr;
}

bool CTabloApp::InitInstance() {
  RegisterEditorStrings();
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(LoadString(kStrAppTitle)));

  auto docTemplate = std::make_unique<CTabloDocTemplate>();
  docTemplate_ = docTemplate.get();
  AddDocTemplate(std::move(docTemplate));

  const QSize screen = ScreenSize();
  auto frame = std::make_unique<CMainFrame>(profile_, screen.height());
  if (!frame->OnCreate(profile_, screen.width(), screen.height())) return false;
  frame->SetDefaultMenu(EditorMenu(kResourceMainFrame), EditorAccelerators(kResourceMainFrame));
  frame->SetAppTitle(LoadString(kStrAppTitle));
  SetMainWnd(std::move(frame));
  GetMainWnd()->show();

  if (files_.empty()) OnFileNew();
  for (const std::string& file : files_) OpenDocumentFile(file);
  return true;
}

int CTabloApp::ExitInstance() {
  profile_.Flush();
  return Application::ExitInstance();
}

bool CTabloApp::OnIdle(long count) {
  if (Application::OnIdle(count)) return true;
  if (GetMainWnd() != nullptr) {
    if (MdiChildFrame* active = GetMainWnd()->MDIGetActive()) childrenMaximized_ = active->IsZoomed();
  }
  return false;
}

CMainFrame& CTabloApp::MainFrame() const { return static_cast<CMainFrame&>(*GetMainWnd()); }

void CTabloApp::Show(PageMessage message, MessageIcon icon) {
  ShowMessageBox(static_cast<uint32_t>(message),
                 icon == MessageIcon::kExclamation ? MessageBoxIcon::kExclamation : MessageBoxIcon::kNone);
}

}  // namespace penmoor
