// The Brush and Eraser strokes and the Paint Bucket and Faucet clicks in a
// real view: what they do to the edited group's drawing and to the
// screen, each as one undo step that leaves a sound map.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "editing/tools/brush_stroke_map.h"
#include "editing/view/view_tools.h"
#include "model/planar/colours.h"
#include "tests/editing/toolbox/brush_fixture.h"
#include "tests/editing/toolbox/tool_fakes.h"
#include "tests/editing/tools/fill_fixtures.h"

namespace penmoor {
namespace {

constexpr Point kCentre{2880, 2880};
const std::string kSquare = ClockwiseSquare(1440, 1440, 4320, 4320);

class BrushToolTest : public BrushViewTest {
 protected:
  void UseBucket(CBrushTool& tool) {
    tool.SetMode(kBrushBucketMode);
    current = &tool;
  }
};

TEST_F(BrushToolTest, TheBucketFillsTheClosedFaceUnderTheClickAndTheViewShowsIt) {
  Draw(kSquare);
  UseBucket(tools.brush);
  ExpectOneUndoStep([&] { Click(kCentre); });
  EXPECT_EQ(FillColourAt(kCentre), kRedPaint);
  EXPECT_EQ(FillColourAt({5000, 2880}), 0u) << "the paper around stays empty";
  EXPECT_EQ(ShownAt(kCentre), kRedPixel);
}

TEST_F(BrushToolTest, SmallGapsCloseOnlyWithAGapSize) {
  struct Case {
    const char* what;
    int32_t gapSize;
    bool fills;
  } cases[] = {
      {"Close Small Gaps", 8, true},
      {"Don't Close Gaps", 0, false},
  };
  UseBucket(tools.brush);
  int32_t left = 360;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 60 twips open: 4 pixels at 100 %, less than 8 hundredths of an inch.
    Draw(OpenSquare(left, 1440, 1440, 60));
    const std::vector<EdgeState> before = EdgeStates(Group().map);
    tools.brush.SetGapSize(c.gapSize);
    const Point inside{left + 720, 2160};
    Click(inside);
    ExpectSound();
    EXPECT_EQ(FillColourAt(inside), c.fills ? kRedPaint : 0u);
    if (!c.fills) {
      EXPECT_EQ(EdgeStates(Group().map), before) << "no bridge either";
    }
    left += 2880;
  }
}

TEST_F(BrushToolTest, TheFaucetTakesOffTheFillOrTheLineUnderTheClick) {
  Draw(kSquare, kRedPaint);
  UseBucket(tools.eraser);
  ExpectOneUndoStep([&] { Click(kCentre); });
  EXPECT_EQ(FillColourAt(kCentre), 0u);
  EXPECT_EQ(ShownAt(kCentre), 0xFFFFFFu);

  const Point onTopSide{2880, 1440};
  ExpectOneUndoStep([&] { Click(onTopSide); });
  for (const Edge* edge : MapEdges(Group().map)) EXPECT_EQ(edge->line & kStyleIndexMask, 0);
}

TEST_F(BrushToolTest, PaintInsideKeepsTheStrokeInTheFaceItStartedIn) {
  Draw(kSquare);
  tools.brush.SetMode(kBrushInsideMode);
  current = &tools.brush;
  ExpectOneUndoStep([&] { Stroke(Line({2000, 2880}, {5200, 2880}, 16)); });
  EXPECT_EQ(FillColourAt({2400, 2880}), kRedPaint);
  EXPECT_EQ(FillColourAt({4800, 2880}), 0u) << "nothing beyond the square's side";
}

TEST_F(BrushToolTest, AnEraserPassCutsAFilledFaceInTwo) {
  Draw(kSquare, kRedPaint);
  current = &tools.eraser;
  ExpectOneUndoStep([&] { Stroke(Line({2880, 900}, {2880, 4860}, 20)); });
  EXPECT_EQ(FilledFaceCount(), 2);
  EXPECT_EQ(FillColourAt(kCentre), 0u);
  EXPECT_EQ(FillColourAt({2000, 2880}), kRedPaint);
  EXPECT_EQ(FillColourAt({3760, 2880}), kRedPaint);
  EXPECT_EQ(ShownAt(kCentre), 0xFFFFFFu);
}

TEST_F(BrushToolTest, ARingStrokePaintsAFaceWithAHole) {
  current = &tools.brush;
  // The 20-pixel brush along a circle of 60 pixels' radius.
  ExpectOneUndoStep([&] { Stroke(Circle(kCentre, 900, 36)); });
  const Loop* ring = FaceAt({kCentre.x + 900, kCentre.y});
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(ring->firstChild, nullptr) << "the ring has a hole";
  EXPECT_FALSE(IsOuter(*ring->firstChild));
  EXPECT_EQ(FillColourAt({kCentre.x + 900, kCentre.y}), kRedPaint);
  EXPECT_EQ(FillColourAt({kCentre.x, kCentre.y - 900}), kRedPaint);
  EXPECT_EQ(FillColourAt(kCentre), 0u);
  EXPECT_EQ(FillColourAt({kCentre.x + 1400, kCentre.y}), 0u);
  EXPECT_EQ(ShownAt({kCentre.x - 900, kCentre.y}), kRedPixel);
  EXPECT_EQ(ShownAt(kCentre), 0xFFFFFFu);
}

TEST_F(BrushToolTest, AClickWithoutMovementPaintsOneFootprint) {
  current = &tools.brush;
  Click(kCentre);
  ExpectSound();
  EXPECT_EQ(FillColourAt(kCentre), kRedPaint);
  EXPECT_EQ(FillColourAt({kCentre.x + 8 * kTwipsPerPixel, kCentre.y}), kRedPaint) << "20 pixels across";
  EXPECT_EQ(FillColourAt({kCentre.x + 12 * kTwipsPerPixel, kCentre.y}), 0u);
}

// Capture units are a quarter pixel and the pointer may be dragged far
// beyond the window: the painted area must stop at the window's edge,
// however far the pointer went.
TEST_F(BrushToolTest, AStrokeFarOutsideTheWindowPaintsUpToItsEdgeOnly) {
  const QRect client = view.ClientRect();
  const int32_t rightEdge = client.width() * kTwipsPerPixel;
  struct Case {
    const char* what;
    Point far;
    Point painted;  // on the way out, inside the window
  } cases[] = {
      {"far to the right", {kCentre.x + 2'000'000, kCentre.y}, {rightEdge - 100, kCentre.y}},
      {"far up and left", {kCentre.x - 1'500'000, kCentre.y - 1'500'000}, {1500, 1500}},
  };
  current = &tools.brush;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stroke({{kCentre}, {c.far}, {c.far}});
    ExpectSound();
    EXPECT_EQ(FillColourAt(kCentre), kRedPaint);
    EXPECT_EQ(FillColourAt(c.painted), kRedPaint);
    Rect bounds;
    GetMapBounds(Group().map, false, &bounds, nullptr);
    Rect::Shift(bounds, -kMapFracBits, bounds);
    // The region keeps 10 pixels beyond the window, and the brush is 20.
    const int32_t reach = 25 * kTwipsPerPixel;
    EXPECT_LE(bounds.xmax, rightEdge + reach);
    EXPECT_GE(bounds.xmin, -reach);
    EXPECT_GE(bounds.ymin, -reach);
    Page().Undo();
  }
}

