// The change bracket: nesting, aborts, trimming, joining and undo.
#include <gtest/gtest.h>

#include <exception>
#include <utility>
#include <vector>

#include "model/document/document_page.h"
#include "model/document/open_step.h"
#include "platform/framework/exceptions.h"
#include "tests/support/failing_action.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/page_fakes.h"

namespace penmoor {
namespace {

// Starts each test from a settled page with three objects: the pending changes of the set-up are
// committed without a view and the dirty mark that Init leaves is cleared. A view is linked to x,
// so that commits have somewhere to repaint.
class PageChangeTest : public ::testing::Test {
 protected:
  PageChangeTest() {
    page.Init(doc);
    page.root->InsertChild(x, InsertWhere::kFrontmost);
    page.root->InsertChild(y, InsertWhere::kFrontmost);
    page.root->InsertChild(z, InsertWhere::kFrontmost);
    page.root->CommitChanges(nullptr);
    page.dirty = 0;
    link.Init(&view, true);
    link.Attach(x);
  }
  // The destructor's body runs before any member is destroyed, so the link lets go of x while the
  // page and its objects still exist.
  ~PageChangeTest() override { link.Detach(); }

  // One whole change, as a command would make it.
  template <class Edit>
  void Change(ChangeType type, Edit edit) {
    // An exception from the edit does not reach the test: the change is aborted and the failure
    // lands in app.shown.
    RunChange(page, type, edit);
  }
  static int Steps(const UndoRecord* list) { return StepCount(list); }
  // The order is x, y, z, so {true, false, false} means that only x is selected.
  std::vector<bool> Selected() const {
    return {(x->flags & kObjSelected) != 0, (y->flags & kObjSelected) != 0,
            (z->flags & kObjSelected) != 0};
  }

