// The drawing document in memory: a new drawing, the page area, the grid,
// the page chain, removing pages, and the deferred update of embedded
// copies.
#include "model/document/tablo_doc.h"

#include <gtest/gtest.h>

#include <string>

#include "model/document/open_step.h"
#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_srvr_item.h"
#include "model/objects/pic_shape.h"
#include "tests/support/document_fakes.h"
#include "tests/support/page_fakes.h"

namespace penmoor {
namespace {

// Gives each test a new drawing with one counting view and one counting server item, so a test
// changes the document or a page and then reads how often each was told. Both join only after
// OnNewDocument, so creating the drawing adds nothing to their counters. OleUpdateTest builds on
// the same setup.
class TabloDocTest : public ::testing::Test {
 protected:
  TabloDocTest() {
    doc.OnNewDocument();
    doc.AddView(view);
    doc.AddServerItem(copy);
  }

  // A page made the way the new-page command makes it.
  CDocumentPage* AddPage() {
    auto* page = new CDocumentPage();
    page->Init(doc);
    // The walk reads firstPage without a null test, so the document must still have a page when
    // this is called.
    CDocumentPage* last = doc.firstPage;
    while (last->nextPage != nullptr) last = last->nextPage;
    doc.InsertPageAfter(page, last);
    return page;
  }

