// The program object: start, event loop with idle passes, file commands
// of the application, end.
#include "platform/ui/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QSessionManager>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/ui/command_ids.h"
#include "platform/ui/framework_strings.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/multi_doc_template.h"
#include "platform/ui/same_file.h"
#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"

namespace penmoor {
namespace {

// Set by the constructor and cleared by the destructor; Application::Get() hands it out without
// owning it.
Application* g_application = nullptr;

// Input that may change what update handlers show asks for an idle pass.
class InputWatch : public QObject {
 public:
  explicit InputWatch(Application& app) : app_(app) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::WindowActivate:
      case QEvent::FocusIn:
        app_.RequestIdle();
        break;
      default:
        break;
    }
    // The base answers false, so the event goes on to its receiver; the filter only takes note of
    // it.
    return QObject::eventFilter(watched, event);
  }

 private:
  Application& app_;
};

// Enough passes for every stage of the idle work; a handler that always
// asks for more must not hold the event loop.
constexpr long kMaxIdlePasses = 16;

}  // namespace

Application::Application() {
  g_application = this;
  RegisterFrameworkStrings();
  MessageMap().On(kCmdFileNew, [this] { OnFileNew(); });
  MessageMap().On(kCmdFileOpen, [this] { OnFileOpen(); });
  MessageMap().On(kCmdAppExit, [this] {
    if (mainWnd_ != nullptr) mainWnd_->close();
  });
  // The Qt application object must exist by now: without it there is no watch, and Run ties its
  // connections to the watch.
  if (QCoreApplication::instance() != nullptr) {
    inputWatch_ = std::make_unique<InputWatch>(*this);
    QCoreApplication::instance()->installEventFilter(inputWatch_.get());
  }
}

Application::~Application() {
  // The window and then the templates go here rather than by member order, while recentFiles_ and
  // the pointer behind Get() are still there for code that runs during their destruction.
  mainWnd_.reset();
  templates_.clear();
  if (g_application == this) g_application = nullptr;
}

Application* Application::Get() { return g_application; }

// Update handlers run in pass 0 only, and false ends the round. An override that returns true gets
// further passes with a rising count.
bool Application::OnIdle(long count) {
  if (count == 0 && mainWnd_ != nullptr) mainWnd_->OnIdleUpdateCmdUI();
  return false;
}

void Application::RunIdle() {
  if (!idlePending_) return;
  // Cleared before the passes, so a RequestIdle made during one is kept for the next time the loop
  // is about to wait.
  idlePending_ = false;
  for (long count = 0; count < kMaxIdlePasses && OnIdle(count); ++count) {
  }
}

int Application::Run() {
  // InitInstance is skipped when InitApplication fails; ExitInstance supplies the exit code in
  // either case.
  if (!InitApplication() || !InitInstance()) return ExitInstance();
  // The watch is the context object of both connections, so they end with it and cannot call a
  // destroyed Application.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, inputWatch_.get(), [this](QSessionManager& session) {
    // allowsInteraction() may claim the session's turn to talk to the user; release() gives it
    // back after either answer.
    if (!OnSessionEnding(session.allowsInteraction())) session.cancel();
    session.release();
  });
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   inputWatch_.get(), [this] { RunIdle(); });
  running_ = true;
  QApplication::exec();
  running_ = false;
  return ExitInstance();
}

void Application::AddDocTemplate(std::unique_ptr<MultiDocTemplate> docTemplate) {
  templates_.push_back(std::move(docTemplate));
}

void Application::SetMainWnd(std::unique_ptr<MdiFrame> frame) { mainWnd_ = std::move(frame); }

Document* Application::FindOpenDocument(const std::string& path) const {
  for (const auto& docTemplate : templates_) {
    for (Document* document : docTemplate->Documents()) {
      // An untitled document has an empty path and matches no file.
      if (!document->GetPathName().empty() && SameFile(document->GetPathName(), path)) return document;
    }
  }
  return nullptr;
}

Document* Application::OpenDocumentFile(const std::string& path) {
  if (Document* document = FindOpenDocument(path)) {
    // The downcast holds because the document was found through templates_, which owns
    // MultiDocTemplate objects.
    const std::vector<DocumentFrame*> frames =
        static_cast<MultiDocTemplate*>(document->GetDocTemplate())->FramesOf(*document);
    if (!frames.empty()) frames.front()->ActivateFrame();
    return document;
  }
  if (templates_.empty()) return nullptr;
  RequestIdle();
  return templates_.front()->OpenDocumentFile(&path);
}

void Application::OnFileNew() {
  if (templates_.empty()) return;
  RequestIdle();
  templates_.front()->OpenDocumentFile(nullptr);
}

void Application::OnFileOpen() {
  if (templates_.empty()) return;
  FileDialogRequest request;
  request.title = LoadString(kStrOpenTitle);
  const std::string filter = templates_.front()->GetDocString(DocString::kFilterName);
  request.filter = filter.empty() ? LoadString(kStrAllFilter) : filter + ";;" + LoadString(kStrAllFilter);
  const std::optional<std::string> path = CurrentUserPrompts().AskOpenFileName(request);
  if (path.has_value()) OpenDocumentFile(*path);
}

void Application::LoadRecentFileList(size_t count, const std::vector<std::string>& files) {
  recentFiles_ = std::make_unique<RecentFileMenu>(count);
  recentFiles_->SetFiles(files);
  recentFiles_->Install();
  // For a count of 4 the ids run from kCmdFileMruFirst to kCmdFileMruFirst + 3.
  const uint32_t last = kCmdFileMruFirst + static_cast<uint32_t>(count) - 1;
  MessageMap().OnRange(kCmdFileMruFirst, last, [this](uint32_t id) { OnOpenRecentFile(id); });
  MessageMap().OnUpdate(kCmdFileMruFirst, [this](CommandUI& ui) { recentFiles_->UpdateMenu(ui); });
}

void Application::OnOpenRecentFile(uint32_t id) {
  const size_t index = id - kCmdFileMruFirst;
  // The ids cover count entries, but the list may be shorter.
  if (recentFiles_ == nullptr || index >= recentFiles_->Files().size()) return;
  // Copied: opening puts the file first, which moves the list.
  const std::string path = recentFiles_->Files()[index];
  if (OpenDocumentFile(path) == nullptr) recentFiles_->Remove(index);
}

bool Application::SaveAllModified() {
  for (const auto& docTemplate : templates_) {
    // The first cancel ends the round; documents of earlier templates may have been saved by then.
    if (!docTemplate->SaveAllModified()) return false;
  }
  return true;
}

void Application::CloseAllDocuments() {
  for (const auto& docTemplate : templates_) docTemplate->CloseAllDocuments();
}

// When the session forbids asking, it may end without SaveAllModified being called.
bool Application::OnSessionEnding(bool mayAsk) { return !mayAsk || SaveAllModified(); }

bool Application::OnMainWindowClose() {
  // Every template must agree before any document closes, so a cancel leaves them all open.
  if (!SaveAllModified()) return false;
  CloseAllDocuments();
  // Quits only the loop that Run has entered.
  if (running_) QCoreApplication::quit();
  return true;
}

}  // namespace penmoor
