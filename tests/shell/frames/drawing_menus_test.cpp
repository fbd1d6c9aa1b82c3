// The Motifry menu, its Lessons submenu, Open as Motifry and the Help
// menu in the running editor: what the menus list and open, a drawing
// raised instead of doubled, lessons found again, the clip-art windows'
// end with the main window, and the help pages.
#include <QDesktopServices>
#include <QObject>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "model/document/tablo_doc.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/string_table.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/tablo_doc_template.h"
#include "tests/shell/frames/clip_art_test_support.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {

// Catches the pages the desktop would open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Qt calls the handler by the name given here, so it must stay the name of a slot that takes a
  // QUrl. While it is installed, file links reach this object instead of the desktop.
  UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "Open"); }
  // The handler is registered for the whole process, so it is removed with the object that
  // receives the calls.
  ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }

 public Q_SLOTS:
  // Stored as local paths, so tests can compare them with file names and look them up on disk.
  void Open(const QUrl& url) { opened.push_back(url.toLocalFile().toStdString()); }

 public:
  std::vector<std::string> opened;
};

namespace {

namespace fs = std::filesystem;

constexpr char kShapes[] = "Basic Shapes";

// Built from the compiled-in program folder and not from the fixture's ProgramFolder, so tests
// that run on an empty folder can still copy a real drawing from here.
std::string MotifryFile(const std::string& name) {
  return std::string(PENMOOR_PROGRAM_FOLDER) + "/Motifry/" + name + ".pmr";
}

using DrawingMenusTest = ClipArtEditorTest;

// A resize, then the work it queues.
void SettleEvents() {
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
}

// OpenMenu is given the first command id of a menu's range and returns the texts listed. The
// comparison ignores case, so a plain byte-order sort that puts capitals first could fail.
TEST_F(DrawingMenusTest, TheMenusListTheBuildsDrawingsInOrder) {
  const std::vector<std::string> motifry = OpenMenu(kCmdMotifryFirst);
  EXPECT_EQ(motifry.size(), 16u);
  EXPECT_TRUE(std::is_sorted(motifry.begin(), motifry.end(), [](const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  }));
  const std::vector<std::string> lessons = OpenMenu(kCmdLessonFirst);
  // Stops the test on a wrong count, since front and back must not be called on an empty list.
  ASSERT_EQ(lessons.size(), 8u);
  EXPECT_EQ(lessons.front(), "Lesson 1 Pencil and Brush");
  EXPECT_EQ(lessons.back(), "Quick Start");
}

// A document can have a drawing window and a clip-art window at once. The search for an open one
// looks at clip-art windows alone: the second choice of the shapes reuses theirs, while Fish, open
// as a drawing, gains a second frame on the same document.
TEST_F(DrawingMenusTest, AClipArtDrawingIsRaisedNotDoubledAndADrawingWindowGetsOneToo) {
  ChooseMotifry(kShapes);
  ChooseMotifry(kShapes);
  EXPECT_EQ(ClipFrames().size(), 1u);
  EXPECT_EQ(app->DocTemplate().Documents().size(), 2u) << "the new drawing and the clip art";
  // Clip-art mode lasts for the opening alone; left on, it would still be set for the next drawing
  // opened.
  EXPECT_FALSE(app->DocTemplate().InClipArt());

  // Fish open in a drawing window first: choosing it adds a clip-art window.
  Document* fish = app->OpenDocumentFile(MotifryFile("Fish"));
  ASSERT_NE(fish, nullptr);
  // Counted after Fish has its drawing window, so an unchanged count means that the new window is
  // no child frame.
  const size_t windows = app->MainFrame().ChildFrames().size();
  ChooseMotifry("Fish");
  EXPECT_EQ(ClipFrames().size(), 2u);
  EXPECT_EQ(app->MainFrame().ChildFrames().size(), windows);
  EXPECT_EQ(app->MainFrame().FindClipFrame(*fish)->ActiveDocument(), fish);
  EXPECT_EQ(app->DocTemplate().FramesOf(*fish).size(), 2u);
}

TEST_F(DrawingMenusTest, OpenAsMotifryAsksForAFileAndOpensItAsClipArt) {
  // One name is queued for two runs of the command. The second finds none, which stands for
  // Cancel.
  prompts.fileNames.push_back(MotifryFile("Hearts"));
  ExecuteCommand(app->MainFrame(), kCmdOpenAsMotifry);
  ASSERT_EQ(prompts.requests.size(), 1u);
  EXPECT_EQ(prompts.requests[0].title, "Open as Motifry");
  EXPECT_EQ(prompts.requests[0].filter, "Drawings (*.pmr)");
  EXPECT_EQ(OnlyClipFrame().windowTitle(), "Hearts.pmr");
  EXPECT_FALSE(app->DocTemplate().InClipArt());
  // Cancelled, nothing opens.
  ExecuteCommand(app->MainFrame(), kCmdOpenAsMotifry);
  EXPECT_EQ(ClipFrames().size(), 1u);
}

TEST_F(DrawingMenusTest, TheClipartSwitchRollsARolledUpWindowDown) {
  ChooseMotifry(kShapes);
  CClipFrame& frame = OnlyClipFrame();
  // Taken before rolling up, as the size the window must return to.
  const QSize unrolled = frame.size();
  frame.RollUp(true);
  // The drawing is given by bare file name, without a folder, and still leads to the window opened
  // from the menu.
  app->ProcessCommandLine({std::string(kShapes) + ".pmr", "/Clipart"}, kShowNormal, 0);
  EXPECT_EQ(&OnlyClipFrame(), &frame);
  EXPECT_FALSE(frame.RolledUp());
  EXPECT_EQ(frame.size(), unrolled);
}

// Lesson commands follow the menu's order, so the first id plus one is the second entry; its text
// is checked before the command is run. The window count is taken after the first opening, so a
// second window would raise it.
TEST_F(DrawingMenusTest, ALessonChosenTwiceIsOneMaximisedUntitledWindowSavedUnderItsOwnName) {
  const std::vector<std::string> lessons = OpenMenu(kCmdLessonFirst);
  const uint32_t lesson2 = kCmdLessonFirst + 1;
  ASSERT_EQ(lessons[1], "Lesson 2 Filling Regions");
  ExecuteCommand(app->MainFrame(), lesson2);
  const size_t windows = app->MainFrame().ChildFrames().size();
  ExecuteCommand(app->MainFrame(), lesson2);
  EXPECT_EQ(app->MainFrame().ChildFrames().size(), windows) << "chosen again, the lesson is activated";
  MdiChildFrame* active = app->MainFrame().MDIGetActive();
  ASSERT_NE(active, nullptr);
  EXPECT_TRUE(active->IsZoomed());
  EXPECT_TRUE(app->ChildrenMaximized());
  Document* lesson = active->GetActiveDocument();
  EXPECT_TRUE(lesson->GetPathName().empty());
  // The lesson's command-line form finds the same window.
  app->ProcessCommandLine({lessons[1] + ".pmr", "/Lesson"}, kShowNormal, 0);
  EXPECT_EQ(app->MainFrame().ChildFrames().size(), windows);
  EXPECT_EQ(app->MainFrame().MDIGetActive()->GetActiveDocument(), lesson);

  // The lesson has no path, so Save asks for a name and suggests the lesson's own with the
  // extension added.
  ExecuteCommand(app->MainFrame(), kCmdFileSave);
  ASSERT_EQ(prompts.requests.size(), 1u);
  EXPECT_EQ(prompts.requests[0].suggestedName, "Lesson 2 Filling Regions.pmr");
}

TEST_F(DrawingMenusTest, ALessonStaysFittedWhileTheWindowTakesItsSize) {
  app->ProcessCommandLine({"Quick Start.pmr", "/Lesson"}, kShowNormal, 0);
  // The cast is to a reference, so an active view of another type throws here instead of being
  // used.
  auto& view = dynamic_cast<CTabloView&>(*app->MainFrame().MDIGetActive()->GetActiveView());
  // The window is maximised after the lesson opened: the view grows
  // once the main window is laid out, and the fit follows it.
  SettleEvents();
  const QSize fitted = view.TotalSize();
  // Fits the page again to the view as it is now. An equal size shows that the earlier fit had
  // already followed the layout.
  view.ShowWholePage();
  EXPECT_EQ(view.TotalSize(), fitted) << "fitted to the window's final size";
  // Once the user works in the view, a resize leaves the zoom alone.
  QTest::keyClick(&view, Qt::Key_Shift);
  view.SetZoom(view.GetUnitZoom(), nullptr, 0);
  const QSize chosen = view.TotalSize();
  // Restored first, because the new size is meant for a window that is no longer maximised.
  app->MainFrame().showNormal();
  app->MainFrame().resize(app->MainFrame().size() - QSize(100, 100));
  SettleEvents();
  EXPECT_EQ(view.TotalSize(), chosen);
}

TEST_F(DrawingMenusTest, ClosingTheMainWindowClosesTheClipArt) {
  ChooseMotifry(kShapes);
  ChooseMotifry("Fish");
  EXPECT_EQ(ClipFrames().size(), 2u);
  // Answers prepared for questions asked while closing. Three documents are open, so four leave
  // one to spare.
  prompts.answers.assign(4, MessageBoxResult::kNo);
  EXPECT_TRUE(app->OnMainWindowClose());
  // Deferred deletions run here, so the checks below see what is left afterwards.
  DeliverDeferredDeletes();
  EXPECT_TRUE(app->DocTemplate().Documents().empty());
  EXPECT_TRUE(ClipFrames().empty());
}

// The pages are compared in command order and then looked up on disk, so a page missing from the
// program folder fails here too.
TEST_F(DrawingMenusTest, EachHelpCommandOpensItsPage) {
  UrlCatcher catcher;
  for (uint32_t command : {kCmdHelpTopics, kCmdLearning, kCmdTechnicalSupport, kCmdOfficeCompatible}) {
    ExecuteCommand(app->MainFrame(), command);
  }
  const std::string help = std::string(PENMOOR_PROGRAM_FOLDER) + "/Help/";
  EXPECT_EQ(catcher.opened, (std::vector<std::string>{help + "index.html", help + "learning.html",
                                                      help + "support.html", help + "office.html"}));
  for (const std::string& page : catcher.opened) EXPECT_TRUE(fs::is_regular_file(page)) << page;
  EXPECT_TRUE(prompts.messages.empty());
}

// An editor whose program folder the test fills.
class EmptyFoldersTest : public ClipArtEditorTest {
 protected:
  // Returns a member of this class, so it can serve only once the object is constructed, not from
  // a base constructor.
  std::string ProgramFolder() const override { return folder_.Path().string(); }

