// Brush strokes made with a pen through the running tablet layer: the
// pressure sizes the brush, a short lift goes on with the same stroke, and
// a tablet that sends nothing hands the stroke to the mouse.
#include <QEvent>

#include <memory>

#include "editing/tools/tablet_binding.h"
#include "editing/view/view_tracking.h"
#include "tests/editing/toolbox/brush_fixture.h"
#include "tests/editing/view/pen_on_view.h"
#include "tests/platform/input/tablet_event_fixtures.h"

namespace penmoor {
namespace {

// The height at which the pressure strokes run and around which PaintedHeightAt samples: 192
// pixels at 15 twips each.
constexpr int32_t kStrokeY = 2880;

class BrushPenTest : public BrushViewTest {
 protected:
  // The pen is built on the view, so the base class sets up first and TearDown drops the pen
  // before the view's own teardown. The asserts stop a test whose strokes would have no tablet
  // context or pressure behind them.
  void SetUp() override {
    BrushViewTest::SetUp();
    pen_ = std::make_unique<PenOnView>(view);
    ASSERT_NE(view.Tablet().context, kNoTabletContext);
    ASSERT_EQ(view.Tablet().hasPressure, 1);
    current = &tools.brush;
  }
  void TearDown() override {
    pen_.reset();
    BrushViewTest::TearDown();
  }

  // How tall the painted area is at x (twips), to a pixel.
  int32_t PaintedHeightAt(int32_t x) {
    int32_t height = 0;
    for (int32_t y = kStrokeY - 450; y <= kStrokeY + 450; y += kTwipsPerPixel) {
      if (FillColourAt({x, y}) == kRedPaint) height += kTwipsPerPixel;
    }
    return height;
  }

  // Two pen strokes with the pen lifted in between for liftMilliseconds,
  // pressed at the first stroke's start like the view's press.
  void StrokeLiftStroke(const std::vector<StrokePoint>& first, uint32_t liftMilliseconds,
                        const std::vector<StrokePoint>& second) {
    std::vector<InputStep> steps;
    uint32_t at = 0;
    auto add = [&](Point doc, bool down) {
      steps.push_back({at, view.mapToGlobal(ClientOf(doc)), down ? Qt::LeftButton : Qt::NoButton,
                       Qt::NoModifier, down ? 0.5 : 0, PointerKind::Pen});
      at += kStepMilliseconds;
    };
    for (const StrokePoint& p : first) add(p.doc, true);
    add(first.back().doc, false);
    // The lift adds to the usual spacing: the pen goes down again liftMilliseconds plus two steps
    // after it was reported up, with one hover report at the new place in between.
    at += liftMilliseconds;
    add(second.front().doc, false);
    for (const StrokePoint& p : second) add(p.doc, true);
    add(second.back().doc, false);
    ScriptedInputSource script(std::move(steps));
    script.SetTabletTarget(&view);
    // The script has to be in place before the press. It is a local object, so it is taken out
    // again before returning.
    SetInputSource(&script);
    view.OnLButtonDown(0, ClientOf(first.front().doc));
    view.OnLButtonUp(0, ClientOf(second.back().doc));
    SetInputSource(nullptr);
  }

  std::unique_ptr<PenOnView> pen_;
};

TEST_F(BrushPenTest, RisingPressureWidensTheBrushWhenItUsesPressure) {
  struct Case {
    const char* what;
    bool usePressure;
    bool widens;
  } cases[] = {
      {"with pressure", true, true},
      {"without pressure", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tools.brush.SetUsePressure(c.usePressure);
    std::vector<StrokePoint> ramp = Line({1440, kStrokeY}, {4320, kStrokeY}, 48);
    // Pressure rises evenly from 0.05 to 1 over 49 points. It is about 0.14 at x = 1700 and 0.93
    // at x = 4100, where the heights are measured.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i].pressure = 0.05 + 0.95 * i / (ramp.size() - 1);
    ExpectOneUndoStep([&] { Stroke(ramp, PointerKind::Pen); });
    const int32_t nearStart = PaintedHeightAt(1700);
    const int32_t nearEnd = PaintedHeightAt(4100);
    EXPECT_GE(nearEnd, 17 * kTwipsPerPixel) << "the 20-pixel brush at (nearly) full pressure";
    if (c.widens) {
      EXPECT_LE(nearStart, 6 * kTwipsPerPixel);
    } else {
      EXPECT_NEAR(nearStart, nearEnd, kTwipsPerPixel);
    }
    // ExpectOneUndoStep ends with a redo, so the stroke is still in the drawing and must go before
    // the next case.
    Page().Undo();
  }
}

TEST_F(BrushPenTest, AShortLiftGoesOnWithTheStrokeAndALongOneEndsIt) {
  struct Case {
    const char* what;
    uint32_t lift;
    bool secondPainted;
  } cases[] = {
      {"lifted for 300 ms", 300, true},
      {"lifted for 900 ms", 900, false},
  };
  // The two lines lie 1800 twips, or 120 pixels, apart, so a 20-pixel brush cannot reach from one
  // to the other. Paint at the midpoint, y = 2900, would mean the lift had been drawn as a stroke.
  const std::vector<StrokePoint> first = Line({1440, 2000}, {2400, 2000}, 8);
  const std::vector<StrokePoint> second = Line({1440, 3800}, {2400, 3800}, 8);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Also holds the continued stroke to a single undo step, although the pen went down twice.
    ExpectOneUndoStep([&] { StrokeLiftStroke(first, c.lift, second); });
    EXPECT_EQ(FillColourAt({2000, 2000}), kRedPaint);
    EXPECT_EQ(FillColourAt({2000, 3800}), c.secondPainted ? kRedPaint : 0u);
    EXPECT_EQ(FillColourAt({2000, 2900}), 0u) << "nothing painted across the lift";
    Page().Undo();
  }
}

TEST_F(BrushPenTest, AMouseClickWithTheTabletSilentStillPaints) {
  const Point at{2880, 2880};
  // SetUp has already made sure of an open tablet context with pressure, so the click must paint
  // in spite of it.
  Click(at);
  ExpectSound();
  EXPECT_EQ(FillColourAt(at), kRedPaint);
}

}  // namespace
}  // namespace penmoor