// Paint Behind leaves an existing fill as it is, so what the screen shows
// under the stroke tells the ink from the drawing.
class InkWatcher : public QObject {
 public:
  InkWatcher(CTabloView& view, QPoint at) : view_(view), at_(at) { view.installEventFilter(this); }
  ~InkWatcher() override { view_.removeEventFilter(this); }
  bool sawInk = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QImage& image = view_.Buffer().Image();
    if (event->type() == QEvent::Paint && image.rect().contains(at_) &&
        (image.pixel(at_) & 0xFFFFFF) == kRedPixel) {
      sawInk = true;
    }
    return false;
  }

 private:
  CTabloView& view_;
  QPoint at_;
};

TEST_F(BrushToolTest, InkShowsWhileTrackingAndTheDrawingReplacesItAfterwards) {
  Draw(kSquare, kBluePaint);
  ASSERT_EQ(ShownAt(kCentre), kBluePixel);
  tools.brush.SetMode(kBrushBehindMode);
  current = &tools.brush;
  // The window takes paints once the platform has shown it.
  QCoreApplication::processEvents();
  ASSERT_TRUE(view.testAttribute(Qt::WA_Mapped));
  InkWatcher watcher(view, ClientOf(kCentre));
  Stroke(Line({kCentre.x - 300, kCentre.y}, {kCentre.x + 300, kCentre.y}, 6));
  EXPECT_TRUE(watcher.sawInk);
  EXPECT_EQ(ShownAt(kCentre), kBluePixel);
}

TEST_F(BrushToolTest, EraseAllEmptiesTheActiveViewsGroupInOneStep) {
  Draw(kSquare, kRedPaint);
  SetActiveView(&view);
  tools.brush.OnPaletteDblClk();
  EXPECT_EQ(Group().map.edgeCount, 4u) << "the brush erases nothing";
  ExpectOneUndoStep([&] { tools.eraser.OnPaletteDblClk(); });
  EXPECT_EQ(Group().map.edgeCount, 0u);
  SetActiveView(nullptr);
}

