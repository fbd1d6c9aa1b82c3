// The Pencil in a drawing view: strokes from the mouse and from a pen
// become lines of the drawing in one change per press, shown as ink while
// they are drawn; the shape modes drag snapped shapes; the Ink Bottle
// restyles lines.
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "editing/tools/pencil_modes.h"
#include "editing/tools/tablet_binding.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/offscreen_view.h"
#include "model/geometry/point_buffer.h"
#include "model/geometry/units.h"
#include "model/planar/map_check.h"
#include "tests/editing/toolbox/hooked_source.h"
#include "tests/editing/toolbox/tool_view_fixture.h"
#include "tests/editing/view/pen_on_view.h"
#include "tests/platform/input/tablet_event_fixtures.h"
#include "tests/support/assistant_fixtures.h"
#include "tests/support/planar_fixtures.h"
#include "tests/support/stroke_samples.h"

namespace penmoor {
namespace {

// A rectangle from 1000,1000 to 3000,2200 drawn roughly, its corners a
// little off and its points a little shaky.
std::vector<Point> RoughRectangle() {
  PointBuffer samples;
  Jitter jitter(7, 12);
  SamplePolyline(samples, {{1000, 1000}, {3000, 1010}, {2990, 2200}, {1010, 2190}, {1000, 1000}},
                 80, jitter);
  return {samples.points, samples.points + samples.count};
}

std::vector<StrokePoint> AsStroke(const std::vector<Point>& points) {
  return {points.begin(), points.end()};
}

class PencilToolTest : public ToolViewTest {
 protected:
  std::vector<Edge*> Edges() { return MapEdges(Group().map); }
  int UndoSteps() {
    int n = 0;
    for (const UndoRecord* r = Page().undoList; r != nullptr; r = r->next) ++n;
    return n;
  }
  LineStyle StyleOf(const Edge& edge) {
    LineStyle style;
    GetLineStyle(Group().map, edge.line & kStyleIndexMask, style);
    return style;
  }
  // The map's edges in twips, with their bounds.
  Rect EdgeBounds() {
    Rect all;
    Rect::SetEmpty(all);
    for (const Edge* e : Edges()) {
      Rect::IncludePoint(e->curve.start, all);
      Rect::IncludePoint(e->curve.end, all);
    }
    Rect::Shift(all, -kMapFracBits, all);
    return all;
  }
  void ExpectSoundMap() { EXPECT_EQ(CheckMapInvariants(Group().map), ""); }

  // The window as it now shows, and as a repaint of everything shows it.
  QImage Shown() { return view.grab(view.ClientRect()).toImage().convertToFormat(QImage::Format_RGB32); }
  QImage Repainted() {
    view.InvalidateDrawing(nullptr);
    return Shown();
  }

  // Steps of strokes drawn one after the other, each pressed at its first
  // point, moved kStepMilliseconds a point and released at its last;
  // the next begins `gap` ms after the release.
  std::vector<InputStep> Steps(const std::vector<std::vector<Point>>& strokes, PointerKind kind,
                               uint32_t gap = 0) {
    std::vector<InputStep> steps;
    uint32_t at = 0;
    for (const std::vector<Point>& stroke : strokes) {
      for (const Point& p : stroke) {
        steps.push_back({at, view.mapToGlobal(ClientOf(p)), Qt::LeftButton, {}, 0.5, kind});
        at += kStepMilliseconds;
      }
      steps.push_back({at, steps.back().global, Qt::NoButton, {}, 0, kind});
      at += gap;
    }
    return steps;
  }

  // Installs the script and presses at its first step; the tool's loop
  // reads the rest until its capture ends. Pen steps reach the tablet.
  void Play(std::vector<InputStep> steps, std::function<void(uint32_t)> hook = nullptr) {
    script_ = std::make_unique<ScriptedInputSource>(std::move(steps));
    script_->SetTabletTarget(&view);
    source_ = std::make_unique<HookedSource>(*script_, std::move(hook));
    SetInputSource(source_.get());
    PressAt(script_->CursorPos());
  }
  // A press at a screen point and its release, as the view gets them.
  void PressAt(QPoint global) {
    view.OnLButtonDown(0, view.mapFromGlobal(global));
    view.OnLButtonUp(0, view.mapFromGlobal(CurrentInputSource().CursorPos()));
  }
  // The script's clock moved on to time.
  void WaitUntil(uint32_t time) {
    while (static_cast<int32_t>(script_->TickCount() - time) < 0) script_->WaitForInput();
  }
  uint32_t Now() const { return script_->TickCount(); }

  void Drag(uint8_t mode, Point from, Point to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    tools.pencil.SetMode(mode);
    const Point mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
    Stroke({{from}, {mid}, {to}}, PointerKind::Mouse, modifiers);
  }

