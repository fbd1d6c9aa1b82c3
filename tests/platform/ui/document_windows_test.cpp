// Documents with their windows: new, save, close and open through the
// file commands, the questions before a modified document goes, and
// the main frame's menus following the active window.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/ui/command_ids.h"
#include "platform/ui/document_commands.h"
#include "ui_fakes.h"

namespace penmoor {
namespace {

// Tests queue the user's answers and file names in prompts first and then run a command, because
// the questions come up while the command runs. Afterwards they look at the windows, the
// template's documents and the messages shown.
class DocumentWindowsTest : public testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
  std::vector<MdiChildFrame*> Windows() const { return app.GetMainWnd()->ChildFrames(); }
  NumberDocument& ActiveDocument() const {
    // This needs an active window with a document, as both pointers are followed unchecked. The
    // cast holds because the templates used here create NumberDocument objects.
    return static_cast<NumberDocument&>(*app.GetMainWnd()->MDIGetActive()->GetActiveDocument());
  }
  bool Run(uint32_t id) {
    const bool ran = ExecuteCommand(*app.GetMainWnd(), id);
    // Qt puts off deletions asked for with deleteLater until the event loop gets to them.
    // Delivering them here lets a test check right after a command that closed windows and
    // documents are gone.
    DeliverDeferredDeletes();
    return ran;
  }
  // A saved file holding number, with no window left open.
  std::string SavedFile(const std::string& name, int32_t number) {
    Run(kCmdFileNew);
    ActiveDocument().number = number;
    ActiveDocument().SetModifiedFlag();
    // A new document has no path yet, so Save asks for a file name and takes this one.
    prompts.fileNames.push_back(PathOf(name));
    EXPECT_TRUE(Run(kCmdFileSave));
    // The save cleared the modified flag, so closing asks no question and needs no queued answer.
    Run(kCmdFileClose);
    return PathOf(name);
  }

