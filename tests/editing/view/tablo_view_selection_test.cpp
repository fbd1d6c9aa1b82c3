// The selection of the edited group: hit testing, floating parts, whole
// selection edits, group editing, the transform handles and the menu
// states that follow them.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "editing/tools/tool_host.h"
#include "editing/view/handle_tracker.h"
#include "editing/view/view_command_ids.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_target.h"
#include "model/objects/object_undo_recorder.h"
#include "platform/framework/exceptions.h"
#include "render/renderer/renderer.h"
#include "tests/editing/view/edited_page_fixture.h"

namespace penmoor {
namespace {

// The tests put shapes and loose drawing on a page, select some of it and check what the view
// reports and changes. The edited group holds two kinds of content, child objects and a drawing in
// its own map, and selected parts of that drawing can float as a temporary child until they are
// merged back. Undo steps and change counts show which calls really open a change. The later tests
// cover the transform handles, which lie on the selection's bounds; a press on one becomes a drag
// handed to a registered tracker.
const std::string kLeftSquare = CounterclockwiseSquare(720, 720, 2160, 2160);
// The gap of 720 between the squares lets a lasso or a press take in one of them without touching
// the other.
const std::string kRightSquare = CounterclockwiseSquare(2880, 720, 4320, 2160);
constexpr Point kLeftCentre{1440, 1440};

class SelectionTest : public EditedPageTest {
 protected:
  bool Enabled(uint32_t id) { return State(id).enabled; }
  int Check(uint32_t id) { return State(id).check; }
  // The state is filled in by the view's own command update, so a test reads the enabling and the
  // check mark that a menu would be given.
  CommandState State(uint32_t id) {
    CommandState state(id);
    UpdateCommandUI(view, state);
    return state;
  }
  // Only the point is set; the query's other fields keep their defaults, and the view writes what
  // it found into the same object.
  HitQuery HitAt(Point p) {
    HitQuery q;
    q.point = p;
    view.HitTest(q);
    return q;
  }
  // How near a handle a press must be, with the Assistant's default
  // click accuracy.
  int32_t HandleReach() const { return view.UnitsPerHundredth() * 4; }
};

TEST_F(SelectionTest, HitTestingSkipsLockedChildrenAndFindsTheDrawingBelow) {
  // Drawing and both shapes cover the same square, so locking the shapes one by one uncovers what
  // lies below: front, then back, then the group's own fill.
  DrawInGroup(kLeftSquare);
  CPicShape* back = AddShape(kLeftSquare);
  CPicShape* front = AddShape(kLeftSquare);

  EXPECT_EQ(HitAt(kLeftCentre).object, front);
  Change([&] { front->SetLocked(true, false); });
  EXPECT_EQ(HitAt(kLeftCentre).object, back);
  Change([&] { back->SetLocked(true, false); });
  const HitQuery q = HitAt(kLeftCentre);
  EXPECT_EQ(q.object, nullptr);
  EXPECT_NE(q.fill, nullptr) << "the group's own fill lies under the locked children";
  EXPECT_EQ(HitAt({3600, 3600}).fill, nullptr);
}

TEST_F(SelectionTest, SelectedDrawingPartsFloatAsOneObjectAndMergeBack) {
  DrawInGroup(kLeftSquare);
  const int steps = UndoSteps();
  const int changes = Page().changeCount;
  view.FloatSelectedParts();
  EXPECT_EQ(Page().changeCount, changes) << "nothing selected: no change";

  view.SelectAll(true);
  view.FloatSelectedParts();
  // Selecting and floating are two separate steps, so it takes two undos to return to the drawing
  // as it was.
  EXPECT_EQ(UndoSteps(), steps + 2);
  ASSERT_NE(Group().backmost, nullptr);
  // Backmost and frontmost being the same object means the group has exactly one child, the
  // floating one.
  EXPECT_EQ(Group().backmost, Group().frontmost);
  EXPECT_EQ(Group().backmost->flags & (kObjSelected | kObjFloating), kObjSelected | kObjFloating);
  // The parts were moved and not copied: the whole drawing was selected, so no edge stays behind
  // in the group's map.
  EXPECT_EQ(Group().map.edgeCount, 0u);
  // A floating part still counts as drawing and not as an object, although it is held as a child
  // of the group for the time being.
  EXPECT_TRUE(view.HasSelectedDrawingParts());
  EXPECT_FALSE(view.HasSelectedObjects());
  Rect bounds;
  view.GetSelectionBounds(bounds);
  EXPECT_EQ(RectText(bounds), "720,720-2160,2160");

  view.MergeFloatingShapes();
  EXPECT_EQ(Group().frontmost, nullptr);
  EXPECT_NE(Group().map.edgeCount, 0u);
  EXPECT_TRUE(MapHasSelection(Group().map)) << "merged parts stay selected";
}

TEST_F(SelectionTest, SelectAllLeavesLockedChildrenAndDeselectingMergesFloatingParts) {
  DrawInGroup(kLeftSquare);
  CPicShape* locked = AddShape(kRightSquare);
  CPicShape* free = AddShape(kRightSquare);
  Change([&] { locked->SetLocked(true, false); });

  view.SelectAll(true);
  EXPECT_EQ(locked->flags & kObjSelected, 0);
  EXPECT_NE(free->flags & kObjSelected, 0);
  EXPECT_TRUE(MapHasSelection(Group().map));
  EXPECT_TRUE(view.HasSelectedObjects());

  view.FloatSelectedParts();
  view.SelectAll(false);
  EXPECT_FALSE(view.HasSelection());
  // The first shape added is the bottom child, so no floating part is left underneath it.
  EXPECT_EQ(Group().backmost, locked) << "the floating part went back into the drawing";
  EXPECT_NE(Group().map.edgeCount, 0u);
}

TEST_F(SelectionTest, TheLassoAddsWhatLiesInsideAndKeepsTheSelection) {
  CPicShape* left = AddShape(kLeftSquare);
  CPicShape* right = AddShape(kRightSquare);
  DrawInGroup(CounterclockwiseSquare(720, 2880, 2160, 4320));
  // The right square lies outside the lasso, which ends at x 2520. It is selected beforehand to
  // show that the lasso leaves it selected.
  Change([&] { right->SetSelected(true); });

  Path lasso;
  ParsePath(ClockwiseSquare(360, 360, 2520, 4680), lasso);
  view.SelectInsidePath(lasso);
  EXPECT_NE(left->flags & kObjSelected, 0);
  EXPECT_NE(right->flags & kObjSelected, 0) << "the lasso deselects nothing";
  EXPECT_TRUE(MapHasSelection(Group().map));
  // The caller gets its path back without an index attached.
  EXPECT_EQ(lasso.index, nullptr);
}

TEST_F(SelectionTest, ATransformAboutTheCentreKeepsTheCentreAndEmptySelectionsStay) {
  CPicShape* shape = AddShape(kLeftSquare);
  const int steps = UndoSteps();
  Matrix doubled;
  Matrix::SetScale(2 * kFixedOne, 2 * kFixedOne, doubled);
  view.TransformSelection(doubled, true);
  EXPECT_EQ(UndoSteps(), steps) << "nothing selected: nothing happens";

  Change([&] { shape->SetSelected(true); });
  // The centre is 1440,1440 and each side lies 720 from it. Doubled, that is 1440, which gives 0
  // to 2880; scaling about the page's origin would give 1440 to 4320 instead.
  view.TransformSelection(doubled, true);
  Rect bounds;
  view.GetSelectionBounds(bounds);
  EXPECT_EQ(RectText(bounds), "0,0-2880,2880");
}

TEST_F(SelectionTest, EditingAGroupWorksItsMatrixIntoItsDrawing) {
  CPicShape* inner = AddShape(kLeftSquare);
  Matrix shift;
  Matrix::SetTranslation(720, 0, shift);
  // The shift goes into the shape's matrix and leaves its map as drawn, so there is something to
  // work in when the group is opened.
  Change([&] { inner->Transform(shift); });
  EXPECT_FALSE(Enabled(kCmdEditPage));

  view.EditGroup(*inner);
  EXPECT_EQ(view.EditedGroup(), inner);
  EXPECT_TRUE(Matrix::IsIdentity(inner->matrix));
  Rect drawn;
  GetMapBounds(inner->map, false, &drawn, nullptr);
  // Map coordinates carry kMapFracBits extra fraction bits, and the negative shift takes them off.
  // The edges at 720 and 2160 then read 1440 and 2880, so the shift of 720 has moved from the
  // matrix into the map.
  Rect::Shift(drawn, -kMapFracBits, drawn);
  EXPECT_EQ(RectText(drawn), "1440,720-2880,2160");
  EXPECT_TRUE(Enabled(kCmdEditPage));

  view.LeaveGroup();
  EXPECT_EQ(view.EditedGroup(), view.RootObject());
  EXPECT_FALSE(Enabled(kCmdEditPage));
}

// The page's own recorder, except that shapes cannot be recorded: an
// edit of a shape's matrix or map fails.
class ShapesUnrecordable : public ObjectUndoRecorder {
 public:
  // It puts itself in the place of the current recorder and passes the other calls on to it, so
  // one has to be installed already. The destructor puts that recorder back, which ties the
  // failure to this object's scope.
  ShapesUnrecordable() : real_(g_objectUndoRecorder) { g_objectUndoRecorder = this; }
  ~ShapesUnrecordable() { g_objectUndoRecorder = real_; }
  bool StepOpen() const override { return real_->StepOpen(); }
  void Record(CPicObj& object, UndoMode mode) override { real_->Record(object, mode); }
  // The exception stands for memory running out at the moment a shape's old state would be saved
  // for undo.
  void RecordShape(CPicShape&) override { throw MemoryException(); }
  void AddAction(CUndoAction* action) override { real_->AddAction(action); }
  void MakeBarrier() override { real_->MakeBarrier(); }
  int32_t ChangeSerial() const override { return real_->ChangeSerial(); }