  // Declared first, so it is built before the document and destroyed after it.
  FakeApplication app;
  CTabloDoc doc;
  CountingView view;
  CountingCopy copy;
};

TEST_F(TabloDocTest, ANewDrawingHasOnePageOnALetterSizedArea) {
  ASSERT_NE(doc.firstPage, nullptr);
  EXPECT_EQ(doc.firstPage->nextPage, nullptr);
  EXPECT_STREQ(doc.firstPage->streamName, "Page 1");
  EXPECT_TRUE(doc.firstPage->root->IsKindOf(CPicShape::kClass));
  // The first page took number 1, so the next one would be "Page 2".
  EXPECT_EQ(doc.nextPageNumber, 2);
  EXPECT_EQ(doc.bounds, kNewDocumentBounds);
  // The spacing has 16 fraction bits: 360 << 16 means 360 units, the step the snapping cases below
  // use.
  EXPECT_EQ(doc.gridSpacing, 360 << 16);
  EXPECT_EQ(doc.displayQuality, kQualityNormal);
  EXPECT_EQ(doc.printSettings.marginLeft, 360);
  EXPECT_EQ(doc.printSettings.scale, 0x10000);
  EXPECT_TRUE(doc.pageStorage.has_value());
  // Inserting a page normally marks the document modified; the page a new drawing starts with must
  // not.
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(TabloDocTest, SetBoundsChangesUpdatesAndFlushesOnlyWhenDifferent) {
  doc.SetBounds(kNewDocumentBounds);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(view.updates, 0);
  EXPECT_EQ(copy.updates, 0);

  // Set by hand as if an earlier edit were still waiting. The copy must get one update for both,
  // and the flag must drop so that the timer does not send another.
  doc.pendingOleUpdate = 1;
  doc.SetBounds(Rect{0, 100, 0, 200});
  Rect r;
  doc.GetBounds(r);
  EXPECT_EQ(r, (Rect{0, 100, 0, 200}));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(view.updates, 1);
  EXPECT_EQ(copy.updates, 1);
  EXPECT_EQ(copy.lastAspect, kAspectContent);
  EXPECT_EQ(doc.pendingOleUpdate, 0);
}

TEST_F(TabloDocTest, SetCurrentPageUpdatesCopiesWithoutMarkingAStandaloneDrawing) {
  CDocumentPage* second = AddPage();
  // AddPage has already marked the document modified, which would hide what SetCurrentPage does.
  doc.SetModifiedFlag(false);
  doc.SetCurrentPage(second);
  EXPECT_EQ(doc.currentPage, second);
  EXPECT_EQ(copy.updates, 1);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(TabloDocTest, SnapToGridMovesToTheNearestLineFromThePageOrigin) {
  struct Case {
    int32_t xmin;
    int32_t flags;
    Point in;
    Point out;
  };
  // Vertical lines snap x and horizontal lines snap y. With a spacing of 360 the halfway point is
  // 180: 539 is 179 past 360 and falls back, 540 is exactly halfway and goes up to 720. With xmin
  // 100, 300 lies 200 from the origin, rounds to 360 and comes out as 460.
  const Case cases[] = {
      {0, kGridVertical, {539, 539}, {360, 539}},
      {0, kGridVertical, {540, 0}, {720, 0}},
      {0, kGridVertical, {-539, 0}, {-360, 0}},
      {100, kGridVertical, {300, 0}, {460, 0}},
      {0, kGridHorizontal, {539, 539}, {539, 360}},
      {0, kGridVertical | kGridHorizontal, {181, 179}, {360, 0}},
      {0, 0, {539, 539}, {539, 539}},
  };
  for (const Case& c : cases) {
    // Written straight to the field, since SetBounds would also update the view and the copy.
    doc.bounds = Rect{c.xmin, c.xmin + 10000, 0, 10000};
    doc.gridFlags = c.flags;
    Point p = c.in;
    doc.SnapToGrid(p);
    EXPECT_EQ(p, c.out) << "from (" << c.in.x << ", " << c.in.y << ") with xmin " << c.xmin;
  }
}

TEST_F(TabloDocTest, PagesChainInOrderAndRefreshThePageTabs) {
  CDocumentPage* first = doc.firstPage;
  AddPage();
  auto* second = new CDocumentPage();
  second->Init(doc);
  doc.InsertPageAfter(second, first);
  auto* head = new CDocumentPage();
  head->Init(doc);
  // A null predecessor puts the page at the head. The chain grows as 1; 1, 2; 1, 3, 2; and then 4,
  // 1, 3, 2, because numbers follow creation and not position.
  doc.InsertPageAfter(head, nullptr);

  std::string order;
  for (CDocumentPage* p = doc.firstPage; p != nullptr; p = p->nextPage) {
    order += std::string(p->streamName) + (p->nextPage != nullptr ? ", " : "");
    if (p->nextPage != nullptr) {
      EXPECT_EQ(p->nextPage->previousPage, p);
    }
  }
  EXPECT_EQ(order, "Page 4, Page 1, Page 3, Page 2");
  EXPECT_EQ(doc.firstPage->previousPage, nullptr);
  // One refresh for each insertion here; the first page was made before the view was attached.
  EXPECT_EQ(view.tabRefreshes, 3);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(TabloDocTest, ANewPageNeverTakesTheStreamOfAnExistingOne) {
  // As a file whose counter lags behind its pages could have it.
  doc.nextPageNumber = 1;
  // The counter offers 1, which the first page holds, so the page takes 2 and the counter moves
  // past it to 3.
  CDocumentPage* page = AddPage();
  EXPECT_STREQ(page->streamName, "Page 2");
  EXPECT_EQ(doc.nextPageNumber, 3);
}

TEST_F(TabloDocTest, RemovingAPageTakesItsItemsStreamAndPlaceInTheChain) {
  CDocumentPage* first = doc.firstPage;
  CDocumentPage* second = AddPage();
  // One stream for the page that goes and one embedding for each page, so the final listing shows
  // both what must vanish and what must stay. The first page has not been stored and so adds no
  // stream.
  Storage root = doc.RootStorage();
  root.CreateStream("Page 2");
  root.CreateStorage("Embedding 1");
  root.CreateStorage("Embedding 2");
  auto* own = new CTabloCntrItem();
  own->storageNumber = 1;
  own->page = second;
  auto* other = new CTabloCntrItem();
  other->storageNumber = 2;
  other->page = first;
  doc.AddItem(own);
  doc.AddItem(other);
  doc.currentPage = second;

  second->RemoveFromDocument();
  EXPECT_EQ(second->document, nullptr);
  EXPECT_EQ(second->root, nullptr);
  EXPECT_EQ(first->nextPage, nullptr);
  // Removing the current page leaves none current; no neighbour is chosen in its place.
  EXPECT_EQ(doc.currentPage, nullptr);
  ASSERT_EQ(doc.Items().size(), 1u);
  EXPECT_EQ(doc.Items()[0], other);
  std::string left;
  for (const StorageElement& e : root.List()) left += e.name + ";";
  EXPECT_EQ(left, "Embedding 2;");
  // RemoveFromDocument unlinks the page but does not free it, so the caller still owns it.
  delete second;

  // The first page leaving moves the chain's head on.
  CDocumentPage* third = AddPage();
  first->RemoveFromDocument();
  EXPECT_EQ(doc.firstPage, third);
  EXPECT_EQ(third->previousPage, nullptr);
  delete first;
}

TEST_F(TabloDocTest, AnEndedChangeRefitsTheHandlesOfTheViewsShowingItsPage) {
  CountingView other;
  doc.AddView(other);
  CDocumentPage* page = doc.firstPage;
  view.shown = page;
  page->BeginChange(kChangeEdit);
  page->EndChange();
  EXPECT_EQ(view.handleRefreshes, 1);
  EXPECT_EQ(other.handleRefreshes, 0);
  // This view is a local that dies before the document, so it has to leave the document's list
  // first.
  doc.RemoveView(other);
}

class OleUpdateTest : public TabloDocTest {
 protected:
  // Makes one complete edit and leaves no step open, so a firing right after it may flush.
  void Change() {
    doc.firstPage->BeginChange(kChangeEdit);
    doc.firstPage->EndChange();
  }

  // Fires only when a test calls Fire, so the delay is checked as a number and not waited for.
  ManualTimer timer;
};

TEST_F(OleUpdateTest, ChangesRestartTheTimerAndOneFiringUpdatesOnce) {
  Change();
  EXPECT_EQ(timer.running, kOleUpdateTimerId);
  EXPECT_EQ(timer.delay, 3000u);
  EXPECT_EQ(doc.pendingOleUpdate, 1);
  Change();
  EXPECT_EQ(timer.sets, 2) << "the second change restarts the wait";
  EXPECT_EQ(copy.updates, 0);

  timer.Fire();
  // Two changes, one firing, one update: the pending mark is a flag and not a count.
  EXPECT_EQ(copy.updates, 1);
  EXPECT_EQ(doc.pendingOleUpdate, 0);
  EXPECT_EQ(timer.running, 0u);
  // With nothing left pending the timer is stopped and its id cleared, so a later change has to
  // set it again.
  EXPECT_EQ(g_oleUpdateTimer, 0u);
  EXPECT_EQ(app.waitLevel, 0);
}

TEST_F(OleUpdateTest, AFiringDuringAnOpenStepWaitsForTheNext) {
  Change();
  doc.firstPage->BeginChange(kChangeEdit);
  ASSERT_NE(g_openRecord, nullptr);
  // The open record holds the flush back. The timer keeps running, and the firing after EndChange
  // sends one update for both edits.
  timer.Fire();
  EXPECT_EQ(copy.updates, 0);
  EXPECT_EQ(timer.running, kOleUpdateTimerId);
  doc.firstPage->EndChange();
  timer.Fire();
  EXPECT_EQ(copy.updates, 1);
}

TEST_F(OleUpdateTest, WithoutATimerCopiesUpdateAtOnce) {
  // With no timer to fire, a pending update would never be sent, so the change sends it itself and
  // leaves nothing pending.
  timer.failSet = true;
  Change();
  EXPECT_EQ(copy.updates, 1);
  EXPECT_EQ(doc.pendingOleUpdate, 0);
}

TEST_F(OleUpdateTest, OnlyDrawingsWithAPendingUpdateAreFlushed) {
  CTabloDoc other;
  other.OnNewDocument();
  CountingCopy otherCopy;
  other.AddServerItem(otherCopy);
  // Only the fixture's drawing changes. The timer id is global, so the pending flag in each
  // document decides who is updated.
  Change();
  timer.Fire();
  EXPECT_EQ(copy.updates, 1);
  EXPECT_EQ(otherCopy.updates, 0);
}

// The container's end of an embedded drawing: closing brings its copy up
// to date unless it closes without saving; its window showing or hiding
// reaches the copy except for clip art; the container moving the object
// refits the first view; a new embedding is a small page.
TEST_F(TabloDocTest, AsAnEmbeddedObjectItTellsItsContainersCopy) {
  struct CloseCase {
    CloseOption option;
    int updates;
  };
  for (const CloseCase& c : {CloseCase{CloseOption::kSaveIfDirty, 1}, CloseCase{CloseOption::kPromptSave, 1},
                             CloseCase{CloseOption::kNoSave, 0}}) {
    // A new copy each round starts its count at zero, and it is taken off the list before it goes
    // out of scope.
    CountingCopy closing;
    doc.AddServerItem(closing);
    doc.pendingOleUpdate = 1;
    doc.OnClose(c.option);
    EXPECT_EQ(closing.updates, c.updates) << static_cast<int>(c.option);
    doc.RemoveServerItem(closing);
  }

  std::unique_ptr<CTabloSrvrItem> item = doc.OnGetEmbeddedItem();
  int changes = 0;
  std::vector<bool> shows;
  item->Advise({[&changes] { ++changes; }, [&shows](bool shown) { shows.push_back(shown); }});
  doc.SetBounds(Rect{0, 720, 0, 720});
  EXPECT_EQ(changes, 1);
  doc.OnShowViews(true);
  doc.OnShowViews(false);
  // From here showing the window is not passed on, so the third call leaves the record at true,
  // false.
  doc.clipArt = 1;
  doc.OnShowViews(true);
  EXPECT_EQ(shows, (std::vector<bool>{true, false}));
  // Destroying the item must also detach it from the document; the next SetBounds then reaches no
  // callback and the count stays at 1.
  item.reset();
  doc.SetBounds(Rect{0, 1440, 0, 1440});
  EXPECT_EQ(changes, 1);

  // Earlier steps in this test have already updated the view, so only the difference counts.
  const int before = view.updates;
  doc.OnSetItemRects();
  EXPECT_EQ(view.updates, before + 1);

  CTabloDoc embedded;
  ASSERT_TRUE(embedded.OnNewEmbedding());
  EXPECT_EQ(embedded.bounds, kSmallBounds);
  ASSERT_NE(embedded.firstPage, nullptr);
  EXPECT_TRUE(embedded.pageStorage.has_value());
}

}  // namespace
}  // namespace penmoor
