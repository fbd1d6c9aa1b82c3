// The Arrow in a drawing view: clicks select, drags move the selection
// (with Ctrl a copy of it) or draw a selection rectangle, double clicks
// open groups and select connected lines; each drag that changes the
// drawing is one undo step, and what changes nothing opens no step.
#include <QImage>
#include <functional>
#include <memory>

#include "editing/view/drag_selection.h"
#include "model/planar/map_ops.h"
#include "tests/editing/toolbox/arrow_fixture.h"
#include "tests/editing/toolbox/hooked_input_source.h"
#include "tests/support/assistant_fixtures.h"

namespace penmoor {
namespace {

// Two tangent curves, then a corner and a straight leg: a smooth run of
// two edges and one edge beyond it.
constexpr const char* kSmoothRunWithLeg = "1000,3000 c 1500,2600 2000,3000 c 2500,3400 3000,3000 3000,4000";
// The middle of the first curve: (3000 + 2 * 2600 + 3000) / 4 = 2800.
constexpr Point kOnFirstCurve{1500, 2800};
constexpr Point kOnLeg{3000, 3500};
// Clear of everything the tests draw at their starting places: the squares reach 4320 and 2160,
// the run 3000 and 4000.
constexpr Point kEmpty{4800, 4800};

class ArrowToolTest : public ArrowTest {
 protected:
  void DrawRun() {
    Change([&] {
      PlanarMap& map = Group().map;
      RequireSuccess(AddStroke(map, kSmoothRunWithLeg, {SolidLine(map, 20, kBlack), 0, 0}));
    });
  }
  // Counts edges of the map, not strokes, so the run drawn by DrawRun counts as three when all of
  // it is selected.
  int SelectedLines() {
    int n = 0;
    for (const Edge* edge : MapEdges(Group().map)) n += IsEdgeLineSelected(*edge) ? 1 : 0;
    return n;
  }
};

TEST_F(ArrowToolTest, ClickOnALineSelectsItsSmoothRunAndKeepsTheSelection) {
  DrawRun();
  CPicShape* shape = AddShape(kRightSquare);
  Select(*shape);
  const int steps = UndoSteps();

  Click(kOnFirstCurve);
  // The two curves meet at (2000, 3000) with their controls in line, so the click passes through
  // that joint. At (3000, 3000) the second curve arrives at a slant and the leg goes straight
  // down, which ends the run.
  EXPECT_EQ(SelectedLines(), 2) << "the corner stops the run";
  // The click had no Shift, and the object selected earlier still stays selected.
  EXPECT_TRUE(IsSelected(*shape));
  EXPECT_EQ(UndoSteps(), steps + 1);

  Click(kOnLeg, Qt::ShiftModifier);
  // Two edges of the run plus the leg. Taking the run off again below leaves only the leg.
  EXPECT_EQ(SelectedLines(), 3);
  Click(kOnFirstCurve, Qt::ShiftModifier);
  EXPECT_EQ(SelectedLines(), 1) << "Shift toggles the run off";
}

TEST_F(ArrowToolTest, ClickInEmptySpaceClearsTheSelectionAndShiftClickKeepsIt) {
  CPicShape* shape = AddShape(kLeftSquare);
  Select(*shape);
  // The Shift-click comes first because it needs a selection that could be lost; the plain click
  // then clears it.
  Click(kEmpty, Qt::ShiftModifier);
  EXPECT_TRUE(IsSelected(*shape));
  Click(kEmpty);
  EXPECT_FALSE(IsSelected(*shape));
}

TEST_F(ArrowToolTest, ClicksAndDragsThatChangeNothingOpenNoStep) {
  CPicShape* shape = AddShape(kLeftSquare);
  Select(*shape);
  // Leaves one step to redo. A new undo step would discard it, so the redo count gives away even a
  // step that changed nothing.
  MakeRedoStep();
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"click on the selected object", [&] { Click({1440, 1440}); }},
      {"press held still on it", [&] { Hold({1440, 1440}); }},
      {"drag back to the press", [&] { Stroke({{{1440, 1440}}, {{1600, 1600}}, {{1440, 1440}}}); }},
      {"Shift-click in empty space", [&] { Click(kEmpty, Qt::ShiftModifier); }},
  };
  // Counted after the setup, so all four cases must leave this same number and none may lean on
  // another.
  const int steps = UndoSteps();
  const Rect before = BoundsOf(*shape);
  for (const Case& c : cases) {
    c.act();
    EXPECT_EQ(UndoSteps(), steps) << c.what;
    EXPECT_EQ(RedoSteps(), 1) << c.what;
    EXPECT_EQ(BoundsOf(*shape), before) << c.what;
    EXPECT_TRUE(IsSelected(*shape)) << c.what;
  }
  // This click still has the square to deselect, so the count is taken after it; only the second
  // click has nothing to do.
  Click(kEmpty);
  const int cleared = UndoSteps();
  Click(kEmpty);
  EXPECT_EQ(UndoSteps(), cleared) << "nothing left to deselect";
}