 private:
  ObjectUndoRecorder* real_;
};

TEST_F(SelectionTest, AGroupWhoseMatrixCannotBeWorkedInIsNotEdited) {
  CPicShape* inner = AddShape(kLeftSquare);
  Matrix shift;
  Matrix::SetTranslation(720, 0, shift);
  // The shift is made while recording still works; under the failing recorder this edit would
  // throw as well.
  Change([&] { inner->Transform(shift); });
  {
    // The block ends before the checks, so the page's own recorder is back by then.
    const ShapesUnrecordable failing;
    view.EditGroup(*inner);
  }
  // A failed opening has to leave everything as it was: the root still edited, the shape's matrix
  // still holding the shift, and one message shown.
  EXPECT_EQ(view.EditedGroup(), view.RootObject());
  EXPECT_EQ(inner->matrix, shift);
  ASSERT_EQ(application.shown.size(), 1u);
  EXPECT_EQ(application.shown[0].first, kMsgNoMemoryForOperation);
}

TEST_F(SelectionTest, SelectionCommandsFollowTheSelection) {
  for (uint32_t id : {kCmdEditSelectAll, kCmdDeselectAll, kCmdEditClear, kCmdRotate, kCmdScale}) {
    EXPECT_FALSE(Enabled(id)) << id << " on an empty page";
  }
  CPicShape* shape = AddShape(kLeftSquare);
  EXPECT_TRUE(Enabled(kCmdEditSelectAll));
  EXPECT_FALSE(Enabled(kCmdDeselectAll));
  Change([&] { shape->SetSelected(true); });
  for (uint32_t id : {kCmdDeselectAll, kCmdEditClear, kCmdRotate, kCmdScale}) EXPECT_TRUE(Enabled(id)) << id;

  // Rotate and Scale toggle their handles and are checked while shown.
  ASSERT_TRUE(ExecuteCommand(view, kCmdRotate));
  EXPECT_EQ(view.GetHandleMode(), kRotateHandles);
  EXPECT_EQ(Check(kCmdRotate), kChecked);
  EXPECT_EQ(Check(kCmdScale), kUnchecked);
  // Scale chosen while the rotate handles show switches straight to scale handles. Chosen again,
  // it takes them away.
  ASSERT_TRUE(ExecuteCommand(view, kCmdScale));
  EXPECT_EQ(view.GetHandleMode(), kScaleHandles);
  ASSERT_TRUE(ExecuteCommand(view, kCmdScale));
  EXPECT_EQ(view.GetHandleMode(), kNoHandles);
  EXPECT_EQ(Check(kCmdScale), kUnchecked);
}

TEST_F(SelectionTest, TheQualityCommandShownIsChecked) {
  // The order matters: the loop below compares each index with the quality value, so the commands
  // have to stand in the order of the quality constants.
  const uint32_t commands[] = {kCmdOutlines, kCmdNormal, kCmdSmooth, kCmdSmoothText};
  for (uint8_t quality = kQualityOutlines; quality <= kQualitySmoothText; ++quality) {
    view.SetQuality(quality);
    for (uint8_t i = 0; i < 4; ++i) {
      EXPECT_EQ(Check(commands[i]), i == quality ? kChecked : kUnchecked) << int(quality) << " " << commands[i];
    }
  }
}

// ---- Transform handles. ----

TEST_F(SelectionTest, APressFindsTheNearestHandleWithinReachAndTheLowerOfEqualOnes) {
  CPicShape* shape = AddShape(kLeftSquare);
  Change([&] { shape->SetSelected(true); });
  view.SetHandleMode(kScaleHandles);
  ASSERT_EQ(RectText(view.HandleRect()), "720,720-2160,2160");
  const int32_t reach = HandleReach();
  struct Case {
    Point press;
    int handle;
  };
  // Handles 0 to 3 are the corners, starting at xmin,ymax, and 4 to 7 the middles of the edges.
  // The reach itself is already outside: a press at reach - 1 hits and one at reach does not.
  const Case cases[] = {
      {{720, 2160}, 0},              // on a corner
      {{1440, 720 + reach - 1}, 6},  // just within reach of the top edge's middle
      {{1440, 720 + reach}, -1},     // just out of it
      {{2160 - 5, 1440}, 5},
      {kLeftCentre, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(view.HandleAt(c.press), c.handle) << c.press.x << "," << c.press.y;

  // A selection so small that handles share the reach: of two equally
  // near, the lower number wins.
  Change([&] {
    shape->SetSelected(false);
    // The square is 40 units wide, so its corners and the middle of an edge lie only 20 apart.
    AddShape(CounterclockwiseSquare(3600, 3600, 3640, 3640))->SetSelected(true);
  });
  ASSERT_EQ(RectText(view.HandleRect()), "3600,3600-3640,3640");
  // Handle 0 at x 3600 and handle 4 at x 3620 are both 10 away from this press, so the lower
  // number is expected.
  EXPECT_EQ(view.HandleAt({3610, 3640}), 0);
  EXPECT_EQ(view.HandleAt({3630, 3640}), 1) << "1 and 4 are equally near";
}

TEST_F(SelectionTest, TheHandlesFollowTheSelectionAndGoWhenItEmpties) {
  CPicShape* left = AddShape(kLeftSquare);
  CPicShape* right = AddShape(kRightSquare);
  view.SetHandleMode(kRotateHandles);
  EXPECT_EQ(view.GetHandleMode(), kNoHandles) << "nothing to put handles on";

  Change([&] { left->SetSelected(true); });
  view.SetHandleMode(kRotateHandles);
  // The handles are already up when the second shape is selected. Their box has to grow with the
  // selection without the mode being set again.
  Change([&] { right->SetSelected(true); });
  EXPECT_EQ(RectText(view.HandleRect()), "720,720-4320,2160");

  view.DeleteSelection();
  EXPECT_EQ(view.GetHandleMode(), kNoHandles);
  EXPECT_TRUE(Rect::IsEmpty(view.HandleRect()));
  // This is where handle 0 of the old box was, so a box left over from the deleted selection would
  // still be hit.
  EXPECT_EQ(view.HandleAt({720, 2160}), -1);
}

// Logs the handles drawn.
class HandleLog : public CRenderer {
 public:
  HandleLog() : CRenderer(nullptr, nullptr) {}
  void DrawHandle(const Point& p, uint32_t flags) override { handles.push_back({p, flags}); }
  struct Drawn {
    Point point;
    uint32_t flags;
    // Comparing the entries lets a whole list be checked at once, with order and flags included.
    friend bool operator==(const Drawn&, const Drawn&) = default;
  };
  std::vector<Drawn> handles;
};

TEST_F(SelectionTest, EightHandlesAreDrawnCornersFirstAsSquaresOrCircles) {
  CPicShape* shape = AddShape(kLeftSquare);
  Change([&] { shape->SetSelected(true); });
  for (const auto& [mode, flags] : {std::pair{kScaleHandles, 17u}, std::pair{kRotateHandles, 18u}}) {
    view.SetHandleMode(mode);
    // Each mode gets a fresh log, so the list holds one drawing of the handles and not both.
    HandleLog log;
    view.DrawTransformHandles(log);
    const std::vector<HandleLog::Drawn> expected = {
        {{720, 2160}, flags},  {{2160, 2160}, flags}, {{2160, 720}, flags}, {{720, 720}, flags},
        {{1440, 2160}, flags}, {{2160, 1440}, flags}, {{1440, 720}, flags}, {{720, 1440}, flags}};
    EXPECT_EQ(log.handles, expected) << int(mode);
  }
}

TEST_F(SelectionTest, ThePaintedPageShowsTheHandles) {
  CPicShape* shape = AddShape(kLeftSquare);
  Change([&] { shape->SetSelected(true); });
  Matrix toClient;
  view.GetDocToClientMatrix(toClient);
  Point corner;
  Matrix::TransformPoint(toClient, {2160, 2160}, corner);
  // The right edge of a handle on the corner: blank page without one.
  auto handleEdge = [&] {
    // Four pixels right of the corner is off the shape but still on a handle, so this pixel shows
    // the handle alone. The mask drops the alpha byte.
    return view.grab(view.ClientRect()).toImage().pixel(corner.x + 4, corner.y) & 0xFFFFFF;
  };
  EXPECT_EQ(handleEdge(), 0xFFFFFFu);
  view.SetHandleMode(kScaleHandles);
  EXPECT_EQ(handleEdge(), 0x000000u);
  view.SetHandleMode(kNoHandles);
  EXPECT_EQ(handleEdge(), 0xFFFFFFu);
}

TEST_F(SelectionTest, GoingToAnotherPageTakesTheHandlesAway) {
  CPicShape* shape = AddShape(kLeftSquare);
  Change([&] { shape->SetSelected(true); });
  view.SetHandleMode(kScaleHandles);
  auto* other = new CDocumentPage();
  other->Init(drawing);
  drawing.InsertPageAfter(other, drawing.firstPage);
  view.GoToPage(*other);
  EXPECT_EQ(view.GetHandleMode(), kNoHandles);
  EXPECT_TRUE(Rect::IsEmpty(view.HandleRect()));
}

// Records the drags and the cursors the handles ask for.
class HandleDragTest : public SelectionTest, public TransformHandleTracker, public ToolHost {
 protected:
  // The fixture stands in for both the drag tracker and the tool host. It registers after the base
  // has set up the page, then selects one square so that there is something to put handles on.
  void SetUp() override {
    SelectionTest::SetUp();
    SetTransformHandleTracker(this);
    g_toolHost = this;
    CPicShape* shape = AddShape(kLeftSquare);
    Change([&] { shape->SetSelected(true); });
  }
  void TearDown() override {
    // Both globals are cleared before the base takes the page down, so neither points to this
    // fixture once it is gone.
    g_toolHost = nullptr;
    SetTransformHandleTracker(nullptr);
    SelectionTest::TearDown();
  }

  // Nothing is transformed here: the drag is only copied, along with the nesting of changes at
  // that moment, which cannot be read once the call has returned.
  void Track(CTabloView&, const HandleDrag& drag) override {
    drags.push_back(drag);
    nestingInDrag = Page().changeNesting;
  }
  void SetToolCursor(int32_t id) override { cursors.push_back(id); }
  uint32_t FirstListColor() const override { return 0; }
  ToolFrame* MainWindow() override { return nullptr; }
  ToolFrame* CurrentMainWindow() override { return nullptr; }
  std::vector<ToolFrame*> FrameList() override { return {}; }
  PanelToolBar* GetActiveToolBar(int32_t) override { return nullptr; }

  std::vector<HandleDrag> drags;
  std::vector<int32_t> cursors;
  int nestingInDrag = 0;
};

TEST_F(HandleDragTest, EachHandleHasItsCursorDragAndFixedPoint) {
  struct Case {
    uint8_t mode;
    uint16_t handle;
    int32_t cursor;
    TrackerMode tracker;
    Point fixed;
  };
  // Scaling and slanting hold the opposite handle still, while rotating turns about the centre.
  // Handle 0 at 720,2160, for example, keeps 2160,720 fixed.
  const Case cases[] = {
      {kScaleHandles, 0, 1210, kTrackScale, {2160, 720}},
      {kScaleHandles, 1, 1215, kTrackScale, {720, 720}},
      {kScaleHandles, 6, 1212, kTrackScaleVertically, {1440, 2160}},
      {kScaleHandles, 7, 1211, kTrackScaleHorizontally, {2160, 1440}},
      {kRotateHandles, 4, 1211, kTrackSlantHorizontally, {1440, 720}},
      {kRotateHandles, 5, 1212, kTrackSlantVertically, {720, 1440}},
      {kRotateHandles, 3, 1209, kTrackRotate, kLeftCentre},
  };
  for (const Case& c : cases) {
    view.SetHandleMode(c.mode);
    Point grabbed;
    Rect::HandlePoint(view.HandleRect(), c.handle, grabbed);
    // The press is 3 units off the handle in both directions, so the drag has to report the
    // pressed point and the handle's own point separately.
    const Point press{grabbed.x + 3, grabbed.y - 3};
    cursors.clear();
    drags.clear();
    // With true the view only sets the cursor for the handle and starts no drag; the same press
    // with false starts one.
    EXPECT_TRUE(view.TrackTransformHandle(press, true));
    EXPECT_EQ(cursors, std::vector<int32_t>{c.cursor}) << c.handle;
    EXPECT_TRUE(drags.empty());

    ASSERT_TRUE(view.TrackTransformHandle(press, false));
    ASSERT_EQ(drags.size(), 1u);
    const HandleDrag& d = drags[0];
    EXPECT_EQ(d.mode, c.tracker) << c.handle;
    EXPECT_EQ(d.press, press);
    EXPECT_EQ(d.grabbed, grabbed);
    EXPECT_EQ(d.fixed, c.fixed) << c.handle;
    EXPECT_EQ(nestingInDrag, 1) << "the drag runs inside one change";
  }
  EXPECT_FALSE(view.TrackTransformHandle(kLeftCentre, false));
}

TEST_F(HandleDragTest, TheSelectedDrawingFloatsBeforeTheDrag) {
  DrawInGroup(kRightSquare);
  // The square selected in the set-up is taken in as well, so the handle box spans both squares
  // and 4320,2160 is its handle 1.
  view.SelectAll(true);
  view.SetHandleMode(kScaleHandles);
  const int steps = UndoSteps();
  ASSERT_TRUE(view.TrackTransformHandle({4320, 2160}, false));
  // The tracker here changes nothing, so the one new step comes from floating the drawing.
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Group().map.edgeCount, 0u);
  EXPECT_NE(Group().backmost->flags & kObjFloating, 0);
}

}  // namespace
}  // namespace penmoor
