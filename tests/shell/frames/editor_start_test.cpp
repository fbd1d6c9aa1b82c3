// The editor's start and end as a user meets them: the first start's
// lesson, the settings written at exit, the window placement, the
// desktop registration, a second editor handing over its command line,
// the recent files of the File menu, and the colour list.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <new>

#include "editing/tools/tool_ids.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/hand_over.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/menu_builder.h"
#include "shell/app/program/tablo_app.h"
#include "platform/ui/window_placement.h"
#include "shell/app/settings_fields.h"
#include "shell/app/settings_keys.h"
#include "shell/colours/color_file.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/main_toolbars.h"
#include "shell/frames/tablo_tool_bar.h"
#include "tests/platform/settings/profile_home.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/platform/ui/ui_fakes.h"

namespace penmoor {
namespace {

// Reads byte for byte, so golden files and profiles compare exactly. A file that can't be opened
// gives an empty string, which makes a comparison fail instead of stopping the run.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the event loop until done() holds; false when it never did.
template <typename Done>
bool RunEventsUntil(Done done) {
  QDeadlineTimer deadline(10000);
  // The condition is tested before the deadline, so a result that arrives in the last pass still
  // counts. Control returns here between passes, which lets done() look at state that the events
  // themselves change.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

// Start and Exit bracket one run of the program inside the test process. A test that seeds no
// profile meets the first start; the others write First%20time=0 before Start to get past the
// lesson. The fixture's folder and prompts outlive the apps that a test body holds, so one test
// can run the program twice over the same files and settings.
class EditorStartTest : public ProfileTest {
 protected:
  // A start as the program makes it, beside the build's lessons.
  std::unique_ptr<CTabloApp> Start(CommandArguments arguments = {}) {
    StartOptions options;
    options.arguments = std::move(arguments);
    options.programFolder = PENMOOR_PROGRAM_FOLDER;
    options.programPath = PENMOOR_PROGRAM;
    auto app = std::make_unique<CTabloApp>(std::move(options));
    // A start that InitApplication declines never reaches InitInstance. The app is handed back
    // even then, so a test can look at a declined start; started_ tells of the latest Start only.
    started_ = app->InitApplication() && app->InitInstance();
    return app;
  }
  // The main window closes and the program ends.
  static int Exit(CTabloApp& app) {
    // The order matters: the close must be accepted first, then the deferred deletes are
    // delivered, as no event loop is running here to do it, and only then does the instance end.
    // It needs a main window, so a start that made none calls ExitInstance directly.
    EXPECT_TRUE(app.OnMainWindowClose());
    DeliverDeferredDeletes();
    return app.ExitInstance();
  }

  static std::vector<MdiChildFrame*> Windows(CTabloApp& app) { return app.MainFrame().ChildFrames(); }
  static CTabloDoc& ActiveDrawing(CTabloApp& app) {
    // Needs an open drawing window: the active window and its document are dereferenced unchecked,
    // and the cast takes the document to be a CTabloDoc.
    return static_cast<CTabloDoc&>(*app.MainFrame().MDIGetActive()->GetActiveDocument());
  }
  static std::string ShownPageName(CTabloApp& app) {
    CTabloDoc& drawing = ActiveDrawing(app);
    // A drawing without a current page counts as showing its first page, which must exist.
    return drawing.currentPage != nullptr ? drawing.currentPage->displayName : drawing.firstPage->displayName;
  }
  // Only builds the path; nothing is created until a drawing is saved there.
  std::string PathOf(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

  QTemporaryDir dir;
  ScriptedPrompts prompts;
  bool started_ = false;
};

// Both starts share one profile. The first run stores First%20time=0, and that alone turns the
// second run's window from the lesson into Drawing1.
TEST_F(EditorStartTest, TheFirstStartShowsTheLessonAtItsCoverAndTheNextANewDrawing) {
  {
    auto app = Start();
    ASSERT_TRUE(started_);
    ASSERT_EQ(Windows(*app).size(), 1u);
    EXPECT_EQ(Windows(*app)[0]->windowTitle(), "Quick Start.pmr");
    EXPECT_TRUE(ActiveDrawing(*app).GetPathName().empty());  // saving asks for a name
    EXPECT_TRUE(Windows(*app)[0]->isMaximized());
    EXPECT_TRUE(app->MainFrame().isMaximized());
    EXPECT_EQ(ShownPageName(*app), "Cover");
    // Opening the lesson leaves no trace among the recent files, in line with its empty path name
    // above.
    EXPECT_TRUE(app->RecentFiles()->Files().empty());
    EXPECT_FALSE(app->SplashShown());
    // Read while the program still runs, so the flag is shown to be stored at the start and not at
    // the exit.
    EXPECT_NE(ProfileText().find("First%20time=0"), std::string::npos);
    Exit(*app);
  }
  auto app = Start();
  ASSERT_EQ(Windows(*app).size(), 1u);
  EXPECT_EQ(Windows(*app)[0]->windowTitle(), "Drawing1");
  EXPECT_EQ(prompts.messages, std::vector<std::string>{});
  Exit(*app);
}

TEST_F(EditorStartTest, TheColourListIsReadAtTheStartAndWrittenAtTheEnd) {
  SeedProfile("[Penmoor]\nFirst%20time=0\n");
  const std::string colourFile = ColorFilePath();
  // With the file gone, the first start has to fall back on the built-in list of 44.
  std::filesystem::remove(colourFile);
  {
    auto app = Start();
    ASSERT_NE(g_colorList, nullptr);
    EXPECT_EQ(g_colorList->Count(), 44u) << "no file: the built-in colours";
    // The removal is the change to follow: 44 entries become 43, the exit writes them, and the
    // second start must read 43 rather than the built-in 44.
    g_colorList->RemoveAt(0);  // white; black is then the second entry
    Exit(*app);
    EXPECT_EQ(g_colorList, nullptr);
  }
  auto app = Start();
  ASSERT_NE(g_colorList, nullptr);
  EXPECT_EQ(g_colorList->Count(), 43u);
  uint32_t colour = 0;
  // With white removed, 0xFFC0C0C0 has moved up to first place, so this also shows that the order
  // of the entries survived the file.
  EXPECT_EQ(app->Current().Tools().arrow.GetColor(colour), 0xFFC0C0C0u) << "the tools start from the first colour";
  Exit(*app);
  // Takes the shortened list away again, so that no later start reads 43 colours from it.
  std::filesystem::remove(colourFile);
}

TEST_F(EditorStartTest, AFileNamedAtTheFirstStartOpensAndTheLessonWaits) {
  {
    // The file is made by a bare document, with no program running; the block ends its life before
    // the program opens the same file.
    CTabloDoc drawing;
    ASSERT_TRUE(drawing.OnNewDocument());
    ASSERT_TRUE(drawing.DoSave(PathOf("mine.pmr")));
  }
  auto app = Start({PathOf("mine.pmr")});
  ASSERT_EQ(Windows(*app).size(), 1u);
  EXPECT_EQ(Windows(*app)[0]->windowTitle(), "mine.pmr");
  // The key is still absent, so the profile continues to count as one that has not had its first
  // start.
  EXPECT_EQ(ProfileText().find("First%20time"), std::string::npos);
  Exit(*app);
}

TEST_F(EditorStartTest, ThePageSwitchIgnoresCaseAndAnUnknownPageChangesNothing) {
  SeedProfile("[Penmoor]\nFirst%20time=0\n");
  // Covers both switch marks, the dash and the slash, and a page name in capitals that must match
  // "Cover".
  auto app = Start({"Quick Start.pmr", "-Lesson", "/Page=COVER"});
  EXPECT_EQ(ShownPageName(*app), "Cover");
  // A lesson opened again comes back in its window, at the page named.
  app->ProcessCommandLine({"Quick Start.pmr", "/Lesson", "/Page=\"selecting\""}, kShowNormal, 0);
  // The quotes around the page name are taken off before the match, which again ignores case.
  EXPECT_EQ(ShownPageName(*app), "Selecting");
  app->ProcessCommandLine({"Quick Start.pmr", "/Lesson", "/Page=\"No such page\""}, kShowNormal, 0);
  EXPECT_EQ(ShownPageName(*app), "Selecting");
  // Three command lines named the same lesson, yet one window is open: a repeat reuses it.
  EXPECT_EQ(Windows(*app).size(), 1u);
  Exit(*app);
}

TEST_F(EditorStartTest, ExitWritesTheSettingsAndTheWindowPlacement) {
  // Window holds left, top, right and bottom, not a size: 610 - 10 gives the width 600 and 470 -
  // 20 the height 450 expected below.
  SeedProfile("[Penmoor]\nFirst%20time=0\nMaximize=0\nWindow=10 20 610 470\n");
  auto app = Start();
  EXPECT_FALSE(app->MainFrame().isMaximized());
  EXPECT_EQ(app->MainFrame().geometry(), QRect(10, 20, 600, 450));
  // Changed after the start, so the new values can reach the profile only through the exit.
  app->Settings().display.undoLevels = 35;
  app->Settings().assistant.snapEnabled = 0;
  ASSERT_TRUE(ActiveDrawing(*app).DoSave(PathOf("kept.pmr")));
  EXPECT_EQ(Exit(*app), 0);

  // The standard toolbar is stored docked and shown on the top dock bar,
  // the drawing toolbar on the left one; their rectangles depend on the
  // fonts' sizes, so the golden file leaves them open.
  const std::string text = ProfileText();
  std::string golden = ReadFile(PENMOOR_EXIT_GOLDEN);
  // The temporary folder differs from run to run, so the golden file has a mark in its place. The
  // 5 is the length of "@DIR@"; a golden file without the mark makes replace throw.
  golden.replace(golden.find("@DIR@"), 5, dir.path().toStdString());
  // Each key ends just before the rectangle, so the docking values in it are still checked
  // exactly. Searching for "@BAR@" can't hit inside "@MAINBAR@", where an N and not an @ stands
  // before BAR.
  for (auto [key, hole] : {std::pair{"Main%20ToolBar=1 1 59419 ", "@MAINBAR@"},
                           std::pair{"Tablo%20ToolBar=1 1 59420 ", "@BAR@"}}) {
    const size_t bar = text.find(key);
    ASSERT_NE(bar, std::string::npos) << text;
    const size_t rectStart = bar + std::string(key).size();
    const std::string rect = text.substr(rectStart, text.find('\n', rectStart) - rectStart);
    // The rectangle is copied from the actual text into the golden one and would match whatever it
    // held, so its form of four numbers is checked here.
    EXPECT_EQ(ReadLeadingInts(rect).size(), 4u) << rect;
    golden.replace(golden.find(hole), std::string(hole).size(), rect);
  }
  // The whole profile is compared, so a key that is added, dropped or moved fails the test too.
  EXPECT_EQ(text, golden);
}

TEST_F(EditorStartTest, MaximizeSettingsDecideWhichWindowsStartMaximised) {
  struct Case {
    const char* maximize;
    bool mainWindow;
    bool drawingWindows;
  };
  for (const Case& c : {Case{"1", true, false}, Case{"2", false, true}, Case{"0", false, false}}) {
    // Seeded anew in each round, because the exit of the round before has written its own
    // settings.
    SeedProfile(std::string("[Penmoor]\nFirst%20time=0\nMaximize=") + c.maximize + "\n");
    auto app = Start();
    EXPECT_EQ(app->MainFrame().isMaximized(), c.mainWindow) << c.maximize;
    EXPECT_EQ(Windows(*app)[0]->isMaximized(), c.drawingWindows) << c.maximize;
    Exit(*app);
  }
}

TEST(WindowPlacement, StoredPlacesComeBackOnTheScreen) {
  const QRect screen(0, 0, 1280, 800);
  struct Case {
    QRect stored;
    QRect placed;
  };
  // A place is moved before it is shrunk. At x = 2000 the window goes back to 1280 - 800 = 480 and
  // keeps its size; only 3000 by 2000, which can't fit, is cut to the screen's 1280 by 800.
  const Case cases[] = {
      {{100, 50, 800, 600}, {100, 50, 800, 600}},     // already on screen
      {{2000, 50, 800, 600}, {480, 50, 800, 600}},    // right of the screen
      {{-900, -700, 800, 600}, {0, 0, 800, 600}},     // above and left
      {{10, 10, 3000, 2000}, {0, 0, 1280, 800}},      // larger than the screen
      {{900, 700, 800, 600}, {480, 200, 800, 600}},   // partly off
  };
  for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.stored, {}, screen), c.placed);
}

TEST(WindowPlacement, TheFrameAndItsTitleBarStayOnTheScreen) {
  const QRect screen(0, 0, 1280, 800);
  const QMargins frame(4, 30, 4, 4);  // a title bar 30 pixels high
  struct Case {
    QRect client;
    QRect placed;
  };
  // Stored and placed rectangles are the client area, so the margins come off the screen first.
  // The largest client is 1280 - 4 - 4 = 1272 wide and 800 - 30 - 4 = 766 high; the last case ends
  // at 1280 - 4 - 800 = 476 and 800 - 4 - 600 = 196.
  const Case cases[] = {
      {{100, 50, 800, 600}, {100, 50, 800, 600}},   // frame and all on screen
      {{0, 0, 640, 480}, {4, 30, 640, 480}},        // at the corner: the title bar would be above
      {{10, 10, 3000, 2000}, {4, 30, 1272, 766}},   // larger: the frame fills the screen
      {{900, 700, 800, 600}, {476, 196, 800, 600}}, // partly off at the bottom right
  };
  for (const Case& c : cases) EXPECT_EQ(KeepOnScreen(c.client, frame, screen), c.placed) << c.client.y();
}

TEST_F(EditorStartTest, RegRegistersWithTheDesktopAndEndsWithoutAWindowOrAProfile) {
  const std::filesystem::path data = dir.filePath("data").toStdString();
  // Sends the registration into the test's own folder instead of the user's. The variable belongs
  // to the whole process, so it is unset again at the end.
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  auto app = Start({"/Reg"});
  EXPECT_FALSE(started_);
  EXPECT_EQ(app->GetMainWnd(), nullptr);
  EXPECT_FALSE(app->SplashShown());
  EXPECT_EQ(app->ExitInstance(), 0);
  // Looked at after ExitInstance, so neither the registration nor the end of the run may write
  // settings.
  EXPECT_TRUE(ProfileText().empty());
  const std::string entry = ReadFile(data / "applications" / "penmoor.desktop");
  EXPECT_NE(entry.find(PENMOOR_PROGRAM), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(data / "mime" / "packages" / "penmoor.xml"));
  unsetenv("XDG_DATA_HOME");
}

TEST_F(EditorStartTest, TheProgramStartedWithRegWritesADesktopEntryTheValidatorAccepts) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString data = dir.filePath("xdg-data");
  const QString config = dir.filePath("xdg-config");
  // The child gets folders of its own that don't exist yet; a config folder found afterwards would
  // mean that the program wrote a profile.
  environment.insert("XDG_DATA_HOME", data);
  environment.insert("XDG_CONFIG_HOME", config);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(PENMOOR_PROGRAM, {"-Reg"});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  EXPECT_FALSE(std::filesystem::exists(config.toStdString()));  // no profile written