  QTemporaryDir dir;
  ScriptedPrompts prompts;
  // It is mutable so that the const helpers can hand out windows and documents that can be
  // changed. As the last member it is destroyed first, while prompts and the folder still exist.
  mutable NumberApp app;
};

TEST_F(DocumentWindowsTest, EachNewDocumentGetsItsOwnTitledWindow) {
  Run(kCmdFileNew);
  Run(kCmdFileNew);
  ASSERT_EQ(Windows().size(), 2u);
  EXPECT_EQ(Windows()[0]->windowTitle(), "Number1");
  EXPECT_EQ(Windows()[1]->windowTitle(), "Number2");
  EXPECT_EQ(app.GetMainWnd()->MDIGetActive(), Windows()[1]);
  EXPECT_EQ(app.Template().Documents().size(), 2u);
  // The view was told to show its document before it was shown.
  EXPECT_EQ(app.ActiveView().updates, 1);
}

TEST_F(DocumentWindowsTest, NewSaveCloseOpenRoundTripsTheDocument) {
  const std::string path = SavedFile("first.num", 1234);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(Windows().empty());
  EXPECT_TRUE(app.Template().Documents().empty());
  // The suggested name is the document's title with the template's extension added.
  EXPECT_EQ(prompts.requests.back().suggestedName, "Number1.num");
  EXPECT_TRUE(prompts.messages.empty());

  prompts.fileNames.push_back(path);
  Run(kCmdFileOpen);
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(ActiveDocument().number, 1234);
  EXPECT_EQ(ActiveDocument().GetPathName(), path);
  EXPECT_EQ(Windows()[0]->windowTitle(), "first.num");

  // Save of a named document writes under its name without asking.
  ActiveDocument().number = 99;
  // The number was changed without setting the modified flag, so Save has to write an unmodified
  // document too; the 99 read back at the end shows that it did.
  Run(kCmdFileSave);
  EXPECT_EQ(prompts.fileNames.size(), 0u);
  Run(kCmdFileClose);
  prompts.fileNames.push_back(path);
  Run(kCmdFileOpen);
  EXPECT_EQ(ActiveDocument().number, 99);
}

TEST_F(DocumentWindowsTest, AFailedSaveIsReportedAndKeepsTheDocumentAsItWas) {
  Run(kCmdFileNew);
  ActiveDocument().SetModifiedFlag();
  // The folder does not exist, so the file cannot be created there.
  prompts.fileNames.push_back(PathOf("no such folder/kept.num"));
  Run(kCmdFileSaveAs);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_NE(prompts.messages[0].find("kept.num"), std::string::npos) << prompts.messages[0];
  // The new path and title may be taken over only once the write has succeeded; otherwise the
  // document would look saved under a file that is not there.
  EXPECT_TRUE(ActiveDocument().IsModified());
  EXPECT_TRUE(ActiveDocument().GetPathName().empty());
  EXPECT_EQ(Windows()[0]->windowTitle(), "Number1");
}

TEST_F(DocumentWindowsTest, ClosingAModifiedDocumentAsksFirst) {
  struct Case {
    MessageBoxResult answer;
    bool fileName;  // the save dialog gets a name
    bool staysOpen;
    bool written;
  };
  const Case cases[] = {
      {MessageBoxResult::kYes, true, false, true},
      {MessageBoxResult::kYes, false, true, false},  // Save As cancelled
      {MessageBoxResult::kNo, false, false, false},
      {MessageBoxResult::kCancel, false, true, false},
  };
  // Each case creates one document and the numbering goes on after a close, so n is also the
  // number in the title: the third case asks about "Number3".
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = PathOf("asked" + std::to_string(++n) + ".num");
    Run(kCmdFileNew);
    ActiveDocument().SetModifiedFlag();
    prompts.answers.push_back(c.answer);
    // Without a queued name the save dialog counts as cancelled. In the second case the answer is
    // Yes, but no file is chosen, so the document stays open and nothing is written.
    if (c.fileName) prompts.fileNames.push_back(path);
    prompts.messages.clear();
    Run(kCmdFileClose);
    ASSERT_EQ(prompts.messages.size(), 1u) << n;
    EXPECT_EQ(prompts.messages[0], "Save changes to Number" + std::to_string(n) + "?");
    EXPECT_EQ(Windows().size(), c.staysOpen ? 1u : 0u) << n;
    EXPECT_EQ(std::filesystem::exists(path), c.written) << n;
    // A window left open would spoil the window count of the next case. Clearing the flag first
    // lets it close without another question.
    if (c.staysOpen) {
      ActiveDocument().SetModifiedFlag(false);
      Run(kCmdFileClose);
    }
  }
}

TEST_F(DocumentWindowsTest, TheWindowButtonClosesTheDocumentWithItsLastWindow) {
  Run(kCmdFileNew);
  ActiveDocument().SetModifiedFlag();
  prompts.answers.push_back(MessageBoxResult::kCancel);
  // close() returns false when the window refuses to close, here because the question was answered
  // with Cancel.
  EXPECT_FALSE(Windows()[0]->close());
  EXPECT_EQ(Windows().size(), 1u);

  prompts.answers.push_back(MessageBoxResult::kNo);
  EXPECT_TRUE(Windows()[0]->close());
  // Closing the window directly goes past Run, so the deferred deletes are delivered by hand.
  DeliverDeferredDeletes();
  EXPECT_TRUE(Windows().empty());
  EXPECT_TRUE(app.Template().Documents().empty());
}

TEST_F(DocumentWindowsTest, ASecondWindowOfADocumentClosesWithoutAsking) {
  Run(kCmdFileNew);
  ActiveDocument().SetModifiedFlag();
  Run(kCmdWindowNew);
  ASSERT_EQ(Windows().size(), 2u);
  // With two windows on one document, each title gets a number after a colon.
  EXPECT_EQ(Windows()[0]->windowTitle(), "Number1:1");
  EXPECT_EQ(Windows()[1]->windowTitle(), "Number1:2");
  EXPECT_EQ(Windows()[0]->GetActiveDocument(), Windows()[1]->GetActiveDocument());
  EXPECT_EQ(ActiveDocument().Views().size(), 2u);

  EXPECT_TRUE(Windows()[1]->close());
  DeliverDeferredDeletes();
  ASSERT_EQ(Windows().size(), 1u);
  // The document is modified, yet nothing is asked, because the other window still shows it and no
  // change is lost.
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(ActiveDocument().Views().size(), 1u);
  // The title is checked only after an idle pass, by which time the number after the colon has
  // gone.
  app.RunIdle();
  EXPECT_EQ(Windows()[0]->windowTitle(), "Number1");
}