  TestFolder folder_{"penmoor-empty-folders-"};
};

// Each menu goes through three states: folder missing, folder empty, one drawing inside. The menu
// is opened anew for each, so a list kept from an earlier opening would fail. The placeholder has
// the first id of the range, the one a real first entry would take.
TEST_F(EmptyFoldersTest, EmptyMenusSayNothingIsInstalledAndAFileAddedShowsNextTime) {
  struct Case {
    uint32_t placeholder;
    const char* empty;
    EditorString message;
    const char* folder;
  };
  for (const Case& c : {Case{kCmdMotifryFirst, "No Motifry Installed", kStrMotifryFolderMissing, "Motifry"},
                        Case{kCmdLessonFirst, "No Lessons Installed", kStrLessonsFolderMissing, "Lessons"}}) {
    SCOPED_TRACE(c.folder);
    // The second menu's message is compared as the whole list, so the first menu's must be gone.
    prompts.messages.clear();
    EXPECT_EQ(OpenMenu(c.placeholder), (std::vector<std::string>{c.empty})) << "missing folder";
    fs::create_directories(folder_.Path() / c.folder);
    EXPECT_EQ(OpenMenu(c.placeholder), (std::vector<std::string>{c.empty})) << "empty folder";
    ExecuteCommand(app->MainFrame(), c.placeholder);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{LoadString(c.message)}));

    fs::copy_file(MotifryFile("Stars"), folder_.Path() / c.folder / "Stars.pmr");
    // The entry is the file name without its extension, and the placeholder has gone.
    EXPECT_EQ(OpenMenu(c.placeholder), (std::vector<std::string>{"Stars"}));
  }
  EXPECT_NE(LoadString(kStrLessonsFolderMissing).find("named \"Lessons\""), std::string::npos);
}

// The program folder is empty here, so the page is looked for before it is opened: the handler
// receives nothing and the one message contains the path.
TEST_F(EmptyFoldersTest, AMissingHelpPageIsReported) {
  UrlCatcher catcher;
  ExecuteCommand(app->MainFrame(), kCmdLearning);
  EXPECT_TRUE(catcher.opened.empty());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].find("/Help/learning.html"), std::string::npos) << prompts.messages[0];
}

}  // namespace
}  // namespace penmoor

#include "drawing_menus_test.moc"