  const QString entry = data + "/applications/penmoor.desktop";
  ASSERT_TRUE(std::filesystem::exists(entry.toStdString()));
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  // Reached only after the exit code and the entry's existence were checked, so those hold even
  // where the validator is missing.
  if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
  QProcess validate;
  validate.start(validator, {entry});
  ASSERT_TRUE(validate.waitForFinished(30000));
  EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
}

TEST_F(EditorStartTest, ToolCommandsReachTheApplicationsCurrentTool) {
  SeedProfile("[Penmoor]\nFirst%20time=0\n");
  auto app = Start();
  ToolSet& tools = app->Current().Tools();
  EXPECT_TRUE(app->Current().IsCurrent(tools.arrow));
  // The arrow is current at the start and therefore comes last: that way each command has to
  // change the tool to pass.
  const std::pair<uint32_t, CTool*> commands[] = {
      {kCmdPencil, &tools.pencil}, {kCmdLasso, &tools.lasso}, {kCmdArrow, &tools.arrow}};
  for (const auto& [command, tool] : commands) {
    EXPECT_TRUE(ExecuteCommand(app->MainFrame(), command)) << command;
    EXPECT_TRUE(app->Current().IsCurrent(*tool)) << command;
  }

  // The drawing toolbar's buttons do the same, and the idle pass checks
  // the current tool's button.
  auto* toolbars = dynamic_cast<MainToolbars*>(&app->MainFrame().Toolbars());
  ASSERT_NE(toolbars, nullptr);
  ASSERT_NE(toolbars->DrawingBar(), nullptr);
  // Finds a button by its command and gives null when the bar has none, hence the assertion before
  // the first trigger.
  auto button = [&](uint32_t id) {
    CTabloToolBar& bar = *toolbars->DrawingBar();
    for (int i = 0; i < bar.EntryCount(); ++i) {
      if (CommandIdOf(*bar.EntryAction(i)) == id) return bar.EntryAction(i);
    }
    return static_cast<QAction*>(nullptr);
  };
  ASSERT_NE(button(kCmdBrush), nullptr);
  button(kCmdBrush)->trigger();
  EXPECT_TRUE(app->Current().IsCurrent(tools.brush));
  app->RequestIdle();
  app->RunIdle();
  EXPECT_TRUE(button(kCmdBrush)->isChecked());
  EXPECT_FALSE(button(kCmdArrow)->isChecked());
  Exit(*app);
}

// The name has "-Lesson" in its middle, and the full path even begins with a slash, the mark of a
// switch. Neither may turn the argument into one.
TEST_F(EditorStartTest, AFileWhoseNameHoldsASwitchIsOpenedNotObeyed) {
  SeedProfile("[Penmoor]\nFirst%20time=0\n");
  {
    CTabloDoc drawing;
    ASSERT_TRUE(drawing.OnNewDocument());
    ASSERT_TRUE(drawing.DoSave(PathOf("Regina-Lesson.pmr")));
  }
  auto app = Start({PathOf("Regina-Lesson.pmr")});
  ASSERT_TRUE(started_);
  ASSERT_EQ(Windows(*app).size(), 1u);
  EXPECT_EQ(Windows(*app)[0]->windowTitle(), "Regina-Lesson.pmr");
  // A drawing opened as a lesson has an empty path name; the full path here shows that it was
  // opened as an ordinary file.
  EXPECT_EQ(ActiveDrawing(*app).GetPathName(), PathOf("Regina-Lesson.pmr"));
  Exit(*app);
}

TEST_F(EditorStartTest, ASecondEditorHandsItsLessonToTheRunningOneAndEnds) {
  SeedProfile("[Penmoor]\nFirst%20time=0\nMaximize=0\n");
  auto app = Start();
  ASSERT_NE(app->HandOver(), nullptr);
  ASSERT_EQ(Windows(*app).size(), 1u);

  QProcess second;
  second.start(PENMOOR_PROGRAM, {"Quick Start.pmr", "/Lesson", "/Page=\"Shapes\""});
  // Events must run in this process while the second one lives, or the running editor could not
  // take the command line. Both conditions are awaited together because the process may end before
  // or after the window appears.
  ASSERT_TRUE(RunEventsUntil([&] { return second.state() == QProcess::NotRunning && Windows(*app).size() == 2; }))
      << second.readAllStandardError().toStdString();
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(Windows(*app)[1]->windowTitle(), "Quick Start.pmr");
  EXPECT_EQ(ShownPageName(*app), "Shapes");
  // The profile said Maximize=0, so it is the lesson handed over that maximises the main window.
  EXPECT_TRUE(app->MainFrame().isMaximized());
  // The second editor left its line in its profile and wrote nothing else.
  const std::filesystem::path secondProfile =
      std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / kProfileOrganisation / "Penmoor.ini";
  // The page argument is quoted twice. Joining the line turns /Page="Shapes" into
  // "/Page=\"Shapes\"", and the profile then escapes each of those quotes and backslashes once
  // more.
  EXPECT_EQ(ReadFile(secondProfile),
            R"([Penmoor]
CmdLine="\"Quick Start.pmr\" /Lesson \"/Page=\\\"Shapes\\\"\""
)");
  Exit(*app);
}

TEST_F(EditorStartTest, TwoQuickHandOversBothOpen) {
  SeedProfile("[Penmoor]\nFirst%20time=0\nMaximize=0\n");
  for (const char* name : {"one.pmr", "two.pmr"}) {
    CTabloDoc drawing;
    ASSERT_TRUE(drawing.OnNewDocument());
    ASSERT_TRUE(drawing.DoSave(PathOf(name)));
  }
  auto app = Start();
  // Both lines go out before the test runs the event loop, so the second must not replace the
  // first. Three windows are then expected: the untitled drawing and the two files, in the order
  // sent.
  ASSERT_TRUE(SendHandOver({kShowNormal, JoinCommandLine({PathOf("one.pmr")})}));
  ASSERT_TRUE(SendHandOver({kShowNormal, JoinCommandLine({PathOf("two.pmr")})}));
  ASSERT_TRUE(RunEventsUntil([&] { return Windows(*app).size() == 3; }));
  EXPECT_EQ(Windows(*app)[1]->windowTitle(), "one.pmr");
  EXPECT_EQ(Windows(*app)[2]->windowTitle(), "two.pmr");
  Exit(*app);
}

TEST_F(EditorStartTest, TheRecentFilesReopenFromTheFileMenuAndAMissingOneLeavesIt) {
  SeedProfile("[Penmoor]\nFirst%20time=0\n");
  auto app = Start();
  ActiveDrawing(*app).gridSpacing = 0x2D00000;
  ASSERT_TRUE(ActiveDrawing(*app).DoSave(PathOf("a.pmr")));
  // Saving the same drawing under a second name puts both names in the list, the newest first.
  ASSERT_TRUE(ActiveDrawing(*app).DoSave(PathOf("b & c.pmr")));
  app->CloseAllDocuments();
  DeliverDeferredDeletes();

  // The menus change with the windows, so the File menu is looked up anew.
  auto items = [&] {
    // The items are read after aboutToShow, as when a user opens the menu, so the recent files are
    // up to date. Call this again after each trigger, since the list is reordered or shortened.
    QMenu* file = app->MainFrame().menuBar()->actions().at(0)->menu();
    Q_EMIT file->aboutToShow();
    std::vector<QAction*> recent;
    for (QAction* action : file->actions()) {
      const uint32_t id = CommandIdOf(*action);
      if (id >= kCmdFileMruFirst && id < kCmdFileMruFirst + kRecentFileIdCount) recent.push_back(action);
    }
    return recent;
  };
  std::vector<QAction*> recent = items();
  ASSERT_EQ(recent.size(), 2u);
  // The first & marks the digit as the shortcut key; the one in the file name is doubled so that
  // the menu shows it as a plain character.
  EXPECT_EQ(recent[0]->text().toStdString(), "&1 " + PathOf("b && c.pmr"));
  EXPECT_EQ(recent[1]->text().toStdString(), "&2 " + PathOf("a.pmr"));

  recent[1]->trigger();  // a.pmr
  ASSERT_EQ(Windows(*app).size(), 1u);
  // The drawings were closed before, so this value can only have come from the file.
  EXPECT_EQ(ActiveDrawing(*app).gridSpacing, 0x2D00000);
  recent = items();
  EXPECT_EQ(recent[0]->text().toStdString(), "&1 " + PathOf("a.pmr"));

  std::filesystem::remove(PathOf("b & c.pmr"));
  // Opening a.pmr moved it to the front, so the second item is now the deleted file.
  recent[1]->trigger();
  EXPECT_EQ(prompts.messages.size(), 1u);  // the open failed and said so
  recent = items();
  ASSERT_EQ(recent.size(), 1u);
  Exit(*app);

  // The new app has started by the time the assignment destroys the old one, which is why Exit
  // comes before this line.
  app = Start();
  EXPECT_EQ(app->RecentFiles()->Files(), std::vector<std::string>{PathOf("a.pmr")});
  Exit(*app);
}

TEST_F(EditorStartTest, AnEndingSessionAsksToSaveOnlyWhenItMayAsk) {
  SeedProfile("[Penmoor]\nFirst%20time=0\n");
  auto app = Start();
  ActiveDrawing(*app).SetModifiedFlag();
  // False means that the user may not be asked: the session may end despite the unsaved change,
  // and no question appears.
  EXPECT_TRUE(app->OnSessionEnding(false));
  EXPECT_TRUE(prompts.messages.empty());
  prompts.answers = {MessageBoxResult::kCancel};
  EXPECT_FALSE(app->OnSessionEnding(true));  // the user stays
  prompts.answers = {MessageBoxResult::kNo};
  EXPECT_TRUE(app->OnSessionEnding(true));
  // Two questions for the two calls that might ask: Cancel and No were each given once.
  EXPECT_EQ(prompts.messages, (std::vector<std::string>(2, "Save changes to Drawing1?")));
  // Answering No left the drawing modified; without this, Exit would ask about it again.
  ActiveDrawing(*app).SetModifiedFlag(false);
  Exit(*app);
}

TEST_F(EditorStartTest, AnExceptionFromAnEventHandlerClearsTheWaitAndSaysWhy) {
  SeedProfile("[Penmoor]\nFirst%20time=0\n");
  auto app = Start();
  BeginWait();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  ASSERT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  app->ProcessWndProcException(std::bad_alloc());
  // The override cursor is dereferenced, so one must still be set afterwards, only with another
  // shape.
  EXPECT_NE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // The 53 characters are exactly this sentence; the message may go on after it.
  EXPECT_EQ(prompts.messages.back().substr(0, 53), "There is not enough memory to complete the operation.");
  app->ProcessWndProcException(std::runtime_error("boom"));
  // The exception's own text, "boom", is not shown; an unknown kind gets the general message.
  EXPECT_EQ(prompts.messages.back(), "Could not complete operation because of an unknown error.");
  Exit(*app);
}

}  // namespace
}  // namespace penmoor
