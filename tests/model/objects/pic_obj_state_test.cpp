// Flags and their undo records, change marks and committing a step.
#include <gtest/gtest.h>

#include "model/document/pic_obj_undo.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/undo_steps.h"

namespace penmoor {
namespace {

// Flag changes are followed from the call that makes them, through the undo action they add to the
// open record, to the commit that clears the marks and reports the old and new areas. The fixture
// commits once after linking its shape, so tests start without marks. Closing a step commits again
// and returns the areas. Outside a step the flags still change, but no action is recorded.
int ActionCount(const UndoRecord& record) {
  int n = 0;
  for (const CUndoAction* a = record.firstAction; a != nullptr; a = a->next) ++n;
  return n;
}

class StateTest : public ::testing::Test {
 protected:
  StateTest() {
    root.InsertChild(shape, InsertWhere::kFrontmost);
    root.CommitChanges(nullptr);
  }

  CountedObject root{"root"};
  CountedObject* shape = new CountedObject("s", Box(0, 0, 100, 50));
  // Declared after root because it is built on it, and therefore destroyed first, while the tree
  // still exists.
  UndoSteps steps{root};
};

TEST_F(StateTest, SelectingALockedObjectRecordsNothing) {
  shape->SetLocked(true, false);
  // Clears the marks made by locking, so the flag checks below concern the refused selection
  // alone.
  root.CommitChanges(nullptr);
  steps.Open();
  shape->SetSelected(true);
  EXPECT_EQ(g_openRecord->firstAction, nullptr);
  EXPECT_EQ(shape->flags & kObjSelected, 0);
  EXPECT_EQ(shape->flags & kObjBoundsChanged, 0);
  steps.Close();
}

TEST_F(StateTest, TwoFlagChangesInOneStepRecordOneAction) {
  steps.Open();
  shape->SetSelected(true);
  shape->SetFloating(true);
  ASSERT_EQ(ActionCount(*g_openRecord), 1);
  const auto* action = static_cast<const CPicObjUndo*>(g_openRecord->firstAction);
  EXPECT_EQ(action->flags, 0);  // the state before the first change
  steps.Close();
  // This flag keeps a second change in the same step from adding another action. Close must clear
  // it, or the next step would record nothing.
  EXPECT_EQ(shape->flags & kObjRecorded, 0);

  steps.Open();
  shape->SetSelected(false);  // a new step records again
  EXPECT_EQ(ActionCount(*g_openRecord), 1);
  steps.Close();
  // The first undo brings back selected and floating together, the second the state with neither.
  steps.Undo();
  steps.Undo();
  EXPECT_EQ(shape->flags & kObjSavedFlags, 0);
}

TEST_F(StateTest, LockingClearsTheSelectionAndSetsBackground) {
  shape->SetSelected(true);
  shape->SetLocked(true, true);
  EXPECT_EQ(shape->flags & kObjSavedFlags, kObjLocked | kObjBackground);
  // The two arguments are independent: the lock goes while the background flag stays.
  shape->SetLocked(false, true);
  EXPECT_EQ(shape->flags & kObjSavedFlags, kObjBackground);
}

TEST_F(StateTest, MarkChangedKeepsTheFirstOldAreaAndMarksTheAncestors) {
  auto* group = new CountedObject("g");
  root.InsertChild(group, InsertWhere::kFrontmost);
  auto* leaf = new CountedObject("leaf", Box(5, 5, 6, 6));
  group->InsertChild(leaf, InsertWhere::kFrontmost);
  root.CommitChanges(nullptr);  // the insertions' marks

  leaf->MarkChanged(MarkKind::kAboutToChange);
  leaf->own = Box(50, 50, 60, 60);
  // The second mark must not replace the saved area with (50, 50, 60, 60), or the place where the
  // leaf was last painted would be missing from the old area.
  leaf->MarkChanged(MarkKind::kAboutToChange);
  EXPECT_EQ(leaf->oldArea, Box(5, 5, 6, 6));
  EXPECT_NE(group->flags & kObjDescendantChanged, 0);
  EXPECT_NE(root.flags & kObjDescendantChanged, 0);
  EXPECT_EQ(shape->flags & kObjDescendantChanged, 0);

  ChangedAreas areas = ChangedAreas::Empty();
  root.CommitChanges(&areas);
  EXPECT_EQ(areas.oldArea, Box(5, 5, 6, 6));
  EXPECT_EQ(areas.newArea, Box(50, 50, 60, 60));
  EXPECT_EQ(root.flags & (kObjDescendantChanged | kObjBoundsChanged), 0);
  EXPECT_EQ(leaf->flags & (kObjDescendantChanged | kObjBoundsChanged), 0);
}

TEST_F(StateTest, CommitRepaintsOnlyTheViewsThatAskedForIt) {
  LoggingView repainting, quiet;
  ViewLink first, second;
  first.Init(&repainting, true);
  second.Init(&quiet, false);
  first.Attach(shape);
  second.Attach(shape);

  steps.Open();
  shape->SetSelected(true);
  // The box changes only after SetSelected has saved the old one. In the other order both areas
  // would be the new box.
  shape->own = Box(200, 0, 300, 50);
  const ChangedAreas areas = steps.Close();
  EXPECT_EQ(areas.oldArea, Box(0, 0, 100, 50));
  EXPECT_EQ(areas.newArea, Box(200, 0, 300, 50));
  EXPECT_EQ(repainting.repainted, (std::vector<Rect>{Box(200, 0, 300, 50), Box(0, 0, 100, 50)}));
  EXPECT_TRUE(quiet.repainted.empty());
}

TEST_F(StateTest, NothingIsRecordedWithoutAnOpenStep) {
  // Were the recorded flag set here, the next real step would take the shape as already recorded.
  shape->RecordUndo(UndoMode::kBeforeChange);
  EXPECT_EQ(shape->flags & kObjRecorded, 0);
  EXPECT_EQ(root.flags & kObjDescendantChanged, 0);
}

}  // namespace
}  // namespace penmoor
