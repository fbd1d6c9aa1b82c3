// Application: the program object. It starts the program (InitInstance),
// runs the event loop with idle passes, owns the document templates and
// the main window, handles the application's file commands (New, Open,
// the recent files, Exit) and ends the program (ExitInstance).
//
// The idle pass runs when the event loop is about to wait after user
// input or a command, so update handlers see the state the input left;
// it does not run again until something new happened.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/command_target.h"
#include "platform/ui/multi_doc_template.h"
#include "platform/ui/recent_file_menu.h"

class QObject;

namespace penmoor {

class MdiFrame;

class Application : public CommandTarget {
 public:
  Application();
  ~Application() override;

  // The one application object; null when none exists.
  static Application* Get();

  // Before anything is made; false ends the program at once.
  virtual bool InitApplication() { return true; }
  // False ends the program before the event loop.
  virtual bool InitInstance() { return true; }
  // The program's exit code.
  virtual int ExitInstance() { return 0; }
  // One idle pass; count is 0 for the first after new input. True asks
  // for another pass.
  virtual bool OnIdle(long count);

  // An exception escaped an event handler; the event is dropped.
  virtual void ProcessWndProcException(const std::exception& exception) { (void)exception; }

  // InitApplication, InitInstance, the event loop, ExitInstance; the
  // exit code.
  int Run();
  // The idle passes the event loop runs before it waits.
  void RunIdle();
  // Something changed that update handlers may show.
  void RequestIdle() { idlePending_ = true; }

  void AddDocTemplate(std::unique_ptr<MultiDocTemplate> docTemplate);
  const std::vector<std::unique_ptr<MultiDocTemplate>>& DocTemplates() const { return templates_; }

  MdiFrame* GetMainWnd() const { return mainWnd_.get(); }
  void SetMainWnd(std::unique_ptr<MdiFrame> frame);

  // The document of that file: the one already open (its window comes
  // to the front), or the file opened in a new window. Null on failure.
  virtual Document* OpenDocumentFile(const std::string& path);
  // The open document of that file; null when none is.
  Document* FindOpenDocument(const std::string& path) const;
  // The first template's new untitled document.
  void OnFileNew();
  // Asks for a file and opens it.
  void OnFileOpen();
  // The File menu lists this many recent files, starting with these.
  void LoadRecentFileList(size_t count, const std::vector<std::string>& files);
  // Null until LoadRecentFileList.
  RecentFileMenu* RecentFiles() const { return recentFiles_.get(); }
  // Opens the recent file of that menu id; a file that fails to open
  // leaves the list.
  void OnOpenRecentFile(uint32_t id);
  // Asks to save every modified document; false when the user cancelled.
  virtual bool SaveAllModified();
  virtual void CloseAllDocuments();

  // The main window closes: save and close the documents; false when the
  // user cancelled.
  virtual bool OnMainWindowClose();
  // The desktop session is ending: the user may save modified documents
  // when the session lets the program ask; false asks the session to
  // stay. The program then ends as after its last window closed.
  bool OnSessionEnding(bool mayAsk);

 private:
  std::vector<std::unique_ptr<MultiDocTemplate>> templates_;
  std::unique_ptr<MdiFrame> mainWnd_;
  std::unique_ptr<RecentFileMenu> recentFiles_;
  std::unique_ptr<QObject> inputWatch_;
  bool idlePending_ = true;
  bool running_ = false;
};

}  // namespace penmoor