  NormalAssistant assistant_;
  std::unique_ptr<ScriptedInputSource> script_;
  std::unique_ptr<HookedSource> source_;
};

TEST_F(PencilToolTest, StraightenMakesARoughRectangleExactInOneUndoStepThatUndoTakesAway) {
  const int before = UndoSteps();
  Stroke(AsStroke(RoughRectangle()));
  EXPECT_EQ(UndoSteps(), before + 1);
  ExpectSoundMap();
  const std::vector<Edge*> edges = Edges();
  ASSERT_EQ(edges.size(), 4u);
  for (const Edge* e : edges) {
    EXPECT_TRUE(e->curve.isLine);
    EXPECT_TRUE(e->curve.start.x == e->curve.end.x || e->curve.start.y == e->curve.end.y)
        << "an axis-parallel side";
    const LineStyle style = StyleOf(*e);
    EXPECT_EQ(style.colour, kBlack);
    EXPECT_EQ(style.width, 20);
  }
  EXPECT_EQ(CountBoundedFaces(Group().map), 1);

  Page().Undo();
  EXPECT_TRUE(Edges().empty());
  ExpectSoundMap();
}

TEST_F(PencilToolTest, SmoothFitsTheSameStrokeWithCurves) {
  tools.pencil.SetMode(kPencilSmooth);
  Stroke(AsStroke(RoughRectangle()));
  ExpectSoundMap();
  int curves = 0;
  for (const Edge* e : Edges()) curves += e->curve.isLine ? 0 : 1;
  EXPECT_GT(curves, 0);
  EXPECT_EQ(CountBoundedFaces(Group().map), 1) << "the stroke's ends were joined";
}

// A click gives a one-point stroke, which fits to nothing; a shape needs
// a drag longer than 5/100 inch (70 twips here).
TEST_F(PencilToolTest, AClickAddsNothingNorDoesAShortShapeDrag) {
  const std::vector<StrokePoint> click = {{{1440, 1440}}};
  const std::vector<StrokePoint> shortDrag = {{{1440, 1440}}, {{1500, 1440}}};  // 4 pixels
  struct Case {
    uint8_t mode;
    const std::vector<StrokePoint>& press;
  };
  const Case cases[] = {{kPencilStraighten, click}, {kPencilSmooth, click},
                        {kPencilInk, click},        {kPencilRectangle, click},
                        {kPencilRectangle, shortDrag}, {kPencilOval, shortDrag},
                        {kPencilLine, shortDrag}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << ", " << c.press.size() << " points");
    tools.pencil.SetMode(c.mode);
    Stroke(c.press);
    EXPECT_TRUE(Edges().empty());
  }
}

// The ink shows in the pencil's colour while the stroke is drawn; the
// repaint after the change leaves only the drawing. Without an off-screen
// image the ink shows as inverted pixels.
TEST_F(PencilToolTest, TheInkShowsWhileDrawingAndTheRepaintReplacesIt) {
  class NoOffscreen final : public OffscreenSettings {
   public:
    bool OffscreenEnabled() const override { return false; }
    bool SixteenBitOffscreen() const override { return false; }
  } noOffscreen;
  struct Case {
    const char* what;
    const OffscreenSettings* settings;
    uint32_t ink;
  };
  const Case cases[] = {{"into the off-screen image", nullptr, 0xFF0000},
                        {"as drag feedback", &noOffscreen, 0x000000}};
  tools.pencil.SetColor(kRed);
  const std::vector<Point> points = RoughRectangle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOffscreenSettings(c.settings);
    COffscreenView::ResetOffscreenBuffers();
    QImage duringStroke;
    const uint32_t halfway = kStepMilliseconds * points.size() / 2;
    Play(Steps({points}, PointerKind::Mouse), [&](uint32_t now) {
      if (duringStroke.isNull() && now >= halfway) duringStroke = Shown();
    });
    ASSERT_FALSE(duringStroke.isNull());
    for (size_t i = 1; i < points.size() / 2 - 1; i += 5) {
      EXPECT_EQ(duringStroke.pixel(ClientOf(points[i])) & 0xFFFFFF, c.ink) << i;
    }
    EXPECT_EQ(Edges().size(), 4u);
    const QImage after = Shown();
    EXPECT_EQ(after, Repainted());
    Page().Undo();
  }
  SetOffscreenSettings(nullptr);
}

