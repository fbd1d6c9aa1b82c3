// The Lasso in a drawing view: a loop drawn with the mouse selects what
// lies inside it in one change, instead of the selection or with Shift
// added to it; pressed on the selection it deselects or moves it.
#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "editing/tools/lasso_loop.h"
#include "editing/tools/tool_ids.h"
#include "model/geometry/path.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "tests/editing/toolbox/tool_view_fixture.h"
#include "tests/support/assistant_fixtures.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// Twips on whole pixels of the view at 100 % (15 twips a pixel), so the
// scripted pointer lands on them exactly.
constexpr Rect kLeftSquare{600, 1395, 600, 1395};
constexpr Rect kRightSquare{3000, 3990, 1005, 1995};
// One pixel a twip: the view's largest zoom.
constexpr int32_t kOnePixelPerTwip = 0x10000;

std::string Outline(const Rect& r) { return CounterclockwiseSquare(r.xmin, r.ymin, r.xmax, r.ymax); }

// The pointer's way through the corners, a point every `step` twips.
std::vector<StrokePoint> Walk(const std::vector<Point>& corners, int32_t step = 90) {
  std::vector<StrokePoint> points;
  for (size_t k = 0; k + 1 < corners.size(); ++k) {
    const Point a = corners[k];
    const Point b = corners[k + 1];
    const int32_t n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / step;
    for (int32_t i = 0; i < n; ++i) points.push_back({{a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n}});
  }
  points.push_back({corners.back()});
  return points;
}

// Around the rectangle grown by margin, back to the start.
std::vector<StrokePoint> LoopAround(const Rect& r, int32_t margin = 195) {
  const Rect g{r.xmin - margin, r.xmax + margin, r.ymin - margin, r.ymax + margin};
  return Walk({{g.xmin, g.ymin}, {g.xmax, g.ymin}, {g.xmax, g.ymax}, {g.xmin, g.ymax}, {g.xmin, g.ymin}});
}

bool IsSelected(const CPicObj* object) { return (object->flags & kObjSelected) != 0; }

Rect BoundsOf(const CPicObj* object) {
  Rect r;
  Rect::SetEmpty(r);
  object->GetBounds(r, true);
  return r;
}

class LassoToolTest : public ToolViewTest {
 protected:
  void SetUp() override {
    ToolViewTest::SetUp();
    current = &tools.lasso;
  }

  void Select(CPicObj* object, bool on) {
    Change([&] { object->SetSelected(on); });
  }
  QImage Shown() { return view.grab(view.ClientRect()).toImage().convertToFormat(QImage::Format_RGB32); }
  // At one pixel a twip, the view centred on the point.
  void ZoomInOn(Point centre) { view.SetZoom(kOnePixelPerTwip, &centre, 0); }

  NormalAssistant assistant_;
  tooltest::FakeHost host_;
};

