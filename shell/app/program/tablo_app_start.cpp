// The editor's start: the hand-over to a running editor, registration
// with the desktop, the settings, the colour list, the tools, the main
// frame and the first document.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <iostream>

#include "editing/tools/tablet_binding.h"
#include "editing/view/offscreen_view.h"
#include "editing/view/view_tracking.h"
#include "platform/input/input_source.h"
#include "platform/ui/string_table.h"
#include "render/postscript/font_map.h"
#include "model/document/tablo_doc.h"
#include "shell/app/current_tool_commands.h"
#include "shell/app/desktop_registration.h"
#include "shell/app/settings_commands.h"
#include "shell/app/program/tablo_app.h"
#include "shell/colours/color_file.h"
#include "shell/controls/toolbar_drawing.h"
#include "shell/dialogs/command_dialogs.h"
#include "shell/frames/editor_menus.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/main_toolbars.h"
#include "shell/frames/tablo_doc_template.h"

namespace penmoor {
namespace {

// The offscreen platform's screen when none is known.
constexpr QSize kFallbackScreen(800, 600);

QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->size() : kFallbackScreen;
}

bool HasSwitch(CommandArguments& arguments, std::string_view name) {
  return FindCommandSwitch(arguments, name, false);
}

// A show command from another process; anything unknown shows normally.
ShowCommand ShowCommandFrom(int32_t value) {
  return value >= kShowHide && value <= kShowMaximized ? static_cast<ShowCommand>(value) : kShowNormal;
}

// What the very first start shows instead of an empty drawing.
CommandArguments QuickStartLesson() { return {"Quick Start.pmr", "/Lesson", "/Page=\"Cover\""}; }

}  // namespace

bool CTabloApp::InitApplication() {
  if ((HasSwitch(options_.arguments, "Clipart") || HasSwitch(options_.arguments, "Lesson")) &&
      HandOverToRunningEditor()) {
    return false;
  }
  if (!HasSwitch(options_.arguments, "Reg")) ShowSplash(true);
  return true;
}

bool CTabloApp::HandOverToRunningEditor() {
  const std::string line = JoinCommandLine(options_.arguments);
  if (!SendHandOver({options_.showCommand, line}, options_.handOverChannel)) return false;
  settings_.Write(kCmdLine, line);
  settings_.Flush();
  settings_.SetNoSave();
  return true;
}

bool CTabloApp::InitInstance() {
  RegisterEditorStrings();
  // The name message boxes are titled with. Not the display name, which
  // X11 window titles would repeat after the frame's own "Penmoor - ...".
  QCoreApplication::setApplicationName(QString::fromStdString(LoadString(kStrAppTitle)));
  auto docTemplate = std::make_unique<CTabloDocTemplate>();
  docTemplate_ = docTemplate.get();
  AddDocTemplate(std::move(docTemplate));

  if (FindCommandSwitch(options_.arguments, "Reg", true)) {
    settings_.SetNoSave();
    exitCode_ = RegisterWithDesktop() ? 0 : 1;
    return false;
  }

  settings_.LoadStartupSettings();
  g_undoLevelsSetting = &settings_;
  // Before the tools, which start from the list's first colour.
  LoadColorList();
  SetFontMapFile(options_.programFolder + "/psfont.txt");
  colorMenu_ = std::make_unique<CColorMenu>();
  SetSharedColorPalette(colorMenu_.get());
  CreateSharedGdiObjects(QGuiApplication::palette());
  LoadRecentFileList(kRecentFileCount, {settings_.recentFiles.begin(), settings_.recentFiles.end()});
  CreateTools();
  tabletPresent_ = WTInfoA(0, 0, nullptr) != 0;
  SetTabletFound(tabletPresent_);
  // The live input source watches from the first press on.
  CurrentInputSource();
  if (!CreateMainFrame()) return false;
  // The desktop's entries follow the program wherever it was moved.
  RegisterWithDesktop();
  GetMainWnd()->setAcceptDrops(true);

  if (HasSwitch(options_.arguments, "Embedding") || HasSwitch(options_.arguments, "Automation")) {
    return true;
  }
  ShowCommand showCommand = options_.showCommand;
  const MaximizeState maximize = settings_.ReadMaximizeState();
  childrenMaximized_ = maximize.drawingWindows;
  if (maximize.mainWindow && showCommand == kShowNormal) showCommand = kShowMaximized;

  // A file named at the first start is opened instead; the lesson then
  // waits for a start without one.
  CommandArguments arguments = options_.arguments;
  if (arguments.empty() && settings_.TakeFirstTime()) arguments = QuickStartLesson();
  ListenForHandOvers();
  ProcessCommandLine(std::move(arguments), showCommand, kRestorePlacement);
  ShowSplash(false);
  return true;
}

bool CTabloApp::RegisterWithDesktop() {
  const std::filesystem::path program = options_.programPath.empty()
                                            ? QCoreApplication::applicationFilePath().toStdString()
                                            : options_.programPath;
  const XdgFolders folders = UserXdgFolders();
  std::string error;
  if (RegisterShellFileTypes(program, folders, &error) && RegisterShellExtras(folders, &error)) return true;
  std::cerr << "penmoor: " << error << '\n';
  return false;
}

void CTabloApp::CreateTools() {
  tools_ = std::make_unique<ToolSet>();
  currentTool_ = std::make_unique<CurrentTool>(*tools_);
  toolHost_.Install();
  wait_.Install();
  services_ = std::make_unique<EditorServices>(settings_, *currentTool_, wait_);
  AddToolCommands(MessageMap(), *currentTool_);
  InstallCommandDialogs();
  AddSettingsCommands(MessageMap(), settings_, settingsDialogs_, [this] { return OpenDrawings(); },
                      [] { COffscreenView::ResetOffscreenBuffers(); });
}

std::vector<CTabloDoc*> CTabloApp::OpenDrawings() const {
  std::vector<CTabloDoc*> drawings;
  for (Document* document : DocTemplate().Documents()) {
    if (auto* drawing = dynamic_cast<CTabloDoc*>(document)) drawings.push_back(drawing);
  }
  return drawings;
}

bool CTabloApp::CreateMainFrame() {
  const QSize screen = ScreenSize();
  auto frame = std::make_unique<CMainFrame>(settings_.GetProfile(), screen.height(), std::make_unique<MainToolbars>(*tools_));
  frame->Toolbars().SetToolTips(settings_.display.toolTips != 0);
  if (!frame->OnCreate(settings_.GetProfile(), screen.width(), screen.height())) return false;
  frame->AddToolbarsCommand(settings_.display, settings_.GetProfile());
  frame->SetDefaultMenu(EditorMenu(kResourceMainFrame), EditorAccelerators(kResourceMainFrame));
  frame->SetAppTitle(LoadString(kStrAppTitle));
  toolHost_.SetMainWindow(frame.get());
  toolHost_.SetCurrentMainWindow(frame.get());
  toolHost_.AddFrame(*frame);
  SetMainWnd(std::move(frame));
  return true;
}

void CTabloApp::ListenForHandOvers() {
  handOver_ = std::make_unique<HandOverServer>([this](const HandOverMessage& message) {
    ProcessCommandLine(SplitCommandLine(message.commandLine), ShowCommandFrom(message.showCommand), 0);
  });
  // Another editor already serves the channel when this one was started
  // with a plain file name; this one then simply runs beside it.
  if (!handOver_->Listen(options_.handOverChannel)) handOver_.reset();
}

}  // namespace penmoor