TEST_F(ArrowToolTest, DraggingAnUnselectedObjectSelectsAndMovesOnlyIt) {
  CPicShape* left = AddShape(kLeftSquare);
  CPicShape* right = AddShape(kRightSquare);
  Select(*right);
  const Rect rightBefore = BoundsOf(*right);

  Drag({1440, 1440}, {1740, 1650});
  EXPECT_TRUE(IsSelected(*left));
  EXPECT_FALSE(IsSelected(*right));
  // The drag is 300 right and 210 down, and Rect lists xmin, xmax, ymin, ymax: 720 + 300 = 1020,
  // 2160 + 300 = 2460, 720 + 210 = 930, 2160 + 210 = 2370.
  EXPECT_EQ(BoundsOf(*left), (Rect{1020, 2460, 930, 2370}));
  EXPECT_EQ(BoundsOf(*right), rightBefore);
}

TEST_F(ArrowToolTest, AMoveAndACtrlCopyAreOneStepEach) {
  CPicShape* shape = AddShape(kLeftSquare);
  Select(*shape);
  int steps = UndoSteps();
  Drag({1440, 1440}, {1650, 1440});
  EXPECT_EQ(BoundsOf(*shape), (Rect{930, 2370, 720, 2160}));
  // The increment asks for exactly one more step and leaves steps as the base for the copy below.
  EXPECT_EQ(UndoSteps(), ++steps);

  // Starts where the first drag ended, inside the moved square. The copy goes 1005 down, from
  // 720..2160 to 1725..3165.
  Drag({1650, 1440}, {1650, 2445}, Qt::ControlModifier);
  EXPECT_EQ(UndoSteps(), ++steps);
  ASSERT_EQ(ChildCount(), 2);
  // The child list runs from back to front, so the original stays backmost and the copy is placed
  // in front of it.
  EXPECT_EQ(Group().backmost, shape);
  EXPECT_EQ(BoundsOf(*shape), (Rect{930, 2370, 720, 2160})) << "the original stays";
  EXPECT_FALSE(IsSelected(*shape));
  CPicObj* copy = Group().frontmost;
  EXPECT_TRUE(IsSelected(*copy));
  EXPECT_EQ(BoundsOf(*copy), (Rect{930, 2370, 1725, 3165}));

  // The same undo must also hand the selection back to the original, so both belong to one step.
  view.OnEditUndo();
  EXPECT_EQ(ChildCount(), 1) << "one undo takes the copy away";
  EXPECT_TRUE(IsSelected(*shape));
}

TEST_F(ArrowToolTest, DraggingSelectedLinesFloatsAndMovesThemInOneStep) {
  // These lines go into the group's own map and not into a child shape, so the group has no
  // children until the drag makes one.
  DrawInGroup(kLeftSquare);
  Change([&] { RequireSuccess(SelectAllInMap(Group().map, true)); });
  const int steps = UndoSteps();
  // (720, 1440) is on the left side of the outline, so the press takes hold of a selected line.
  Drag({720, 1440}, {1020, 1440});
  EXPECT_EQ(UndoSteps(), steps + 1);
  ASSERT_EQ(ChildCount(), 1);
  // Masking with both flags and comparing with both demands that the two are set together.
  EXPECT_EQ(Group().frontmost->flags & (kObjFloating | kObjSelected), kObjFloating | kObjSelected);
  EXPECT_EQ(BoundsOf(*Group().frontmost), (Rect{1020, 2460, 720, 2160}));
  // The map is empty because the lines were moved into the floating child, not copied there.
  EXPECT_EQ(Group().map.edgeCount, 0u);
}

