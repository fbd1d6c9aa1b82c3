// The base behaviour of the virtual operations, view links, the
// read-objects chain and the run-time class.
#include <gtest/gtest.h>

#include "model/objects/view_link.h"
#include "platform/framework/class_registry.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/object_fixtures.h"

namespace penmoor {
namespace {

// The base operations run on a small tree of counted objects: classifying, drawing, hit testing
// and bounds combine what the children report, while the view links and the read-objects chain are
// checked for how they let go of objects. Add puts each new child in front of the earlier ones, so
// the order of calls is the back-to-front order that drawing and hit testing depend on. The
// fixture's root is itself a counted object, so live counts include it.
class OperationsTest : public ::testing::Test {
 protected:
  CountedObject* Add(CountedObject& parent, const char* name, Rect box) {
    auto* child = new CountedObject(name, box);
    parent.InsertChild(child, InsertWhere::kFrontmost);
    return child;
  }

  CountedObject root{"root"};
};

TEST_F(OperationsTest, ClassifyAgainstCombinesTheChildren) {
  Path region;
  ParsePath("0,0 100,0 100,100 0,100", region);
  const Rect inside = Box(10, 10, 20, 20), outside = Box(200, 200, 210, 210),
             across = Box(90, 10, 110, 20), none = CountedObject::EmptyBox();
  struct Case {
    std::vector<Rect> children;
    int16_t expected;
  };
  // Children that agree give their common answer and differing ones give kCrossing. A child with
  // an empty box has no say, and a group without children stays kNotClassified. The box named
  // across spans x 90 to 110 and so straddles the region's edge at 100.
  const Case cases[] = {
      {{inside, outside}, kCrossing}, {{inside, inside}, kInside},   {{outside}, kOutside},
      {{inside, none}, kInside},      {{across, inside}, kCrossing}, {{}, kNotClassified},
  };
  for (const Case& c : cases) {
    CountedObject group("g");
    for (const Rect& box : c.children) Add(group, "c", box);
    EXPECT_EQ(group.ClassifyAgainst(region), c.expected) << c.children.size() << " children";
  }
}

TEST_F(OperationsTest, DrawSkipsBackgroundChildrenAndFramesTheSelection) {
  CountedObject* back = Add(root, "back", Box(0, 0, 1, 1));
  CountedObject* mid = Add(root, "mid", Box(0, 0, 5, 5));
  CountedObject* top = Add(root, "top", Box(0, 0, 9, 9));
  // Sets the background flag without locking, which is enough for Draw to pass the object over.
  back->SetLocked(false, true);
  mid->SetSelected(true);
  top->SetSelected(true);
  // A floating object is drawn but gets no selection frame, so mid's box is the only one expected
  // below.
  top->SetFloating(true);
  LoggingRenderer renderer;
  renderer.selectionGroup = &root;
  root.Draw(renderer);
  EXPECT_EQ(renderer.drawn, (std::vector<std::string>{"root", "mid", "top"}));
  EXPECT_EQ(renderer.frames, std::vector<Rect>{Box(0, 0, 5, 5)});

  renderer.selectionGroup = mid;  // frames only for children of that group
  renderer.frames.clear();
  root.Draw(renderer);
  EXPECT_TRUE(renderer.frames.empty());
}

TEST_F(OperationsTest, DrawStopsWhenThePrintJobIsAborted) {
  Add(root, "a", Box(0, 0, 1, 1));
  LoggingRenderer renderer;
  renderer.aborted = true;  // only counts while printing
  root.Draw(renderer);
  EXPECT_EQ(renderer.drawn.size(), 2u);
  renderer.printing = true;
  renderer.drawn.clear();
  root.Draw(renderer);
  // The root draws itself before the abort takes effect, so its name is logged and the child's is
  // not.
  EXPECT_EQ(renderer.drawn, std::vector<std::string>{"root"});
}

TEST_F(OperationsTest, HitTestRunsFrontToBack) {
  Add(root, "back", Box(0, 0, 10, 10));
  CountedObject* front = Add(root, "front", Box(5, 5, 15, 15));
  ObjectHitQuery query;
  query.point = {7, 7};
  EXPECT_TRUE(root.HitTest(query));
  EXPECT_EQ(query.hit, front);
  // The first query still names front, so a fresh one is needed for the null check after the miss.
  query = {};
  query.point = {50, 50};
  EXPECT_FALSE(root.HitTest(query));
  EXPECT_EQ(query.hit, nullptr);
}

TEST_F(OperationsTest, BoundsTransformAndMatrixOfTheBase) {
  Add(root, "a", Box(0, 0, 10, 10));
  Add(root, "b", Box(-5, 20, 0, 30));
  // The incoming box takes part in the union: the left edge -5 comes from b, the top 0 from a, and
  // the right and bottom 101 from this box.
  Rect bounds = Box(100, 100, 101, 101);  // the children's bounds are unioned in
  root.GetBounds(bounds, true);
  EXPECT_EQ(bounds, Box(-5, 0, 101, 101));
  // Starting from zeros shows that GetMatrix writes the identity even though it returns false.
  Matrix m{};
  EXPECT_FALSE(root.GetMatrix(m));
  Matrix identity;
  Matrix::SetIdentity(identity);
  EXPECT_EQ(m, identity);
}

TEST_F(OperationsTest, ViewLinksAttachDetachAndDieWithEitherSide) {
  LoggingView view;
  auto* object = Add(root, "a", Box(0, 0, 1, 1));
  ViewLink first, second;
  first.Init(&view, true);
  second.Init(&view, false);
  first.Attach(object);
  second.Attach(object);
  // Attach puts a link at the head of the object's list, so the latest one comes first.
  EXPECT_EQ(object->firstLink, &second);
  EXPECT_EQ(second.next, &first);

  first.Attach(&root);  // moves: detaches from the old object first
  EXPECT_EQ(object->firstLink, &second);
  EXPECT_EQ(second.next, nullptr);
  EXPECT_EQ(root.firstLink, &first);

  // Only second is still attached here, so the view hears of the object once. The call notifies
  // without detaching: second is still the head of the list further down.
  object->NotifyLinksRemoved();
  EXPECT_EQ(view.forgotten, std::vector<CPicObj*>{object});
  {
    // This link goes in ahead of second, and its destructor must take it out again, or the object
    // would keep a pointer to a dead link.
    ViewLink scoped;
    scoped.Attach(object);
  }
  EXPECT_EQ(object->firstLink, &second);
  // The object's destructor clears the pointers of its links, so second can later be destroyed
  // without reaching into freed memory.
  delete object;
  EXPECT_EQ(second.object, nullptr);
  first.Attach(nullptr);
  EXPECT_EQ(root.firstLink, nullptr);
}

TEST_F(OperationsTest, ResetReadObjectsDestroysOrForgetsWhatWasRead) {
  auto* parent = new CountedObject("p");
  auto* child = new CountedObject("c");
  parent->InsertChild(child, InsertWhere::kFrontmost);
  // Parent and child are both on the chain, and destroying the parent also destroys the child, so
  // the reset must not free the child twice. The count drops from four to one, the root.
  child->JoinReadChain();
  parent->JoinReadChain();
  auto* loose = new CountedObject("l");
  loose->JoinReadChain();
  ASSERT_EQ(CountedObject::live, 4);
  CPicObj::ResetReadObjects(true);
  EXPECT_EQ(CountedObject::live, 1);
  EXPECT_TRUE(CPicObj::ReadChainEmpty());

  // This object lives on the stack, so the reset must be given false, which empties the chain
  // without destroying anything.
  CountedObject kept("k");
  kept.JoinReadChain();
  EXPECT_TRUE(kept.OnReadChain());
  CPicObj::ResetReadObjects(false);
  EXPECT_FALSE(kept.OnReadChain());
  EXPECT_TRUE(CPicObj::ReadChainEmpty());

  auto* leaving = new CountedObject("x");
  leaving->JoinReadChain();
  delete leaving;  // leaves the chain in its destructor
  EXPECT_TRUE(CPicObj::ReadChainEmpty());
}

TEST(PicObjClassTest, IsRegisteredByNameWithSchemaOne) {
  const RuntimeClass* c = FindClass("CPicObj");
  ASSERT_EQ(c, &CPicObj::kClass);
  EXPECT_EQ(c->schema, 1);
  PersistentObject* made = c->create();
  EXPECT_TRUE(made->IsKindOf(CPicObj::kClass));
  delete made;
}

}  // namespace
}  // namespace penmoor