TEST_F(DocumentWindowsTest, OpeningAnOpenFileBringsItsWindowForward) {
  const std::string path = SavedFile("twice.num", 7);
  EXPECT_NE(app.OpenDocumentFile(path), nullptr);
  // The new document's window becomes the active one, so the later check can tell that the first
  // was brought forward.
  Run(kCmdFileNew);
  MdiChildFrame* first = Windows()[0];
  // The extra "/./" spells the same file differently, so comparing the paths as plain text would
  // open it a second time.
  Document* again = app.OpenDocumentFile(dir.path().toStdString() + "/./twice.num");
  EXPECT_EQ(again, first->GetActiveDocument());
  EXPECT_EQ(Windows().size(), 2u);
  EXPECT_EQ(app.GetMainWnd()->MDIGetActive(), first);
}

TEST_F(DocumentWindowsTest, AFileThatFailsToOpenIsReportedAndLeavesNoWindow) {
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is opened below.
  std::ofstream(PathOf("junk.num")) << "not a compound file";
  for (const std::string& name : {std::string("missing.num"), std::string("junk.num")}) {
    prompts.messages.clear();
    EXPECT_EQ(app.OpenDocumentFile(PathOf(name)), nullptr);
    DeliverDeferredDeletes();
    ASSERT_EQ(prompts.messages.size(), 1u) << name;
    EXPECT_NE(prompts.messages[0].find(name), std::string::npos) << prompts.messages[0];
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(app.Template().Documents().empty());
  }
}

TEST_F(DocumentWindowsTest, ClosingTheMainWindowSavesOrKeepsTheDocuments) {
  Run(kCmdFileNew);
  Run(kCmdFileNew);
  // Only the second document is modified, so each attempt to close asks one question and uses up
  // one answer.
  ActiveDocument().SetModifiedFlag();
  prompts.answers.push_back(MessageBoxResult::kCancel);
  EXPECT_FALSE(app.GetMainWnd()->close());
  // Cancel keeps both windows, also that of the unmodified document.
  EXPECT_EQ(Windows().size(), 2u);

  prompts.answers.push_back(MessageBoxResult::kNo);
  Run(kCmdAppExit);
  EXPECT_TRUE(Windows().empty());
  EXPECT_FALSE(app.GetMainWnd()->isVisible());
}

TEST_F(DocumentWindowsTest, TheMenusAreTheActiveWindowsTemplatesOrTheFramesOwn) {
  // This menu has one popup and the template's below has two, so the number of actions in the bar
  // tells which is showing.
  const MenuResource noDocument = {Popup("&File", {{kCmdFileNew, "&New", {}}})};
  app.GetMainWnd()->SetDefaultMenu(noDocument, {});
  QMenuBar& bar = *app.GetMainWnd()->menuBar();
  ASSERT_EQ(bar.actions().size(), 1);

  MultiDocTemplate::Resources withMenus = NumberResources();
  withMenus.menu = {Popup("&File", {{kCmdFileClose, "&Close", {}}}), Popup("&Window", {{kCmdWindowNew, "&New", {}}})};
  app.AddDocTemplate(std::make_unique<MultiDocTemplate>(
      withMenus, [] { return std::make_unique<NumberDocument>(); },
      [](MdiFrame& main, MultiDocTemplate& t) { return new MdiChildFrame(main, t); },
      [] { return new BlankView(); }));
  // The template added last is used directly, since the fixture's own comes before it. A null path
  // makes a new document instead of reading a file.
  app.DocTemplates().back()->OpenDocumentFile(nullptr);
  EXPECT_EQ(bar.actions().size(), 2);
  Run(kCmdFileClose);
  EXPECT_EQ(bar.actions().size(), 1);
}

}  // namespace
}  // namespace penmoor