TEST_F(PencilToolTest, ARectangleDraggedNearlySquareBecomesSquareWhileSnapping) {
  struct Case {
    const char* what;
    Qt::KeyboardModifiers modifiers;
    bool square;
  };
  const Case cases[] = {{"snapping", Qt::NoModifier, true},
                        {"Shift held: no snapping", Qt::ShiftModifier, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drag(kPencilRectangle, {1000, 1000}, {2400, 2460}, c.modifiers);
    ExpectSoundMap();
    ASSERT_EQ(Edges().size(), 4u);
    EXPECT_EQ(CountBoundedFaces(Group().map), 1);
    const Rect box = EdgeBounds();
    EXPECT_EQ(box.xmax - box.xmin == box.ymax - box.ymin, c.square)
        << box.xmax - box.xmin << " x " << box.ymax - box.ymin;
    Page().Undo();
  }
}

TEST_F(PencilToolTest, TheInkBottleRestylesTheChainItClicks) {
  Drag(kPencilRectangle, {1000, 1000}, {2000, 2000});
  Drag(kPencilLine, {3000, 1000}, {3000, 2000});
  ASSERT_EQ(Edges().size(), 5u);
  tools.pencil.SetColor(kRed);
  tools.pencil.SetMode(kPencilInkBottle);
  const int before = UndoSteps();
  Click({1000, 1500});
  EXPECT_EQ(UndoSteps(), before + 1);
  ExpectSoundMap();
  int red = 0;
  for (const Edge* e : Edges()) {
    const bool onTheLine = e->curve.start.x == (3000 << kMapFracBits) && e->curve.isLine &&
                           e->curve.end.x == e->curve.start.x;
    EXPECT_EQ(StyleOf(*e).colour, onTheLine ? kBlack : kRed);
    red += StyleOf(*e).colour == kRed ? 1 : 0;
  }
  EXPECT_EQ(red, 4) << "the rectangle's four sides";
}

// A pen through the running tablet layer, the view's context open.
class PencilPenTest : public PencilToolTest {
 protected:
  void SetUp() override {
    PencilToolTest::SetUp();
    pen_ = std::make_unique<PenOnView>(view);
    ASSERT_NE(view.Tablet().context, kNoTabletContext);
  }
  void TearDown() override {
    pen_.reset();
    PencilToolTest::TearDown();
  }

  std::unique_ptr<PenOnView> pen_;
};

// How a press with the tablet's context open ends: a pen's capture goes
// on for 600 ms after the pen is lifted, or ends when it leaves the
// tablet; without pen-down packets the mouse is tracked after 100 ms.
TEST_F(PencilPenTest, APenStrokeAndAMouseStrokeBothDrawAndEndTheirOwnWay) {
  struct Case {
    const char* what;
    PointerKind kind;
    bool leaveTablet;
    int32_t endAfterRelease;
  };
  // The last pen-down packet comes a step before the release.
  const int32_t penUpEnd = 601 - static_cast<int32_t>(kStepMilliseconds);
  const Case cases[] = {
      {"the pen, lifted", PointerKind::Pen, false, penUpEnd},
      {"the pen, leaving the tablet 50 ms after the lift", PointerKind::Pen, true, 50},
      {"the mouse", PointerKind::Mouse, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<InputStep> steps = Steps({RoughRectangle()}, c.kind);
    const uint32_t release = steps.back().at;
    bool left = false;
    Play(steps, [&](uint32_t now) {
      if (c.leaveTablet && !left && now >= release + 50) {
        left = true;
        tablettest::SendProximity(QEvent::TabletLeaveProximity, pen_->stylus.pen, now);
      }
    });
    // Not before its time, and noticed within one wake-up of the waiting
    // loop.
    const int32_t ended = static_cast<int32_t>(Now() - release);
    EXPECT_GE(ended, c.endAfterRelease - 1);
    EXPECT_LE(ended, c.endAfterRelease + static_cast<int32_t>(ScriptedInputSource::kWakeUpMilliseconds));
    ExpectSoundMap();
    EXPECT_EQ(Edges().size(), 4u);
    EXPECT_EQ(CountBoundedFaces(Group().map), 1);
    Page().Undo();
    tablettest::SendProximity(QEvent::TabletEnterProximity, pen_->stylus.pen, Now());
  }
}

TEST_F(PencilPenTest, APenPutDownAgainWithin600MsGoesOnWithTheSameChange) {
  const std::vector<Point> first = {{1000, 1000}, {1500, 1000}, {2000, 1000}, {2500, 1000}};
  const std::vector<Point> second = {{1000, 2000}, {1500, 2000}, {2000, 2000}, {2500, 2000}};
  struct Case {
    uint32_t gap;
    int presses;
  };
  for (const Case& c : {Case{300, 1}, Case{800, 2}}) {
    SCOPED_TRACE(testing::Message() << c.gap << " ms between the strokes");
    const int before = UndoSteps();
    const std::vector<InputStep> steps = Steps({first, second}, PointerKind::Pen, c.gap);
    Play(steps);
    EXPECT_EQ(Edges().size(), c.presses == 1 ? 2u : 1u);
    if (c.presses == 2) {
      const InputStep& secondPress = steps[first.size() + 1];
      WaitUntil(secondPress.at);
      PressAt(secondPress.global);
    }
    EXPECT_EQ(UndoSteps(), before + c.presses);
    EXPECT_EQ(Edges().size(), 2u);
    ExpectSoundMap();
    for (int i = 0; i < c.presses; ++i) Page().Undo();
    EXPECT_TRUE(Edges().empty());
  }
}

}  // namespace
}  // namespace penmoor
