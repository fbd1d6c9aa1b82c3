// Undo records: replaying object actions, barriers and trimming the lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/document/pic_obj_undo.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/undo_steps.h"

namespace penmoor {
namespace {

// Checks undo and redo on a small tree: root holds x, g and y from back to front, and g holds g1
// and g2, six counted objects with the root. A test opens a step, changes the tree, closes the
// step and replays it through UndoSteps. Objects outside the tree belong to the steps, so the live
// count shows whether a step still holds them.
class UndoTest : public ::testing::Test {
 protected:
  UndoTest() {
    root.InsertChild(x, InsertWhere::kFrontmost);
    root.InsertChild(group, InsertWhere::kFrontmost);
    root.InsertChild(y, InsertWhere::kFrontmost);
    group->InsertChild(new CountedObject("g1", Box(0, 0, 5, 5)), InsertWhere::kFrontmost);
    group->InsertChild(new CountedObject("g2", Box(10, 0, 15, 5)), InsertWhere::kFrontmost);
    // Settles the changes made by building the tree, so the first step reports only its own.
    root.CommitChanges(nullptr);
  }

  CountedObject root{"root"};
  // Once inserted, this object belongs to the tree or to a step; the fixture does not delete it.
  CountedObject* x = new CountedObject("x", Box(-10, 0, -5, 5));
  CountedObject* group = new CountedObject("g");
  CountedObject* y = new CountedObject("y", Box(20, 0, 25, 5));
  // Declared last, so it is destroyed while the root it refers to still exists.
  UndoSteps steps{root};
};

TEST_F(UndoTest, UndoingACreationRemovesTheObjectAndTheRedoStepOwnsIt) {
  steps.Open();
  auto* made = new CountedObject("new", Box(0, 0, 1, 1));
  root.InsertChild(made, InsertWhere::kBehind, y);
  steps.Close();
  LoggingView view;
  ViewLink link;
  link.Init(&view, false);
  // The link makes the view follow the new object, so undoing the creation must tell the view to
  // forget it.
  link.Attach(made);
  ASSERT_EQ(CountedObject::live, 7);

  steps.Undo();
  EXPECT_EQ(ChildOrder(root), "x g y");
  EXPECT_EQ(made->parent, nullptr);
  EXPECT_EQ(view.forgotten, std::vector<CPicObj*>{made});
  EXPECT_EQ(CountedObject::live, 7);  // kept alive by the redo step

  steps.Redo();
  EXPECT_EQ(ChildOrder(root), "x g new y");
  steps.Undo();
  CountedObject::released = 0;
  // The redo step is the sole owner after the undo, so dropping it frees the object: 7 live become
  // 6.
  TrimUndoList(steps.redoList, 0);
  EXPECT_EQ(CountedObject::live, 6);
  EXPECT_EQ(CountedObject::released, 1);
}

TEST_F(UndoTest, UndoingADeletionRestoresTheSubtreeInPlace) {
  steps.Open();
  group->Delete();
  const ChangedAreas deleted = steps.Close();
  EXPECT_EQ(ChildOrder(root), "x y");
  // The union of g1 and g2, from 0 to 5 and from 10 to 15 across; the group was given no box of
  // its own.
  EXPECT_EQ(deleted.oldArea, Box(0, 0, 15, 5));
  EXPECT_EQ(CountedObject::live, 6);  // held by the step

  steps.Undo();
  EXPECT_EQ(ChildOrder(root), "x g y");
  EXPECT_EQ(ChildOrder(*group), "g1 g2");
  EXPECT_EQ(x->front, group);
  EXPECT_EQ(y->back, group);

  steps.Redo();
  EXPECT_EQ(ChildOrder(root), "x y");
  // Frees g, g1 and g2 together, which leaves root, x and y.
  TrimUndoList(steps.undoList, 0);  // the deletion's step frees the subtree
  EXPECT_EQ(CountedObject::live, 3);
}

TEST_F(UndoTest, UndoAndRedoOfFlagsRestoreEachOther) {
  steps.Open();
  x->SetSelected(true);
  // The second argument adds the background flag to the lock, as the redo check shows.
  y->SetLocked(true, true);
  steps.Close();
  steps.Undo();
  EXPECT_EQ(x->flags & kObjSavedFlags, 0);
  EXPECT_EQ(y->flags & kObjSavedFlags, 0);
  steps.Redo();
  EXPECT_EQ(x->flags & kObjSavedFlags, kObjSelected);
  EXPECT_EQ(y->flags & kObjSavedFlags, kObjLocked | kObjBackground);
}

TEST_F(UndoTest, MovingAnObjectBetweenGroupsUndoes) {
  steps.Open();
  // Unlink takes x out without freeing it. The step then holds a removal and an insertion, and
  // undo must reverse the insertion first so that x has left the group before it returns to root.
  x->Unlink();
  group->InsertChild(x, InsertWhere::kBackmost);
  steps.Close();
  EXPECT_EQ(ChildOrder(*group), "x g1 g2");
  steps.Undo();
  EXPECT_EQ(ChildOrder(root), "x g y");
  EXPECT_EQ(ChildOrder(*group), "g1 g2");
  steps.Redo();
  EXPECT_EQ(ChildOrder(root), "g y");
  EXPECT_EQ(ChildOrder(*group), "x g1 g2");
}

TEST_F(UndoTest, ReplayingABarrierMakesTheNewStepABarrier) {
  for (int32_t barrier : {0, 1}) {
    steps.Open();
    x->SetSelected(barrier == 1);
    g_openRecord->barrier = barrier;
    steps.Close();
    steps.Undo();
    // The mark must survive the trip between the lists, because TrimUndoList may cut at it there
    // too.
    EXPECT_EQ(steps.redoList->barrier, barrier);
  }
}

// An action that logs its destruction, to see the order of trimming.
class LoggedAction : public CUndoAction {
 public:
  LoggedAction(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  ~LoggedAction() override { log_.push_back(name_); }
  void Undo() override {}

 private:
  // A reference, so the log must outlive every action; the trimming test empties its list before
  // the log goes away.
  std::vector<std::string>& log_;
  std::string name_;
};

// A list newest first, one logged action a record; 'B' marks a barrier.
UndoRecord* MakeList(const std::string& kinds, std::vector<std::string>& log) {
  UndoRecord* head = nullptr;
  // Runs from the last character to the first, so kinds[0] ends up at the head and each action is
  // named by its distance from the newest. An empty string gives a null list.
  for (std::size_t i = kinds.size(); i-- > 0;) {
    auto* record = new UndoRecord();
    record->barrier = kinds[i] == 'B' ? 1 : 0;
    record->AddAction(new LoggedAction(log, std::to_string(i)));
    record->next = head;
    head = record;
  }
  return head;
}

int Length(const UndoRecord* head) {
  int n = 0;
  for (; head != nullptr; head = head->next) ++n;
  return n;
}

TEST(TrimUndoListTest, KeepsTheFirstRecordsOrCutsAtTheFirstBarrier) {
  struct Case {
    const char* kinds;
    int32_t n;
    int kept;
    std::vector<std::string> deleted;  // oldest first
  };
  // A count up to kUnlimitedUndoLevels keeps that many of the newest records and ignores barriers.
  // The larger 32000 cuts at the first barrier and drops it too: "--B--" keeps 0 and 1 and deletes
  // 4, 3, 2.
  const Case cases[] = {
      {"-B", 32000, 1, {"1"}},
      {"--B--", 32000, 2, {"4", "3", "2"}},
      {"---", 32000, 3, {}},
      {"--B", kUnlimitedUndoLevels, 3, {}},  // at the limit a count still
      {"----", 2, 2, {"3", "2"}},
      {"--", 0, 0, {"1", "0"}},
      {"", 5, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kinds) + " n=" + std::to_string(c.n));
    std::vector<std::string> log;
    UndoRecord* head = MakeList(c.kinds, log);
    TrimUndoList(head, c.n);
    EXPECT_EQ(Length(head), c.kept);
    EXPECT_EQ(log, c.deleted);
    // Frees the records that were kept. Their actions write to the log as well, so this comes
    // after the log is compared.
    TrimUndoList(head, 0);
  }
}

TEST(UndoRecordTest, ReplayUndoesTheNewestActionFirst) {
  std::vector<std::string> log;
  struct Ordered : CUndoAction {
    Ordered(std::vector<std::string>& l, const char* n) : log(l), name(n) {}
    void Undo() override { log.push_back(name); }
    std::vector<std::string>& log;
    const char* name;
  };
  UndoRecord record;
  record.AddAction(new Ordered(log, "older"));
  record.AddAction(new Ordered(log, "newer"));
  record.Replay();
  EXPECT_EQ(log, (std::vector<std::string>{"newer", "older"}));
  // The record is a local but its actions came from new, so they are freed here and the list is
  // left empty.
  record.DeleteActions();
  EXPECT_EQ(record.firstAction, nullptr);
}

}  // namespace
}  // namespace penmoor
