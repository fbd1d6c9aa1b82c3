// CTabloApp: the editor's application object. It owns what lives as long
// as the editor runs: the settings, the nine tools and the current tool,
// the cursor cache and the wait cursor, the drawing template, the main
// frame and the channel on which a second editor hands over its command
// line. It starts the editor (InitApplication, InitInstance), keeps the
// maximised state of drawing windows at idle, and ends it (SaveAllModified,
// ExitInstance) writing the settings back unless the instance must not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editing/toolbox/tool_set.h"
#include "model/document/page_application.h"
#include "platform/framework/runtime_class.h"
#include "platform/ui/application.h"
#include "platform/ui/hand_over.h"
#include "platform/ui/show_command.h"
#include "shell/app/command_line.h"
#include "shell/app/current_tool.h"
#include "shell/app/program/editor_services.h"
#include "shell/app/current_tool_host.h"
#include "shell/app/cursor_cache.h"
#include "shell/app/cursor_cache_qt.h"
#include "shell/app/settings_store.h"
#include "shell/app/wait_state.h"
#include "shell/controls/color_menu.h"
#include "shell/dialogs/settings_dialogs.h"
#include "shell/frames/menu_drawings.h"
#include "shell/frames/tb_child_frame.h"

class QWidget;

namespace penmoor {

class CMainFrame;
class CTabloDoc;
class CTabloDocTemplate;

// How the editor was started.
struct StartOptions {
  CommandArguments arguments;
  // Where the "Lessons" and "Motifry" folders are.
  std::string programFolder = GetModuleFolder();
  // The program file the desktop entry starts.
  std::string programPath;
  ShowCommand showCommand = kShowNormal;
  std::string handOverChannel = HandOverChannelPath();
};

// The classes stored drawings are read into. Each registers itself where
// it is defined; this list, kept in the program, links those definitions
// in, so no stored object is unknown to the editor.
inline constexpr size_t kStoredClassCount = 4;
extern const RuntimeClass* const kStoredClasses[kStoredClassCount];

// ProcessCommandLine's flag: restore the main window's stored placement.
inline constexpr int kRestorePlacement = 2;

class CTabloApp : public Application, public ChildMaximizedState, public PageMessageBox {
 public:
  explicit CTabloApp(StartOptions options = {});
  ~CTabloApp() override;

  bool InitApplication() override;
  bool InitInstance() override;
  int ExitInstance() override;
  bool OnIdle(long count) override;
  bool SaveAllModified() override;
  void ProcessWndProcException(const std::exception& exception) override;

  // The drawing in a clip-art window: one already there comes to the top,
  // one open in a drawing window gets a clip-art window too. Null when
  // the file could not be opened.
  Document* OpenAsClipArt(const std::string& path);
  // The lesson in a drawing window, untitled; one opened before is
  // activated instead. Null when the file could not be opened.
  Document* OpenLesson(const std::string& path);
  // Every drawing closes unless a clip-art window of another frame than
  // closingFrame shows it.
  void CloseAllDocuments(const QWidget* closingFrame);
  void CloseAllDocuments() override;

  // Opens what the command line asks for and shows the main window.
  void ProcessCommandLine(CommandArguments arguments, ShowCommand showCommand, int flags);
  void SaveSettings(bool withRecentFiles);
  void ShowSplash(bool show);

  CTabloDocTemplate& DocTemplate() const { return *docTemplate_; }
  CMainFrame& MainFrame() const;
  ApplicationSettings& Settings() { return settings_; }
  CurrentTool& Current() { return *currentTool_; }
  bool TabletPresent() const { return tabletPresent_; }
  bool SplashShown() const { return splash_ != nullptr; }
  const HandOverServer* HandOver() const { return handOver_.get(); }

  bool ChildrenMaximized() const override { return childrenMaximized_; }
  void SetChildrenMaximized(bool maximized) { childrenMaximized_ = maximized; }

  // PageMessageBox.
  void Show(PageMessage message, MessageIcon icon) override;

 private:
  bool HandOverToRunningEditor();
  // A file the command line names, opened as it asks.
  Document* OpenRequested(const CommandLineRequest& request, const std::string& path);
  void AddClipArtCommands();
  void OnMotifry(uint32_t id);
  void OnLesson(uint32_t id);
  void OnOpenAsMotifry();
  void AddHelpCommands();
  bool RegisterWithDesktop();
  void CreateTools();
  std::vector<CTabloDoc*> OpenDrawings() const;
  bool CreateMainFrame();
  void ListenForHandOvers();
  void RestorePlacement();
  void ShowMainWindow(ShowCommand showCommand);

  StartOptions options_;
  ApplicationSettings settings_;
  ProgramCursors cursorResources_;
  ApplicationCursorDisplay cursorDisplay_;
  CursorCache cursors_{cursorResources_, cursorDisplay_};
  WaitState wait_{cursorDisplay_};
  CurrentToolHost toolHost_{cursors_};
  QtSettingsDialogs settingsDialogs_;
  std::unique_ptr<ToolSet> tools_;
  std::unique_ptr<CurrentTool> currentTool_;
  std::unique_ptr<EditorServices> services_;
  std::unique_ptr<HandOverServer> handOver_;
  std::unique_ptr<QWidget> splash_;
  // The colour buttons' shared palette, from the colour list's loading to
  // its saving.
  std::unique_ptr<CColorMenu> colorMenu_;
  CTabloDocTemplate* docTemplate_ = nullptr;
  // The Motifry menu's and the Lessons submenu's drawings, as last shown.
  MenuDrawingList motifry_;
  MenuDrawingList lessons_;
  bool childrenMaximized_ = false;
  bool tabletPresent_ = false;
  int exitCode_ = 0;
};

}  // namespace penmoor
