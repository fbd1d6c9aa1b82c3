// DrawStyledPath: solid parts reach DrawPath in one call, styled lines
// go to StrokeStyledPath and special fills are drawn on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"

namespace penmoor {
namespace {

using Calls = std::vector<std::string>;

// For dashed lines p0 is the dash and p1 the gap; solid lines leave both at 0.
LineStyle Line(uint8_t kind, int16_t width, int16_t p0 = 0, int16_t p1 = 0) {
  LineStyle line{};
  line.kind = kind;
  line.colour = kBlue;
  line.width = width;
  line.params[0] = p0;
  line.params[1] = p1;
  return line;
}

// The struct starts zeroed, so the matrix is set to identity to give the gradient kinds a usable
// placement.
FillStyle Fill(uint8_t kind) {
  FillStyle fill{};
  fill.kind = kind;
  fill.colour = kRed;
  fill.secondColour = kGreen;
  Matrix::SetIdentity(fill.matrix);
  return fill;
}

TEST(StyledPathTest, StylesAreSplitBetweenDrawPathAndTheStyledWays) {
  Path square;
  ParsePath("0,0 10,0 10,10 0,10 0,0", square);
  const LineStyle solid = Line(kLineSolid, 2);
  const LineStyle dashed = Line(kLineDashed, 2, 40, 20);
  const FillStyle fill = Fill(kFillSolid);
  struct Case {
    const LineStyle* line;
    const FillStyle* fill;
    Calls expected;
  };
  // A solid line shares one DrawPath call with the fill. A dashed line cannot, so the fill goes
  // first without a line and the styled stroke then lies on top of it. With neither style nothing
  // is called.
  const Case cases[] = {
      {&solid, &fill, {"path fill #FF0000FF mode 0 line 2 #FFFF0000 mode 0"}},
      {&dashed, &fill, {"path fill #FF0000FF mode 0", "styled line 2 #FFFF0000 mode 0 kind 1"}},
      {&dashed, nullptr, {"styled line 2 #FFFF0000 mode 0 kind 1"}},
      {nullptr, nullptr, {}},
  };
  for (const Case& c : cases) {
    RecordingRenderer r;
    r.DrawStyledPath(square, c.line, c.fill);
    EXPECT_EQ(r.calls, c.expected);
  }
}

// The dashed line and the gradient would each leave DrawPath for a way of their own, so the empty
// log shows that the path is turned down before either is tried.
TEST(StyledPathTest, APathOfOnePointDrawsNothing) {
  Path dot;
  ParsePath("5,5", dot);
  const LineStyle dashed = Line(kLineDashed, 2, 40, 20);
  const FillStyle fill = Fill(kFillRadialGradient);
  RecordingRenderer r;
  r.DrawStyledPath(dot, &dashed, &fill);
  EXPECT_TRUE(r.calls.empty());
}

TEST(StyledPathTest, ASpecialFillIsNotPassedOnWithTheLine) {
  Path square;
  ParsePath("0,0 10,0 10,10 0,10 0,0", square);
  const LineStyle solid = Line(kLineSolid, 2);
  const FillStyle gradient = Fill(kFillLinearGradient);
  RecordingRenderer r;
  r.DrawStyledPath(square, &solid, &gradient);
  // How many calls the gradient itself makes is left open; the test needs just the last one, the
  // line drawn over it.
  ASSERT_FALSE(r.calls.empty());
  EXPECT_EQ(r.calls.back(), "path line 2 #FFFF0000 mode 0");  // after the fill, without it
}

// The base stroke of a pattern that cannot advance is the solid line, so
// a dash or gap of 0 or less never stalls the walk along the path.
TEST(StyledPathTest, APatternThatCannotAdvanceIsDrawnSolid) {
  // Replaces DrawPath alone, so CRenderer's own stroking of styled lines runs and its outcome is
  // caught here. RecordingRenderer would log the styled call instead. The line is read without a
  // null check, which holds because these draws have a line and no fill.
  struct PlainRenderer : CRenderer {
    PlainRenderer() : CRenderer(nullptr, nullptr) {}
    void DrawPath(const Path&, const LineStyle* line, const FillStyle*) override {
      lines.push_back(DescribeLine(*line) + " kind " + std::to_string(line->kind));
    }
    Calls lines;
  };
  Path stroke;
  ParsePath("0,0 100,0", stroke);
  // Each value is tested by itself, not as a sum: 40 and -1 would still move on by 39 a round, yet
  // the line is drawn solid.
  for (const LineStyle& line : {Line(kLineDashed, 3, 0, 20), Line(kLineDashed, 3, 40, 0),
                                Line(kLineDashed, 3, -5, 20), Line(kLineDashed, 3, 40, -1)}) {
    PlainRenderer r;
    r.DrawStyledPath(stroke, &line, nullptr);
    EXPECT_EQ(r.lines, Calls{"line 3 #FFFF0000 mode 0 kind 0"})
        << "dash " << line.params[0] << " gap " << line.params[1];
  }
}

}  // namespace
}  // namespace penmoor
