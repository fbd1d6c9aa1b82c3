// Acquiring and releasing a page: loading, writing and freeing it.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "model/document/document_page.h"
#include "model/objects/pic_shape.h"
#include "platform/framework/exceptions.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/page_fakes.h"

namespace penmoor {
namespace {

// Sets the document directly and does not call Init, which would leave the page already acquired
// and loaded. Here the first Acquire has to build the tree through the load function.
class PageResidencyTest : public ::testing::Test {
 protected:
  PageResidencyTest() {
    page.document = &doc;
    doc.load = [](CDocumentPage& p) {
      p.root = new CountedObject("root");
      p.root->InsertChild(new CountedObject("stored"), InsertWhere::kFrontmost);
    };
  }

  // A change that leaves a step and marks the page dirty.
  void Edit() {
    // Needs an acquired page, because BeginChange throws when it is not loaded and the root's
    // first child must exist. The bracket is used directly, so a failure would surface in the
    // test.
    page.BeginChange(kChangeEdit);
    page.root->backmost->SetSelected(true);
    page.EndChange();
  }

  FakeApplication app;
  FakePageDocument doc;
  CDocumentPage page;
};

TEST_F(PageResidencyTest, OnlyTheFirstAcquireLoadsAndOnlyTheLastReleaseFrees) {
  const int before = CountedObject::live;
  page.Acquire();
  page.Acquire();
  EXPECT_EQ(doc.loads, 1);
  EXPECT_EQ(page.loaded, 1);
  EXPECT_EQ(ChildOrder(*page.root), "stored");
  EXPECT_EQ(app.waitLevel, 0);

  page.Release();
  // One user is left after the first release, so the tree must stay in memory.
  EXPECT_NE(page.root, nullptr);
  page.Release();
  EXPECT_EQ(page.root, nullptr);
  EXPECT_EQ(page.loaded, 0);
  EXPECT_EQ(doc.stores, 0) << "a clean page is freed without writing";
  EXPECT_EQ(CountedObject::live, before);

  page.Acquire();
  // Freeing the page forgets its objects, so a later acquire has to read them again.
  EXPECT_EQ(doc.loads, 2);
  page.Release();
}

TEST_F(PageResidencyTest, ADirtyPageIsWrittenBeforeItsObjectsAndStepsAreFreed) {
  page.Acquire();
  Edit();
  std::string seen;
  // The function looks at the tree at the moment of writing. An empty result would mean that the
  // objects were freed before they were stored.
  doc.store = [&](CDocumentPage& p) { seen = ChildOrder(*p.root); };
  page.Release();
  EXPECT_EQ(doc.stores, 1);
  EXPECT_EQ(seen, "stored");
  EXPECT_EQ(page.dirty, 0);
  EXPECT_EQ(page.undoList, nullptr);
}

TEST_F(PageResidencyTest, AFailedStoreKeepsThePageLoadedAndDirty) {
  page.Acquire();
  Edit();
  doc.store = [](CDocumentPage&) { throw FileException(FileException::Cause::kDiskFull, "doc"); };
  // Release passes the failure on to its caller and frees nothing, since memory holds the only
  // copy of the edit.
  EXPECT_THROW(page.Release(), FileException);
  EXPECT_EQ(page.loaded, 1);
  EXPECT_EQ(page.dirty, 1);
  ASSERT_NE(page.root, nullptr);
  EXPECT_EQ(ChildOrder(*page.root), "stored");
  EXPECT_NE(page.undoList, nullptr);

  // The next user finds it in memory, and its release writes it after all.
  page.Acquire();
  EXPECT_EQ(doc.loads, 1);
  doc.store = nullptr;
  page.Release();
  // The count includes the failed attempt. This one release frees the page, which shows that the
  // failed one had already given up its reference although it threw.
  EXPECT_EQ(doc.stores, 2);
  EXPECT_EQ(page.root, nullptr);
}

TEST_F(PageResidencyTest, AFailedLoadIsReportedAndLeavesAnEmptyPageThatIsNotLoaded) {
  struct Case {
    std::function<void()> fail;
    PageMessage message;
  };
  // Both kinds of memory failure must lead to the same message; a damaged stream gets the load
  // message.
  const Case cases[] = {
      {[] { throw MemoryException(); }, kMsgNoMemoryForPage},
      {[] { throw std::bad_alloc(); }, kMsgNoMemoryForPage},
      {[] { throw ArchiveException(ArchiveException::Cause::kEndOfFile, "short"); }, kMsgPageLoadFailed},
  };
  for (const Case& c : cases) {
    const int before = CountedObject::live;
    app.shown.clear();
    // The root is set before the failure, so a half-read tree exists that Acquire must throw away.
    doc.load = [&](CDocumentPage& p) {
      p.root = new CountedObject("partial");
      c.fail();
    };
    page.Acquire();
    ASSERT_EQ(app.shown.size(), 1u);
    EXPECT_EQ(app.shown[0].first, c.message);
    EXPECT_EQ(app.shown[0].second, MessageIcon::kNone);
    // A failed load still counts as an acquire, so each caller owes a Release whether or not the
    // page could be read.
    EXPECT_EQ(page.referenceCount, 1);
    // Not loaded: no edit and no save may replace the unread stream.
    EXPECT_EQ(page.loaded, 0);
    ASSERT_NE(page.root, nullptr);
    // The page gets a fresh, childless CPicShape as its root, so code that walks the tree after a
    // failed load still finds one.
    EXPECT_TRUE(page.root->IsKindOf(CPicShape::kClass));
    EXPECT_EQ(page.root->backmost, nullptr);
    EXPECT_THROW(page.BeginChange(kChangeEdit), MemoryException);
    EXPECT_EQ(CountedObject::live, before) << "the partial root is dropped";
    EXPECT_EQ(app.waitLevel, 0);
    page.Release();
    EXPECT_EQ(page.root, nullptr) << "the next acquire tries again";
  }
}

// Init takes the document's next number, 7, for both names and moves it on to 8. The page starts
// dirty because it has never been stored, and loaded because there is no stream to read; its
// creator holds the first reference.
TEST(DocumentPageInit, ANewPageIsNamedAcquiredLoadedAndDirty) {
  FakePageDocument doc;
  doc.nextNumber = 7;
  CDocumentPage page;
  EXPECT_EQ(page.tabWidth, -1);
  EXPECT_EQ(page.serial, 1);
  page.Init(doc);
  EXPECT_STREQ(page.streamName, "Page 7");
  EXPECT_STREQ(page.displayName, "Page 7");
  EXPECT_EQ(doc.nextNumber, 8);
  EXPECT_EQ(page.referenceCount, 1);
  EXPECT_EQ(page.dirty, 1);
  EXPECT_EQ(page.loaded, 1);
  EXPECT_NE(page.root, nullptr);
}

}  // namespace
}  // namespace penmoor
