// The page commands in the running editor, chosen from its menus: adding
// (with the page tabs), deleting (asked first, never the last page, never
// one a window could not leave), renaming and stepping through pages;
// and after a page moved by its tab, the saved file, read by an
// independent reader, holds just the pages of the chain.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "editing/view/page_tab_bar.h"
#include "editing/view/view_command_ids.h"
#include "model/document/tablo_doc.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/command_ids.h"
#include "tests/editing/commands/editor_fixture.h"
#include "tests/editing/view/listed_page_names.h"
#include "tests/model/document/olefile_script.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {
namespace {

// Drives page commands mostly through the real menus and checks three things that must agree: the
// document's page chain, the page shown in each window, and the tab bar. Pages are compared by
// display name in chain order, while the saved file is checked by stream name too, because a
// rename or a move leaves the stream name alone. Message boxes, file names and new page names are
// queued before the command that asks for them. Tests depend on which page is shown, since adding,
// deleting and renaming act on that page.
class PageCommandsTest : public EditorCommandsTest {
 protected:
  CTabloDoc& Drawing() { return *View().TabloDoc(); }
  // Follows nextPage from firstPage, so the order is that of the chain and not of creation.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (CDocumentPage* p = Drawing().firstPage; p != nullptr; p = p->nextPage) names.emplace_back(p->displayName);
    return names;
  }
  std::string Shown(CTabloView& view) { return view.ShownPage()->displayName; }
  // The cast is to a reference, so a frame whose active view is of another type throws instead of
  // giving null. The index is not checked against the number of frames.
  CTabloView& ViewOf(size_t frame) {
    return dynamic_cast<CTabloView&>(*app->MainFrame().ChildFrames()[frame]->GetActiveView());
  }
  // A new page is shown at once and the next one goes after it, so n calls from a lone Page 1 end
  // on Page n+1. A failed ASSERT_TRUE leaves this helper but not the test that called it.
  void AddPages(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Choose("F&ormat", kCmdAddPage));
  }
  // Holds the button on a tab, then drops it on the upper half of another.
  void DragTab(size_t from, size_t onto) {
    CPageTabBar& bar = *View().PageTabBar();
    // Tab positions do not include scrolling, so the offset is taken off to get a point in the
    // bar. Three pixels past a tab's start lies in its upper half, which makes a drop land before
    // that tab.
    const auto nearTop = [&](size_t i) { return QPoint(8, bar.Tabs()[i].pos + 3 - bar.ScrollOffset()); };
    const QPoint press = nearTop(from);
    const QPoint drop = bar.mapToGlobal(nearTop(onto));
    // The button is still down when the pointer reaches the drop point at 600, and comes up there
    // at 700, so the release adds no further movement.
    ScriptedInputSource script(
        {{0, bar.mapToGlobal(press), Qt::LeftButton}, {600, drop, Qt::LeftButton}, {700, drop, Qt::NoButton}});
    // The source is a local object, so the whole drag has to run inside OnLButtonDown and the
    // source must be reset before this function returns.
    SetInputSource(&script);
    bar.OnLButtonDown(press);
    SetInputSource(nullptr);
  }
};

