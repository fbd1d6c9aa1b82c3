// Linking objects into and out of the tree, and deleting them.
#include <gtest/gtest.h>

#include "tests/support/geometry_notation.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/undo_steps.h"

namespace penmoor {
namespace {

// A root holding "a b" (a behind b).
class TreeTest : public ::testing::Test {
 protected:
  // Inserting hands a and b to root, which destroys them with itself. The commit clears the
  // insertion marks, so later areas come from the tests' own edits.
  TreeTest() {
    a = new CountedObject("a", Box(0, 0, 10, 10));
    b = new CountedObject("b", Box(20, 0, 30, 10));
    root.InsertChild(a, InsertWhere::kFrontmost);
    root.InsertChild(b, InsertWhere::kFrontmost);
    root.CommitChanges(nullptr);
  }

  CountedObject root{"root"};
  CountedObject* a;
  CountedObject* b;
};

TEST_F(TreeTest, InsertChildAtEachPlaceAndUndoIt) {
  struct Case {
    InsertWhere where;
    const char* reference;
    const char* order;
  };
  // Orders read from back to front. The first two places need no reference; the other four are
  // relative to a or b, so x lands at either end or between them.
  const Case cases[] = {
      {InsertWhere::kFrontmost, nullptr, "a b x"}, {InsertWhere::kBackmost, nullptr, "x a b"},
      {InsertWhere::kInFrontOf, "a", "a x b"},     {InsertWhere::kBehind, "a", "x a b"},
      {InsertWhere::kInFrontOf, "b", "a b x"},     {InsertWhere::kBehind, "b", "a x b"},
  };
  // Each case ends undone, so the next one starts from "a b" again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    UndoSteps steps(root);
    steps.Open();
    CPicObj* reference = c.reference == nullptr ? nullptr : c.reference[0] == 'a' ? a : b;
    root.InsertChild(new CountedObject("x"), c.where, reference);
    steps.Close();
    EXPECT_EQ(ChildOrder(root), c.order);
    steps.Undo();
    EXPECT_EQ(ChildOrder(root), "a b");
    steps.Redo();
    EXPECT_EQ(ChildOrder(root), c.order);
    steps.Undo();  // the redo list frees x
  }
  // Root, a and b remain; an x leaked by one of the cases would raise the count.
  EXPECT_EQ(CountedObject::live, 3);
}

TEST_F(TreeTest, UnlinkRelinksTheNeighboursAndUndoPutsItBack) {
  auto* c = new CountedObject("c");
  root.InsertChild(c, InsertWhere::kFrontmost);
  // The three children cover a backmost, a middle and a frontmost one, so each combination of
  // missing and present neighbours is relinked.
  for (CPicObj* leaving : {static_cast<CPicObj*>(a), static_cast<CPicObj*>(b), static_cast<CPicObj*>(c)}) {
    UndoSteps steps(root);
    steps.Open();
    leaving->Unlink();
    steps.Close();
    EXPECT_EQ(leaving->parent, nullptr);
    EXPECT_EQ(leaving->front, nullptr);
    EXPECT_EQ(leaving->back, nullptr);
    // Two names and the space between them make three characters, as in "b c".
    EXPECT_EQ(ChildOrder(root).size(), 3u) << ChildOrder(root);  // two names left
    steps.Undo();
    EXPECT_EQ(ChildOrder(root), "a b c");
  }
  CPicObj orphan;
  orphan.Unlink();  // no parent: nothing happens
  EXPECT_EQ(orphan.parent, nullptr);
}

TEST_F(TreeTest, UnlinkRepaintsWhereTheSubtreeWas) {
  LoggingView view;
  ViewLink link;
  link.Init(&view, true);
  link.Attach(b);
  UndoSteps steps(root);
  steps.Open();
  b->Unlink();
  // The repaint comes from Unlink itself, before Close, because a commit starting at root no
  // longer reaches b. The object has not moved, so its new and old boxes are the same and appear
  // twice.
  EXPECT_EQ(view.repainted, (std::vector<Rect>{Box(20, 0, 30, 10), Box(20, 0, 30, 10)}));
  // The parent takes over the area of the subtree that left, which is how Close can still report
  // it.
  EXPECT_EQ(root.oldArea, Box(20, 0, 30, 10));
  const ChangedAreas areas = steps.Close();
  EXPECT_EQ(areas.oldArea, Box(20, 0, 30, 10));
  steps.Undo();
}

TEST_F(TreeTest, DeletingAGroupOutsideAStepFreesItAndItsChildrenAtOnce) {
  auto* group = new CountedObject("g");
  root.InsertChild(group, InsertWhere::kInFrontOf, a);
  group->InsertChild(new CountedObject("g1"), InsertWhere::kFrontmost);
  group->InsertChild(new CountedObject("g2"), InsertWhere::kFrontmost);
  ASSERT_EQ(CountedObject::live, 6);
  // The counter is static and carries over from earlier tests, so it is reset before counting the
  // group and its two children.
  CountedObject::released = 0;
  // With no step open there is no undo record to keep the group for, so all three objects are
  // freed during the call.
  group->Delete();
  EXPECT_EQ(CountedObject::live, 3);
  EXPECT_EQ(CountedObject::released, 3);
  EXPECT_EQ(ChildOrder(root), "a b");
}

TEST_F(TreeTest, DeletingTellsTheViewsToForgetTheObject) {
  LoggingView view;
  ViewLink link;
  // The link asks for no repainting, yet its view is still told to forget the object.
  link.Init(&view, false);
  link.Attach(a);
  a->Delete();
  EXPECT_EQ(view.forgotten, std::vector<CPicObj*>{a});
  EXPECT_EQ(link.object, nullptr);  // the destructor detached it
}

TEST_F(TreeTest, DestroyingARootDestroysTheTree) {
  auto* top = new CountedObject("top");
  auto* inner = new CountedObject("inner");
  top->InsertChild(inner, InsertWhere::kFrontmost);
  inner->InsertChild(new CountedObject("leaf"), InsertWhere::kFrontmost);
  ASSERT_EQ(CountedObject::live, 6);
  delete top;
  // Destruction runs down through inner to leaf, leaving the fixture's three objects.
  EXPECT_EQ(CountedObject::live, 3);
  // The destructor has to take b out of root's list, or root would later destroy it a second time.
  delete b;  // leaves its parent's list without undo
  EXPECT_EQ(ChildOrder(root), "a");
}

}  // namespace
}  // namespace penmoor