TEST_F(ArrowToolTest, CtrlDraggingSelectedLinesLeavesThemInTheDrawing) {
  DrawInGroup(kLeftSquare);
  Change([&] { RequireSuccess(SelectAllInMap(Group().map, true)); });
  const uint32_t edges = Group().map.edgeCount;
  // The drag goes 1800 down, so the copy lies at 2520..3960, clear of the originals, which end at
  // 2160.
  Drag({720, 1440}, {720, 3240}, Qt::ControlModifier);
  EXPECT_EQ(Group().map.edgeCount, edges) << "the originals go back into the drawing";
  // Only the floating copy stays selected; the lines back in the map must not be, or the next drag
  // would take them along.
  EXPECT_FALSE(MapHasSelection(Group().map));
  ASSERT_EQ(ChildCount(), 1);
  EXPECT_EQ(Group().frontmost->flags & (kObjFloating | kObjSelected), kObjFloating | kObjSelected);
  EXPECT_EQ(BoundsOf(*Group().frontmost), (Rect{720, 2160, 2520, 3960}));
}

TEST_F(ArrowToolTest, TheSelectionRectangleSelectsWhatLiesInsideUnlessTiny) {
  CPicShape* left = AddShape(kLeftSquare);
  CPicShape* right = AddShape(kRightSquare);
  const int steps = UndoSteps();
  // 30 by 60 twips is a band of 2 by 4 pixels.
  Drag({400, 400}, {430, 460});
  EXPECT_FALSE(IsSelected(*left));
  EXPECT_EQ(UndoSteps(), steps) << "a band of a few pixels is a slip";

  // This band encloses the left square, 720 to 2160, and ends at 2400, short of the right square's
  // side at 2880.
  Drag({400, 400}, {2400, 2400});
  EXPECT_TRUE(IsSelected(*left));
  EXPECT_FALSE(IsSelected(*right));

  // Encloses only the right square, so the left one can be selected afterwards only because Shift
  // kept it.
  Drag({2600, 400}, {4600, 2400}, Qt::ShiftModifier);
  EXPECT_TRUE(IsSelected(*left)) << "Shift adds";
  EXPECT_TRUE(IsSelected(*right));
  Drag({2600, 400}, {4600, 2400});
  EXPECT_FALSE(IsSelected(*left)) << "without Shift the band replaces the selection";
  EXPECT_TRUE(IsSelected(*right));
}

// A move that starts near a corner of the selection carries that corner
// onto points of other objects; one that starts far from every box point
// does not snap.
TEST_F(ArrowToolTest, AGrabNearACornerSnapsItToAnotherObjectsVertex) {
  // Snapping is on while this object lives, so it has to cover both cases.
  const NormalAssistant assistant;
  CPicShape* target = AddShape(kRightSquare);
  struct Case {
    const char* what;
    Point press;
    int32_t expectedRight;
  };
  // The first press is 30 twips, two pixels, from the corner at (2160, 720) on each axis; the
  // second is hundreds of twips from every corner, side middle and centre. Moving by 675 takes the
  // right side to 2835, and only the first case is drawn on to 2880.
  const Case cases[] = {
      {"grab near the top right corner", {2130, 750}, 2880},
      {"grab far from every box point", {1095, 1200}, 2835},
  };
  for (const Case& c : cases) {
    CPicShape* moved = AddShape(kLeftSquare);
    Select(*moved);
    // The target must be unselected, so that the drag moves only the new square and the target
    // stays put as something to snap to.
    Change([&] { target->SetSelected(false); });
    // The corner is dragged to 45 twips short of the other square's corner.
    Drag(c.press, {c.press.x + 675, c.press.y + 30});
    EXPECT_EQ(BoundsOf(*moved).xmax, c.expectedRight) << c.what;
    // A square left behind would offer its own points for snapping in the next case.
    Change([&] { moved->Delete(); });
  }
}