// A drag after the click aims a linear gradient: its ramp runs along the
// drag, whichever way that goes.
TEST_F(BrushToolTest, ADragAfterTheBucketClickAimsTheGradient) {
  struct Case {
    const char* what;
    Point dragEnd;
    bool alongX;
  } cases[] = {
      {"a drag to the right", {kCentre.x + 900, kCentre.y}, true},
      {"a drag downward", {kCentre.x, kCentre.y + 900}, false},
  };
  Draw(kSquare);
  FillStyle gradient{};
  gradient.kind = kFillLinearGradient;
  gradient.colour = kRedPaint;
  gradient.secondColour = kBluePaint;
  Matrix::SetIdentity(gradient.matrix);
  tools.brush.SetFill(gradient);
  UseBucket(tools.brush);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stroke(Line(kCentre, c.dragEnd, 10));
    ExpectSound();
    const Loop* face = FaceAt(kCentre);
    ASSERT_NE(face, nullptr);
    FillStyle placed;
    GetFillStyle(Group().map, face->fill & kStyleIndexMask, placed);
    EXPECT_EQ(placed.kind, kFillLinearGradient);
    // The ramp is the fill square's y axis.
    Point ramp;
    Matrix::TransformVector(placed.matrix, {0, 16000}, ramp);
    EXPECT_EQ(std::abs(ramp.x) > std::abs(ramp.y), c.alongX) << ramp;
    EXPECT_FALSE(view.FeedbackActive());
  }
}

// With Lock Gradient the fill keeps its own matrix: a drag after the
// click places nothing.
TEST_F(BrushToolTest, ALockedGradientKeepsItsMatrix) {
  Draw(kSquare);
  FillStyle gradient{};
  gradient.kind = kFillLinearGradient;
  gradient.colour = kRedPaint;
  gradient.secondColour = kBluePaint;
  Matrix::SetIdentity(gradient.matrix);
  tools.brush.SetFill(gradient);
  tools.brush.SetGradientMode(GradientMode::kLockGradient);
  UseBucket(tools.brush);
  Stroke(Line(kCentre, {kCentre.x + 900, kCentre.y}, 10));
  ExpectSound();
  const Loop* face = FaceAt(kCentre);
  ASSERT_NE(face, nullptr);
  FillStyle placed;
  GetFillStyle(Group().map, face->fill & kStyleIndexMask, placed);
  EXPECT_EQ(placed.kind, kFillLinearGradient);
  EXPECT_TRUE(Matrix::IsIdentity(placed.matrix));
}

// The bar's colour button shows the fill as the placement aimed it, for a
// bucket click and for a brush stroke.
TEST_F(BrushToolTest, AfterAPlacementTheColourButtonShowsThePlacedFill) {
  constexpr uint32_t kFillColor = 32968;
  tooltest::FakeHost host;
  tooltest::FakeFrame frame;
  host.main = host.current = &frame;
  tools.brush.LayoutPanel(frame.toolbar, true);
  FillStyle gradient{};
  gradient.kind = kFillLinearGradient;
  gradient.colour = kRedPaint;
  gradient.secondColour = kBluePaint;
  Matrix::SetIdentity(gradient.matrix);
  struct Case {
    const char* what;
    bool bucket;
  } cases[] = {{"a bucket click and drag", true}, {"a brush stroke", false}};
  Draw(kSquare);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tools.brush.SetFill(gradient);
    if (c.bucket) {
      UseBucket(tools.brush);
    } else {
      tools.brush.SetMode(0);
      current = &tools.brush;
    }
    frame.toolbar.Control(tools.brush, kFillColor).SetValue(static_cast<int32_t>(kBlack));
    Stroke(Line(kCentre, {kCentre.x + 900, kCentre.y + 300}, 10));
    const Loop* face = FaceAt(kCentre);
    ASSERT_NE(face, nullptr);
    FillStyle placed;
    GetFillStyle(Group().map, face->fill & kStyleIndexMask, placed);
    ASSERT_FALSE(Matrix::IsIdentity(placed.matrix)) << "the placement aimed the gradient";
    const FillStyle& shown = frame.toolbar.Control(tools.brush, kFillColor).fill;
    EXPECT_EQ(shown.kind, kFillLinearGradient);
    EXPECT_EQ(shown.secondColour, kBluePaint);
    EXPECT_EQ(shown.matrix, placed.matrix);
  }
}

}  // namespace
}  // namespace penmoor