TEST_F(LassoToolTest, ALoopReplacesTheSelectionOrWithShiftAddsToIt) {
  CPicShape* left = AddShape(Outline(kLeftSquare));
  CPicShape* right = AddShape(Outline(kRightSquare));
  const Rect g{kRightSquare.xmin - 195, kRightSquare.xmax + 195, kRightSquare.ymin - 195,
               kRightSquare.ymax + 195};
  struct Case {
    const char* what;
    std::vector<StrokePoint> loop;
    Qt::KeyboardModifiers modifiers;
    bool leftSelected;
    bool rightSelected;
  };
  const Case cases[] = {
      {"a loop", LoopAround(kRightSquare), Qt::NoModifier, false, true},
      {"a loop with Shift", LoopAround(kRightSquare), Qt::ShiftModifier, true, true},
      // Its top side is the straight segment that closes it.
      {"an open stroke",
       Walk({{g.xmin, g.ymin}, {g.xmin, g.ymax}, {g.xmax, g.ymax}, {g.xmax, g.ymin}}),
       Qt::NoModifier, false, true},
      {"a loop around nothing", LoopAround({2000, 2500, 3000, 3500}), Qt::NoModifier, false, false},
      {"a loop around nothing with Shift", LoopAround({2000, 2500, 3000, 3500}), Qt::ShiftModifier,
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Select(left, true);
    Select(right, false);
    const int before = UndoSteps();
    Stroke(c.loop, PointerKind::Mouse, c.modifiers);
    EXPECT_EQ(UndoSteps(), before + 1);
    EXPECT_EQ(IsSelected(left), c.leftSelected);
    EXPECT_EQ(IsSelected(right), c.rightSelected);
  }
}

// The loop's ink shows while it is drawn; the repaint after the change
// leaves only the drawing.
TEST_F(LassoToolTest, TheLoopsInkIsRepaintedAwayWhenTheSelectionIsMade) {
  const std::vector<StrokePoint> loop = LoopAround({1500, 3000, 1500, 3000});
  const uint32_t halfway = kStepMilliseconds * loop.size() / 2;
  QImage duringLoop;
  Stroke(loop, PointerKind::Mouse, Qt::NoModifier, false, [&](uint32_t now) {
    if (duringLoop.isNull() && now >= halfway) duringLoop = Shown();
  });
  ASSERT_FALSE(duringLoop.isNull());
  const QPoint onTheInk = ClientOf(loop[loop.size() / 4].doc);
  EXPECT_EQ(duringLoop.pixel(onTheInk) & 0xFFFFFF, 0x000000u);
  const QImage after = Shown();
  EXPECT_EQ(after.pixel(onTheInk) & 0xFFFFFF, 0xFFFFFFu);
  view.InvalidateDrawing(nullptr);
  EXPECT_EQ(after, Shown());
}

// Only the trackers' contract is checked: a hold or a drag moves the
// selection by the drag in one change. The press and the drag lie far
// from every snap target.
TEST_F(LassoToolTest, APressOnTheSelectionDeselectsOrMovesIt) {
  CPicShape* square = AddShape(Outline(kLeftSquare));
  const Point press{855, 1155};
  const Point moved{press.x + 705, press.y + 510};
  std::vector<StrokePoint> held(60, StrokePoint{press});  // 600 ms still
  const std::vector<StrokePoint> drag = Walk({press, moved}, 45);
  held.insert(held.end(), drag.begin(), drag.end());
  struct Case {
    const char* what;
    std::vector<StrokePoint> press;
    bool staysSelected;
    Point shift;
  };
  const Case cases[] = {
      {"a click deselects everything", {{press}}, false, {0, 0}},
      {"a drag moves the selection", drag, true, moved - press},
      {"a hold and a drag move it", held, true, moved - press},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Select(square, true);
    const Rect before = BoundsOf(square);
    const int steps = UndoSteps();
    Stroke(c.press);
    EXPECT_EQ(IsSelected(square), c.staysSelected);
    const Rect after = BoundsOf(square);
    EXPECT_EQ(RectText(after), RectText({before.xmin + c.shift.x, before.xmax + c.shift.x,
                                         before.ymin + c.shift.y, before.ymax + c.shift.y}));
    if (c.shift != Point{0, 0}) {
      EXPECT_EQ(UndoSteps(), steps + 1);
      Page().Undo();
      EXPECT_EQ(RectText(BoundsOf(square)), RectText(before));
    }
  }
}

// A loop inside one filled face: a child object answers that it lies
// outside the loop (none of its outline is inside), so nothing of it is
// selected; the edited drawing is cut along the loop and the piece inside
// selected.
TEST_F(LassoToolTest, ALoopInsideAFilledFaceSelectsAPieceOfTheDrawingButNoneOfAChild) {
  const Rect big{1005, 3990, 1005, 3990};
  const Rect inner{2205, 2790, 2205, 2790};
  const Point centre{2500, 2500};
  const Point nearTheOutline{1200, 1200};
  {
    SCOPED_TRACE("a child object");
    CPicShape* child = AddShape(Outline(big));
    Stroke(LoopAround(inner, 0));
    EXPECT_FALSE(IsSelected(child));
    Path loop;
    ASSERT_EQ(MakeRectPath(loop, inner), 0);
    ASSERT_EQ(Path::BuildIndex(loop), 0);
    EXPECT_EQ(child->ClassifyAgainst(loop), kOutside);
    Path::FreeIndex(loop);
    Change([&] { child->Delete(); });
  }
  {
    SCOPED_TRACE("the edited drawing");
    DrawInGroup(Outline(big));
    const uint32_t edgesBefore = Group().map.edgeCount;
    Stroke(LoopAround(inner, 0));
    EXPECT_EQ(CheckMapInvariants(Group().map), "");
    EXPECT_GT(Group().map.edgeCount, edgesBefore) << "cut along the loop";
    const Loop* piece = FindLoopAtPoint(Group().map, MapPoint(centre.x, centre.y));
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(IsLoopFillSelected(*piece));
    const Loop* rest = FindLoopAtPoint(Group().map, MapPoint(nearTheOutline.x, nearTheOutline.y));
    ASSERT_NE(rest, nullptr);
    EXPECT_FALSE(IsLoopFillSelected(*rest));
  }
}

// Drawn at one pixel a twip, one point a pixel: the pen-down's first
// 8,000 points end on the left side, so a loop closed there would cut
// across the top-left corner, and the square near it, by a chord.
TEST_F(LassoToolTest, ALoopOfMoreThan8000PointsIsOneLoop) {
  CPicShape* nearTheCorner = AddShape(Outline({1100, 1600, 1100, 1600}));
  const Point start{2500, 1000};
  ZoomInOn(start);
  const std::vector<StrokePoint> loop =
      Walk({start, {4000, 1000}, {4000, 3000}, {1000, 3000}, {1000, 1000}, start}, 1);
  ASSERT_GT(loop.size(), kPointBufferMaxPoints + 1000u);
  const int before = UndoSteps();
  Stroke(loop);
  EXPECT_EQ(UndoSteps(), before + 1);
  EXPECT_TRUE(IsSelected(nearTheCorner));
}

// Every point of the zigzag is a corner and every step a segment of the
// fit: more than a path holds.
TEST_F(LassoToolTest, ALoopTooLongToFitFailsTheChangeKeepsTheSelectionAndTellsTheUser) {
  CPicShape* selected = AddShape(Outline(kLeftSquare));
  Select(selected, true);
  const Point start{100, 2000};
  ZoomInOn(start);
  std::vector<StrokePoint> zigzag;
  for (int i = 0; i < kPathMaxEntries + 100; ++i) {
    const int32_t row = i / 500;
    const int32_t column = row % 2 == 0 ? i % 500 : 499 - i % 500;
    zigzag.push_back({{start.x + 10 * column, start.y + 40 * row + (i % 2) * 10}});
  }
  const int before = UndoSteps();
  application.shown.clear();
  Stroke(zigzag);
  EXPECT_EQ(UndoSteps(), before);
  EXPECT_TRUE(IsSelected(selected));
  ASSERT_EQ(application.shown.size(), 1u);
  EXPECT_EQ(application.shown[0].first, kMsgOperationFailed);
}

TEST_F(LassoToolTest, TheCursorShowsAHandleTheSelectionOrTheLasso) {
  CPicShape* left = AddShape(Outline(kLeftSquare));
  AddShape(Outline(kRightSquare));
  Select(left, true);
  view.SetHandleMode(kScaleHandles);
  const Point corner{kLeftSquare.xmin, kLeftSquare.ymin};
  ASSERT_TRUE(view.TrackTransformHandle(corner, true));
  const int32_t handleCursor = host_.cursors.back();
  struct Case {
    const char* what;
    Point at;
    int32_t cursor;
  };
  const Case cases[] = {
      {"a handle, on the selection's corner", corner, handleCursor},
      {"the selection", {1000, 1000}, kCursorOverSelection},
      {"an unselected object", {3500, 1500}, kCursorLasso},
      {"empty space", {2500, 4000}, kCursorLasso},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CursorOf(tools.lasso, c.at, Qt::NoModifier, host_), c.cursor);
  }
  EXPECT_NE(handleCursor, kCursorOverSelection);
}

}  // namespace
}  // namespace penmoor