TEST_F(PageCommandsTest, AddPageGoesToANewPageAfterTheOneShownAndShowsTheTabs) {
  EXPECT_EQ(View().PageTabBar(), nullptr);
  AddPages(2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Page 1", "Page 2", "Page 3"}));
  EXPECT_EQ(Shown(View()), "Page 3");
  EXPECT_EQ(Drawing().pageTabsShown, 1);
  ASSERT_NE(View().PageTabBar(), nullptr);
  EXPECT_TRUE(ItemIn("&View", kCmdPageTabs).checked);
  EXPECT_EQ(View().PageTabBar()->Tabs().size(), 3u);

  // Hidden, they come back with the next page.
  ASSERT_TRUE(Choose("&View", kCmdPageTabs));
  EXPECT_EQ(View().PageTabBar(), nullptr);
  EXPECT_EQ(Drawing().pageTabsShown, 0);
  EXPECT_FALSE(ItemIn("&View", kCmdPageTabs).checked);
  ASSERT_TRUE(Choose("F&ormat", kCmdAddPage));
  ASSERT_NE(View().PageTabBar(), nullptr);
  EXPECT_EQ(Drawing().pageTabsShown, 1);
  // Page 4 is shown here, so two steps back reach Page 2. The page added next goes after it but is
  // named Page 5: the number counts on and does not follow the position.
  ASSERT_TRUE(ExecuteCommand(View(), kCmdPreviousPage));
  ASSERT_TRUE(ExecuteCommand(View(), kCmdPreviousPage));
  ASSERT_TRUE(Choose("F&ormat", kCmdAddPage));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Page 1", "Page 2", "Page 5", "Page 3", "Page 4"}));
  EXPECT_EQ(Shown(View()), "Page 5");
  EXPECT_TRUE(Drawing().IsModified());
}

// A drawing saved with its tabs shown (a lesson is) opens with them, and
// activating its window keeps the choice.
TEST_F(PageCommandsTest, ADrawingSavedWithItsTabsOpensWithThem) {
  TestFolder folder("penmoor-pages-");
  const std::string file = folder.File("with tabs.pmr");
  {
    // The flag is set on a document without a window, and the document is gone before the file is
    // opened, so the tabs can come from the saved file alone.
    CTabloDoc saved;
    ASSERT_TRUE(saved.OnNewDocument());
    saved.pageTabsShown = 1;
    ASSERT_TRUE(saved.DoSave(file, true)) << saved.LastError();
  }
  prompts.fileNames = {file};
  ASSERT_TRUE(Choose("&File", kCmdFileOpen));
  ASSERT_EQ(app->MainFrame().ChildFrames().size(), 2u);
  // The order of the child frames is not relied on; the path tells the opened drawing from the one
  // the editor started with.
  CTabloView& opened = ViewOf(0).TabloDoc()->GetPathName() == file ? ViewOf(0) : ViewOf(1);
  ASSERT_EQ(opened.TabloDoc()->GetPathName(), file);
  EXPECT_NE(opened.PageTabBar(), nullptr);
  EXPECT_EQ(opened.TabloDoc()->pageTabsShown, 1);
}

TEST_F(PageCommandsTest, NextAndPreviousPageStopAtTheEnds) {
  AddPages(1);
  // The walk starts on Page 2, so the first step already tries to go past the end.
  const struct {
    uint32_t command;
    const char* shown;
  } steps[] = {{kCmdNextPage, "Page 2"}, {kCmdPreviousPage, "Page 1"}, {kCmdPreviousPage, "Page 1"},
               {kCmdNextPage, "Page 2"}, {kCmdNextPage, "Page 2"}};
  for (const auto& step : steps) {
    ExecuteCommand(View(), step.command);
    EXPECT_EQ(Shown(View()), step.shown) << step.command;
  }
}

TEST_F(PageCommandsTest, DeletePageAsksAndIsOfferedOnlyWithASecondPage) {
  EXPECT_FALSE(ItemIn("F&ormat", kCmdDeletePage).enabled);
  // Choose returns false for a disabled item without triggering it, so no answer needs to be
  // queued.
  EXPECT_FALSE(Choose("F&ormat", kCmdDeletePage));
  AddPages(1);
  EXPECT_TRUE(ItemIn("F&ormat", kCmdDeletePage).enabled);

  prompts.answers = {MessageBoxResult::kCancel};
  ASSERT_TRUE(Choose("F&ormat", kCmdDeletePage));
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Permanently delete \"Page 2\"?"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Page 1", "Page 2"}));

  prompts.answers = {MessageBoxResult::kOk};
  ASSERT_TRUE(Choose("F&ormat", kCmdDeletePage));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Page 1"})) << "the last page goes to the one before";
  EXPECT_EQ(Shown(View()), "Page 1");
  // The document keeps its own current page, which must leave the deleted page just as the view
  // does.
  EXPECT_EQ(Drawing().currentPage, Drawing().firstPage);
  EXPECT_FALSE(ItemIn("F&ormat", kCmdDeletePage).enabled);
}

TEST_F(PageCommandsTest, DeletingAPageMovesEveryWindowOnItToTheNextPage) {
  AddPages(2);
  ASSERT_TRUE(ExecuteCommand(View(), kCmdPreviousPage));  // Page 2
  ASSERT_TRUE(Choose("&Window", kCmdWindowNew));
  ASSERT_EQ(app->MainFrame().ChildFrames().size(), 2u);
  // Both windows must share one document, or the second would not be touched by the deletion.
  ASSERT_EQ(ViewOf(0).TabloDoc(), ViewOf(1).TabloDoc());
  EXPECT_EQ(Shown(ViewOf(0)), "Page 2");
  EXPECT_EQ(Shown(ViewOf(1)), "Page 2");

  prompts.answers = {MessageBoxResult::kOk};
  ASSERT_TRUE(Choose("F&ormat", kCmdDeletePage));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Page 1", "Page 3"}));
  EXPECT_EQ(Shown(ViewOf(0)), "Page 3");
  EXPECT_EQ(Shown(ViewOf(1)), "Page 3");
  EXPECT_EQ(Drawing().firstPage->nextPage->referenceCount, 2) << "one hold per window";
}

// The neighbour's stream cannot be read: no window can show it, so the
// page stays, and the user is told.
TEST_F(PageCommandsTest, APageStaysWhenItsNeighbourCannotBeLoaded) {
  AddPages(1);
  ASSERT_TRUE(ExecuteCommand(View(), kCmdPreviousPage));  // Page 2 is written away and let go
  CDocumentPage* second = Drawing().firstPage->nextPage;
  // A null root means the page is not in memory, so showing it has to read its stream. Without
  // this the wrong stream name set next would have no effect.
  ASSERT_EQ(second->root, nullptr);
  std::strcpy(second->streamName, "Page 99");
  // Cleared so that the indices below count from here: message 0 is the delete question, message 1
  // the load failure. Each takes one of the two answers.
  prompts.messages.clear();
  prompts.answers = {MessageBoxResult::kOk, MessageBoxResult::kOk};

  ASSERT_TRUE(Choose("F&ormat", kCmdDeletePage));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Page 1", "Page 2"}));
  EXPECT_EQ(Shown(View()), "Page 1");
  EXPECT_NE(View().RootObject(), nullptr);
  EXPECT_EQ(View().RootObject(), Drawing().firstPage->root);
  // The failed load must not leave a hold on the page.
  EXPECT_EQ(second->referenceCount, 0);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1], "Could not load page into memory. Your document may be damaged.");
}