  // Members are destroyed in reverse order, so the application and the document declared here
  // outlive the page that uses them. The three objects are plain pointers because the page's tree
  // owns them.
  FakeApplication app;
  FakePageDocument doc;
  CDocumentPage page;
  CountedObject* x = new CountedObject("x", Box(0, 0, 10, 10));
  CountedObject* y = new CountedObject("y", Box(20, 0, 30, 10));
  CountedObject* z = new CountedObject("z", Box(40, 0, 50, 10));
  LoggingView view;
  ViewLink link;
};

using Sel = std::vector<bool>;

TEST_F(PageChangeTest, ThreeNestedChangesMakeOneStepThatUndoAndRedoRestore) {
  // Only the outermost EndChange commits. The two inner ones just lower the nesting, so all three
  // edits end up in one step, with one repaint pass and one timer start.
  page.BeginChange(kChangeEdit);
  x->SetSelected(true);
  page.BeginChange(kChangeEdit);
  y->SetSelected(true);
  page.BeginChange(kChangeEdit);
  y->Unlink();
  page.EndChange();
  page.EndChange();
  EXPECT_TRUE(view.repainted.empty()) << "inner ends must not repaint";
  EXPECT_EQ(doc.timerStarts, 0);
  page.EndChange();

  EXPECT_EQ(Steps(page.undoList), 1);
  // The view is linked to x, so only x's box is repainted, twice; the removal of y leaves nothing
  // in this log.
  EXPECT_EQ(view.repainted, (std::vector<Rect>{Box(0, 0, 10, 10), Box(0, 0, 10, 10)}));
  EXPECT_EQ(doc.modified, 1);
  EXPECT_EQ(doc.timerStarts, 1);
  EXPECT_EQ(page.dirty, 1);
  EXPECT_EQ(page.changeCount, 1);
  EXPECT_EQ(app.waitLevel, 0);
  // Closing the outermost change also clears the global record and page, so an edit made
  // afterwards cannot be recorded into a finished step.
  EXPECT_EQ(g_openRecord, nullptr);
  EXPECT_EQ(g_openPage, nullptr);
  EXPECT_EQ(ChildOrder(*page.root), "x z");

  page.Undo();
  EXPECT_EQ(ChildOrder(*page.root), "x y z");
  EXPECT_EQ(Selected(), (Sel{false, false, false}));
  EXPECT_EQ(Steps(page.undoList), 0);
  EXPECT_EQ(Steps(page.redoList), 1);

  page.Redo();
  EXPECT_EQ(ChildOrder(*page.root), "x z");
  EXPECT_TRUE((x->flags & kObjSelected) != 0);
  EXPECT_EQ(Steps(page.undoList), 1);
  EXPECT_EQ(Steps(page.redoList), 0);
  page.Undo();  // y back in the tree, so the fixture frees it
  EXPECT_EQ(app.waitLevel, 0);
}

TEST_F(PageChangeTest, AFailureTwoLevelsDeepRestoresThePageAndIsReportedOnce) {
  // This finished step must survive the failure below. The dirty mark it sets is cleared, so that
  // a mark set by the aborted change would show.
  Change(kChangeEdit, [&] { x->SetSelected(true); });
  const int modifiedBefore = doc.modified;
  page.dirty = 0;

  // Each level edits before it opens the next, so the abort has to take back work from all three:
  // the selection of y and removal of z, the lock on x, and the removal of y.
  Change(kChangeEdit, [&] {
    y->SetSelected(true);
    z->Unlink();
    Change(kChangeEdit, [&] {
      x->SetLocked(true, false);
      Change(kChangeEdit, [&] {
        y->Unlink();
        throw MemoryException();
      });
    });
  });

  EXPECT_EQ(ChildOrder(*page.root), "x y z");
  EXPECT_EQ(Selected(), (Sel{true, false, false}));
  EXPECT_EQ(x->flags & kObjLocked, 0);
  using Shown = std::vector<std::pair<PageMessage, MessageIcon>>;
  // The exception passes through three nested changes, yet exactly one message may appear.
  EXPECT_EQ(app.shown, (Shown{{kMsgNoMemoryForOperation, MessageIcon::kExclamation}}));
  EXPECT_EQ(Steps(page.undoList), 1) << "the partial step is gone, the older one kept";
  EXPECT_EQ(page.changeNesting, 0);
  EXPECT_EQ(page.dirty, 0);
  EXPECT_EQ(doc.modified, modifiedBefore);
  EXPECT_EQ(app.waitLevel, 0);
  EXPECT_EQ(g_openRecord, nullptr);

  page.Undo();
  EXPECT_EQ(Selected(), (Sel{false, false, false}));
}

TEST_F(PageChangeTest, OtherFailuresAreReportedAsUnknown) {
  // A failure that is not about memory gets the general message instead of the out-of-memory one.
  Change(kChangeEdit, [&] { throw FileException(FileException::Cause::kGeneric, "f"); });
  ASSERT_EQ(app.shown.size(), 1u);
  EXPECT_EQ(app.shown[0].first, kMsgOperationFailed);
}

TEST_F(PageChangeTest, BeginningOnAPageNotLoadedThrowsAndOpensNothing) {
  page.loaded = 0;
  // The check comes before anything is opened, so a caller that gets this exception owes no
  // EndChange, and the wait cursor level stays balanced.
  EXPECT_THROW(page.BeginChange(kChangeEdit), MemoryException);
  EXPECT_EQ(page.changeNesting, 0);
  EXPECT_EQ(g_openPage, nullptr);
  EXPECT_EQ(app.waitLevel, 0);
  page.loaded = 1;
}

// The list may hold undoLevels older steps plus the newest one: with 2 levels, 5 edits leave 3
// steps. With 20 levels, 3 edits stay below the limit and all are kept.
TEST_F(PageChangeTest, OrdinaryEditsTrimTheUndoListToUndoLevels) {
  struct Case {
    int32_t levels;
    int edits;
    int steps;
  };
  for (const Case c : {Case{20, 25, 21}, Case{2, 5, 3}, Case{20, 3, 3}}) {
    // Empties the list between cases. Otherwise the third case would start with the three steps of
    // the second and end with six.
    page.TrimUndo(0);
    app.undoLevels = c.levels;
    for (int i = 0; i < c.edits; ++i) Change(kChangeEdit, [&] { x->SetSelected(i % 2 == 0); });
    EXPECT_EQ(Steps(page.undoList), c.steps) << c.levels << " levels, " << c.edits << " edits";
  }
}

TEST_F(PageChangeTest, AnOrdinaryEditEmptiesTheRedoList) {
  Change(kChangeEdit, [&] { x->SetSelected(true); });
  page.Undo();
  ASSERT_EQ(Steps(page.redoList), 1);
  // The undone step was recorded against a state that this edit replaces, so it could no longer be
  // redone correctly and is dropped.
  Change(kChangeEdit, [&] { y->SetSelected(true); });
  EXPECT_EQ(Steps(page.redoList), 0);
}

TEST_F(PageChangeTest, TypingJoinsTheNewestTypingStepUntilSomethingIsUndone) {
  Change(kChangeTyping, [&] { x->SetSelected(true); });
  // The newest step is typing too and nothing has been undone, so this change is added to that
  // step instead of making its own.
  Change(kChangeTyping, [&] { y->SetSelected(true); });
  EXPECT_EQ(Steps(page.undoList), 1);

  page.Undo();
  EXPECT_EQ(Selected(), (Sel{false, false, false})) << "one undo removes both letters";
}

TEST_F(PageChangeTest, JoiningNeedsTheSameTypeAndNothingUndone) {
  Change(kChangeTyping, [&] { x->SetSelected(true); });
  // The type differs from the typing before it, so a second step begins; the nudge on the next
  // line has the same type and joins it.
  Change(kChangeNudging, [&] { z->SetSelected(true); });
  Change(kChangeNudging, [&] { z->SetLocked(true, false); });
  EXPECT_EQ(Steps(page.undoList), 2);
  page.Undo();  // the newest step is typing again, but the redo list is full
  Change(kChangeTyping, [&] { y->SetSelected(true); });
  EXPECT_EQ(Steps(page.undoList), 2);
  // Had the last typing joined the first despite the full redo list, this undo would have
  // deselected x as well as y.
  page.Undo();
  EXPECT_EQ(Selected(), (Sel{true, false, false}));
}

TEST_F(PageChangeTest, AnAbortedJoinedChangeKeepsTheFinishedTyping) {
  Change(kChangeTyping, [&] { x->SetSelected(true); });
  // This change writes into the step that already holds the selection of x. The abort must take
  // back only what was added since it began, y and the lock, and leave the older part of the step
  // in place.
  Change(kChangeTyping, [&] {
    y->SetSelected(true);
    x->SetLocked(true, false);
    throw MemoryException();
  });

  EXPECT_EQ(Selected(), (Sel{true, false, false}));
  EXPECT_EQ(x->flags & kObjLocked, 0);
  ASSERT_EQ(Steps(page.undoList), 1);
  // The step left by the abort must still accept joins, and the single undo below must then clear
  // both x and z.
  Change(kChangeTyping, [&] { z->SetSelected(true); });
  EXPECT_EQ(Steps(page.undoList), 1);
  page.Undo();
  EXPECT_EQ(Selected(), (Sel{false, false, false}));
  EXPECT_EQ(page.undoList, nullptr);
}

TEST_F(PageChangeTest, AFailedUndoKeepsItsStepSoOlderStepsStillFit) {
  Change(kChangeEdit, [&] { x->SetSelected(true); });
  Change(kChangeEdit, [&] {
    // Undo replays a step backwards, so y is already deselected when this action fails. The abort
    // therefore has a half-done undo to reverse. The second undo of the same step goes through.
    g_openRecord->AddAction(new FailingAction(1));
    y->SetSelected(true);  // replayed before the failing action
  });

  page.Undo();
  EXPECT_EQ(Selected(), (Sel{true, true, false})) << "the abort restores the failed undo";
  // The step stays on the undo list and nothing goes to the redo list. If it were lost, the older
  // step would be undone against a page it was not recorded on.
  EXPECT_EQ(Steps(page.undoList), 2);
  EXPECT_EQ(Steps(page.redoList), 0);
  EXPECT_EQ(app.shown.size(), 1u);

  page.Undo();
  EXPECT_EQ(Selected(), (Sel{true, false, false}));
  page.Undo();
  EXPECT_EQ(Selected(), (Sel{false, false, false}));
  page.Redo();
  page.Redo();
  EXPECT_EQ(Selected(), (Sel{true, true, false}));
  EXPECT_EQ(app.waitLevel, 0);
}

TEST_F(PageChangeTest, UnrecordedChangesMakeNoStepButStillCommit) {
  // An unrecorded change cannot be undone, but it must still repaint the view and mark the page
  // for saving.
  Change(kChangeUnrecorded, [&] { x->SetSelected(true); });
  EXPECT_EQ(page.undoList, nullptr);
  EXPECT_FALSE(view.repainted.empty());
  EXPECT_EQ(page.dirty, 1);
}

// An object in the read chain has no parent yet, so freeing the tree would not reach it. The abort
// has to empty the chain itself, and the live count shows whether it did.
TEST_F(PageChangeTest, ObjectsReadDuringAnAbortedChangeAreDestroyed) {
  const int before = CountedObject::live;
  Change(kChangeEdit, [&] {
    (new CountedObject("read"))->JoinReadChain();
    throw MemoryException();
  });
  EXPECT_EQ(CountedObject::live, before);
  EXPECT_TRUE(CPicObj::ReadChainEmpty());
}

// Undoing the insertion only takes the group out of the tree. The abort must also destroy it
// together with its child, or the live count would stay two higher.
TEST_F(PageChangeTest, ObjectsCreatedInAnAbortedChangeAreDestroyed) {
  const int before = CountedObject::live;
  Change(kChangeEdit, [&] {
    auto* group = new CountedObject("group");
    group->InsertChild(new CountedObject("inner"), InsertWhere::kFrontmost);
    page.root->InsertChild(group, InsertWhere::kFrontmost);
    throw MemoryException();
  });
  EXPECT_EQ(CountedObject::live, before);
  EXPECT_EQ(ChildOrder(*page.root), "x y z");
  EXPECT_EQ(Steps(page.undoList), 0);
}

}  // namespace
}  // namespace penmoor