// While the drag lasts the selection's outline shows moved, as inverted
// pixels over the unchanged picture; after the drop the window shows the
// drawing as a repaint does.
TEST_F(ArrowToolTest, TheMovedSelectionShowsAsFeedbackWhileDragging) {
  CPicShape* shape = AddShape(kLeftSquare);
  Select(*shape);
  auto shown = [&] { return view.grab(view.ClientRect()).toImage().convertToFormat(QImage::Format_RGB32); };
  // Looks for pure black in the 3 by 3 pixels around a point, so that a pixel of rounding does not
  // matter. The mask drops the unused top byte of the RGB32 pixel.
  auto darkNear = [](const QImage& image, QPoint p) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if ((image.pixel(p + QPoint(dx, dy)) & 0xFFFFFF) == 0) return true;
      }
    }
    return false;
  };
  const QImage before = shown();
  std::vector<InputStep> steps;
  uint32_t at = 0;
  // Eleven samples take the pointer from y 1440 to 3840, a move of 2400.
  for (int i = 0; i <= 10; ++i) {
    steps.push_back({at, view.mapToGlobal(ClientOf({1440, 1440 + 240 * i})), Qt::LeftButton});
    at += kStepMilliseconds;
  }
  const uint32_t moved = at;
  // The button comes up 50 ms after the time kept in moved, which leaves a span where the pointer
  // rests at its last place and the picture can be taken.
  steps.push_back({at + 50, steps.back().global, Qt::NoButton});
  ScriptedInputSource script(std::move(steps));
  QImage during;
  HookedSource source(script, [&](uint32_t now) {
    // Taken once, at the first reading later than moved; the null check keeps later readings from
    // replacing it.
    if (during.isNull() && now > moved) during = shown();
  });
  SetInputSource(&source);
  view.OnLButtonDown(kMouseLeft, ClientOf({1440, 1440}));
  view.OnLButtonUp(0, ClientOf({1440, 3840}));
  ASSERT_FALSE(during.isNull());
  // Moved by 2400, the sides at x 720 and 2160 run from y 3120 to 4560, so y 4200 is on them and
  // far below the unmoved square. Black there can only come from the feedback.
  EXPECT_TRUE(darkNear(during, ClientOf({720, 4200})));
  EXPECT_TRUE(darkNear(during, ClientOf({2160, 4200})));
  EXPECT_FALSE(darkNear(before, ClientOf({720, 4200})));
  EXPECT_EQ(BoundsOf(*shape), (Rect{720, 2160, 3120, 4560}));
  const QImage after = shown();
  // Forces a full repaint; an equal picture shows that no part of the outline was left on the
  // screen.
  view.InvalidateDrawing(nullptr);
  EXPECT_EQ(after, shown());
}

TEST_F(ArrowToolTest, LeavingTheViewHandsTheSelectionToDragAndDrop) {
  CPicShape* shape = AddShape(kLeftSquare);
  Select(*shape);
  const Rect before = BoundsOf(*shape);
  const int steps = UndoSteps();
  // y 9000 is meant to lie below the view, so this drag leaves it while no drag-and-drop function
  // is set.
  Drag({1440, 1440}, {1440, 9000});
  EXPECT_EQ(BoundsOf(*shape), before) << "without drag-and-drop the move ends unmoved";

  int dragged = 0;
  // Adds one only when it is handed this very view, so a total of 1 means one call with the right
  // view.
  SetDoDragSelection([&](CTabloView& from) { dragged += &from == &view ? 1 : 0; });
  Drag({1440, 1440}, {1440, 9000});
  // The function refers to the local counter, so it is taken out again before the test ends.
  SetDoDragSelection(nullptr);
  EXPECT_EQ(dragged, 1);
  EXPECT_EQ(BoundsOf(*shape), before);
  // The count from before the first drag is used, so neither of the two drags may have opened a
  // step.
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(ArrowToolTest, DoubleClicksOpenGroupsAndSelectConnectedLinesAndFills) {
  DrawRun();
  DoubleClick(kOnFirstCurve);
  // A double click goes past the corner that ends the run of a single click, so the leg is
  // included.
  EXPECT_EQ(SelectedLines(), 3) << "the leg shares the line style";

  CPicShape* group = AddShape(kLeftSquare);
  // Remembered before the double click opens the group, so that the return to the whole drawing
  // can be compared with it.
  CPicShape* root = &Group();
  DoubleClick({1440, 1440});
  EXPECT_EQ(view.EditedGroup(), group);
  EXPECT_TRUE(IsSelected(*group));
  DoubleClick(kEmpty);
  EXPECT_EQ(view.EditedGroup(), root) << "elsewhere returns to the whole drawing";

  // Deselects the run, so that whatever is selected later was selected by the double click on the
  // square.
  Change([&] { RequireSuccess(SelectAllInMap(Group().map, false)); });
  DrawInGroup(kRightSquare);
  // The centre of the right square, well away from its outline, so the fill is what gets hit.
  DoubleClick({3600, 1440});
  EXPECT_TRUE(MapHasSelection(Group().map));
  int selectedSquareLines = 0;
  for (const Edge* edge : MapEdges(Group().map)) {
    // The run's leg lies at x 3000 and would pass this test of position too, so a count of four
    // also shows that it stayed unselected.
    if (IsEdgeLineSelected(*edge) && edge->curve.start.x >= TwipsToMapUnits(2880)) ++selectedSquareLines;
  }
  EXPECT_EQ(selectedSquareLines, 4) << "the fill comes with its outline";
}

}  // namespace
}  // namespace penmoor