TEST_F(PageCommandsTest, RenamePageTakesTheNameGivenAndCancelKeepsIt) {
  AddPages(1);
  // One name is listed, so the first rename takes it and the second finds none left, which counts
  // as Cancel.
  ListedPageNames names({"Cover"});
  ASSERT_TRUE(Choose("F&ormat", kCmdRenamePage));
  EXPECT_EQ(names.asked, (std::vector<std::string>{"Page 2"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Page 1", "Cover"}));
  EXPECT_STREQ(Drawing().firstPage->nextPage->streamName, "Page 2") << "the stream keeps its name";

  // The added page has already marked the drawing modified; clearing the flag lets the last check
  // see the cancelled rename alone.
  Drawing().SetModifiedFlag(false);
  ASSERT_TRUE(Choose("F&ormat", kCmdRenamePage));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Page 1", "Cover"}));
  EXPECT_FALSE(Drawing().IsModified());
}

// The lines of the output that start with one of the keys.
std::vector<std::string> LinesOf(const std::string& output, std::initializer_list<const char*> keys) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    for (const char* key : keys) {
      // Matches at the start of the line only. A line matching two keys would be listed twice, so
      // no key may be a prefix of another.
      if (line.rfind(key, 0) == 0) lines.push_back(line);
    }
  }
  return lines;
}

TEST_F(PageCommandsTest, TheSavedFileHoldsExactlyThePagesOfTheChain) {
  AddPages(3);  // Page 1 .. Page 4, Page 4 shown
  ListedPageNames names({"Last"});
  ASSERT_TRUE(Choose("F&ormat", kCmdRenamePage));
  // The chain becomes Last, Page 1, Page 2, Page 3 with Last still shown, so two steps forward
  // reach Page 2, which is then deleted.
  DragTab(3, 0);  // Page 4 to the front
  ASSERT_TRUE(ExecuteCommand(View(), kCmdNextPage));
  ASSERT_TRUE(ExecuteCommand(View(), kCmdNextPage));  // Page 2
  prompts.answers = {MessageBoxResult::kOk};
  ASSERT_TRUE(Choose("F&ormat", kCmdDeletePage));
  ASSERT_EQ(Names(), (std::vector<std::string>{"Last", "Page 1", "Page 3"}));

  TestFolder folder("penmoor-pages-");
  const std::string file = folder.File("pages.pmr");
  prompts.fileNames = {file};
  ASSERT_TRUE(Choose("&File", kCmdFileSaveAs));
  const ScriptRun run = RunOlefileScript(PENMOOR_OLEFILE_SCRIPT, file);
  ASSERT_EQ(run.status, 0) << run.output;
  // The key "page.4." has no expected line, so a leftover fourth entry fails the comparison. Last
  // is still stored in stream Page 4, and stream Page 2 must be gone.
  EXPECT_EQ(LinesOf(run.output, {"streams=", "page.1.stream", "page.1.display", "page.2.stream", "page.2.display",
                                 "page.3.stream", "page.3.display", "page.4."}),
            (std::vector<std::string>{"streams=Contents,Page 1,Page 3,Page 4", "page.1.stream=Page 4",
                                      "page.1.display=Last", "page.2.stream=Page 1", "page.2.display=Page 1",
                                      "page.3.stream=Page 3", "page.3.display=Page 3"}))
      << run.output;
}

}  // namespace
}  // namespace penmoor
