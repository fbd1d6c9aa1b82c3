// Styled lines: dashes, dots, ragged runs, stipples and hatches laid out
// along a path in view twips, reproducibly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/units.h"
#include "render/renderer/path_walker.h"
#include "tests/render/renderer/device_log.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/render/renderer/shape_fixture.h"
#include "tests/render/renderer/style_builders.h"

namespace penmoor {
namespace {

using Texts = std::vector<std::string>;

// The colour is fixed at blue because the scan tests below look for blue pixels. What each params
// value means depends on the kind: a dashed line takes dash and gap, a dotted one its dot space.
LineStyle Styled(uint8_t kind, int16_t width, std::vector<int16_t> params) {
  return MakeLine(kind, width, kBlue, params);
}

// Each call draws with a renderer of its own, so nothing carries over from one line to the next.
// The fill is null, which leaves just the line's output in the log. An object matrix has to be
// joined before drawing, since the pattern is laid out on the transformed path.
std::vector<LoggedPath> DrawLine(const std::string& pathText, const LineStyle& line,
                                 const Matrix* objectMatrix = nullptr) {
  Path path;
  ParsePath(pathText, path);
  DeviceLogRenderer r;
  if (objectMatrix) r.ConcatObjectMatrix(*objectMatrix);
  r.DrawStyledPath(path, &line, nullptr);
  return r.log;
}

// Where each stamped dot was placed.
std::vector<Point> Origins(const std::vector<LoggedPath>& log) {
  std::vector<Point> origins;
  for (const LoggedPath& p : log) origins.push_back(p.origin);
  return origins;
}

Texts TextsOf(const std::vector<LoggedPath>& log) {
  Texts texts;
  for (const LoggedPath& p : log) texts.push_back(p.Text());
  return texts;
}

TEST(PathWalkerTest, StepsAcrossCurvesAndStopsAtTheEnd) {
  Path path;
  ParsePath("0,0 30,0 30,40", path);
  PathWalker walker;
  walker.Init(path);
  std::vector<Point> seen;
  // The path is 30 + 40 = 70 long, so steps of 20 land at 0, 20, 40 and 60. The next step would
  // reach 80; the walker stops on the last point instead and sets atEnd, so the end itself is not
  // among the points seen.
  for (; !walker.atEnd; walker.Advance(20)) seen.push_back(walker.Position());
  EXPECT_EQ(seen, (std::vector<Point>{{0, 0}, {20, 0}, {30, 10}, {30, 30}}));
  EXPECT_EQ(walker.Position(), (Point{30, 40}));

  Path dot;
  ParsePath("5,5", dot);
  // A path of one point has no length, so the walk is over before its first step and a loop like
  // the one above never runs.
  walker.Init(dot);
  EXPECT_TRUE(walker.atEnd);
}

TEST(DashedLineTest, DashesJoinAcrossCornersAndGapsStartNewStrokes) {
  struct Case {
    const char* path;
    int16_t dash, gap;
    Texts strokes;
  };
  // In the second case a dash of 50 takes the whole first side and 10 of the second, as one stroke
  // with a corner. The gap of 10 leads to y 20, where the 20 left are too short for a full dash
  // and the stroke is cut at the end. In the third the path ends inside the first dash.
  const Case cases[] = {
      {"0,0 100,0", 30, 20, {"0,0 30,0", "50,0 80,0"}},
      {"0,0 40,0 40,40", 50, 10, {"0,0 40,0 40,10", "40,20 40,40"}},
      {"0,0 10,0", 30, 20, {"0,0 10,0"}},
  };
  for (const Case& c : cases) {
    const auto log = DrawLine(c.path, Styled(kLineDashed, 4, {c.dash, c.gap}));
    Texts strokes;
    for (const LoggedPath& p : log) {
      // A dash reaches the device as a solid line of the styled line's own width. If it kept the
      // dashed kind, it would be split again.
      EXPECT_EQ(p.lineWidth, 4);
      EXPECT_EQ(p.lineKind, kLineSolid);
      strokes.push_back(p.Text());
    }
    EXPECT_EQ(strokes, c.strokes) << c.path << " dash " << c.dash << " gap " << c.gap;
  }
}

// Patterns are laid out in view twips: an object scaled by 2 keeps its
// dash lengths, dot spacing and hatch spacing, and the renderer's state
// comes back afterwards.
TEST(StyledLineTest, AnObjectsScaleDoesNotStretchThePattern) {
  Matrix twice;
  Matrix::SetScale(2 * kFixedOne, 2 * kFixedOne, twice);
  // The path is 120 view twips long after scaling. Dashes start every 30 + 20 = 50, at 0, 50 and
  // 100, and the last is cut to 20.
  const auto dashes = DrawLine("0,0 60,0", Styled(kLineDashed, 4, {30, 20}), &twice);
  EXPECT_EQ(TextsOf(dashes), (Texts{"0,0 30,0", "50,0 80,0", "100,0 120,0"}));

  // Width 20 gives a radius of 10 and so a spacing of 80 + 2 * 10 = 100. The scaled path is 200
  // long and its end gets no dot, which leaves dots at 0 and 100.
  const auto dots = DrawLine("0,0 100,0", Styled(kLineDotted, 20, {80}), &twice);
  EXPECT_EQ(Origins(dots), (std::vector<Point>{{0, 0}, {100, 0}}));

  const auto hatches = DrawLine("0,0 40,0", Styled(kLineHatched, 80, {2, 2, 0, 0, 0, 0}), &twice);
  EXPECT_EQ(hatches.size(), 2u);  // 80 view twips, a hatch every 40

  Path path;
  ParsePath("0,0 60,0", path);
  DeviceLogRenderer r;
  r.ConcatObjectMatrix(twice);
  const LineStyle dashed = Styled(kLineDashed, 4, {30, 20});
  r.DrawStyledPath(path, &dashed, nullptr);
  EXPECT_TRUE(r.objectMatrixApplied);
  EXPECT_EQ(r.currentMatrix, twice);
}

TEST(DottedLineTest, DotsAreSpacedByTheirSizeAndTheDotSpace) {
  struct Case {
    int16_t width, dotSpace;
    int32_t length;
    int32_t spacing;  // expected distance between dot centres
  };
  // In the second row the radius of 1 is raised to 5, so the spacing is 0 + 2 * 5 = 10. In the
  // third the radius is 500 and 500 + 2 * 500 = 1500 is cut down to 400.
  const Case cases[] = {
      {20, 80, 1000, 100},     // r 10: 80 + 2r
      {2, 0, 100, 10},         // the radius is at least 5
      {1000, 500, 4000, 400},  // a wide line keeps a spacing of at most 400
  };
  for (const Case& c : cases) {
    const auto log = DrawLine("0,0 " + std::to_string(c.length) + ",0",
                              Styled(kLineDotted, c.width, {c.dotSpace}));
    std::vector<Point> expected;
    // The bound is strict because a dot due exactly at the end of the path is not drawn: length
    // 1000 with spacing 100 gives ten dots, the last at 900.
    for (int32_t x = 0; x < c.length; x += c.spacing) expected.push_back({x, 0});
    EXPECT_EQ(Origins(log), expected) << "width " << c.width;
    for (const LoggedPath& dot : log) EXPECT_TRUE(dot.filled);
  }
}

TEST(HatchedLineTest, PlainHatchesCrossThePathOneSpaceApart) {
  // Width 80 gives a half length of 40; thickness 2 a stroke of 10; space 2
  // a hatch every 40; no rotation, jiggle, curve or length variation.
  const auto log = DrawLine("0,0 160,0", Styled(kLineHatched, 80, {2, 2, 0, 0, 0, 0}));
  // Each hatch runs from y 40 to y -40, and the fifth, due at x 160, is left out because the path
  // ends there.
  EXPECT_EQ(TextsOf(log), (Texts{"0,40 0,-40", "40,40 40,-40", "80,40 80,-40", "120,40 120,-40"}));
  for (const LoggedPath& p : log) EXPECT_EQ(p.lineWidth, 10);
}

TEST(RaggedLineTest, TheSolidPatternIsOneWavyStroke) {
  const auto log = DrawLine("0,0 1200,0", Styled(kLineRagged, 40, {0, 2, 2}));
  ASSERT_EQ(log.size(), 1u);
  const LoggedPath& stroke = log[0];
  EXPECT_EQ(stroke.points.front(), (Point{0, 0}));
  EXPECT_EQ(stroke.points.back(), (Point{1200, 0}));
  // The ends are pinned to the path, so the waves have to show at some point between them.
  bool wavy = false;
  for (const Point& p : stroke.points) wavy = wavy || p.y != 0;
  EXPECT_TRUE(wavy);

  // Just the second parameter differs from the line above, 0 in place of 2, and that alone takes
  // the waves away.
  const auto flat = DrawLine("0,0 1200,0", Styled(kLineRagged, 40, {0, 0, 2}));
  ASSERT_EQ(flat.size(), 1u);
  for (const Point& p : flat[0].points) EXPECT_EQ(p.y, 0) << "flat waves stay on the path";
}

TEST(RaggedLineTest, DottedPatternsBreakTheLineIntoRuns) {
  for (int16_t pattern : {1, 3, 5, 6}) {
    const auto log = DrawLine("0,0 4000,0", Styled(kLineRagged, 40, {pattern, 1, 1}));
    EXPECT_GT(log.size(), 2u) << "pattern " << pattern;
  }
}

// The same line twice draws the same; a copy moved elsewhere is seeded
// from another first point and gets other randomness.
TEST(StyledLineTest, RandomPatternsRepeatAndDependOnTheFirstPoint) {
  const LineStyle lines[] = {
      Styled(kLineRagged, 40, {6, 3, 1}),
      Styled(kLineStipple, 60, {2, 3, 1}),
      Styled(kLineHatched, 60, {1, 1, 3, 3, 3, 3}),
  };
  // Every DrawLine call has a new renderer, so a repeat can match only if the randomness comes
  // from the line and its path and not from state left by an earlier draw.
  for (const LineStyle& line : lines) {
    const auto first = DrawLine("100,200 1000,500", line);
    const auto again = DrawLine("100,200 1000,500", line);
    const auto moved = DrawLine("1100,700 2000,1000", line);
    ASSERT_FALSE(first.empty());
    std::vector<LoggedPath> movedBack = moved;
    for (LoggedPath& p : movedBack) {
      for (Point& q : p.points) q = q - Point{1000, 500};
      p.origin = p.origin - Point{1000, 500};
    }
    EXPECT_EQ(TextsOf(first), TextsOf(again)) << "kind " << int(line.kind);
    EXPECT_EQ(Origins(first), Origins(again)) << "kind " << int(line.kind);
    EXPECT_NE(TextsOf(first), TextsOf(movedBack)) << "kind " << int(line.kind);
  }
}

TEST(StyledLineTest, SelectedDotsStipplesAndHatchesAreDrawnPlain) {
  struct Case {
    uint8_t kind;
    bool plain;
  };
  const Case cases[] = {{kLineDotted, true},
                        {kLineStipple, true},
                        {kLineHatched, true},
                        {kLineDashed, false},
                        {kLineRagged, false}};
  for (const Case& c : cases) {
    LineStyle line = Styled(c.kind, 20, {30, 20, 1});
    line.renderMode = kModeSelectedLine;
    const auto log = DrawLine("0,0 600,0", line);
    // Plain means one logged path with the input's own points and full width. The dashed line
    // fails this because 600 twips at 30 + 20 give twelve strokes.
    const bool plain = log.size() == 1 && log[0].Text() == "0,0 600,0" && log[0].lineWidth == 20;
    EXPECT_EQ(plain, c.plain) << "kind " << int(c.kind);
  }
}

// Draws through a real CRenderer into a small bitmap, so these tests see pixels and converter
// passes where the ones above see logged paths. The canvas belongs to the fixture and the renderer
// to a single Draw call.
class ScanLineTest : public ::testing::Test {
 protected:
  void Draw(const std::string& pathText, const LineStyle& line) {
    Path path;
    ParsePath(pathText, path);
    CRenderer r(nullptr, nullptr);
    r.scanConverter = canvas.converter.get();
    r.UpdateTransform();
    // The counter is read on both sides of the drawing call, so passes holds what this line
    // started, whatever the converter did earlier. Pixels are looked at after Draw returns, when
    // FlushRaster has run.
    const int64_t before = canvas.converter->passCounter;
    r.DrawStyledPath(path, &line, nullptr);
    passes = canvas.converter->passCounter - before;
    r.FlushRaster();
  }

  DibCanvas canvas{80, 40};
  int64_t passes = 0;
};

TEST_F(ScanLineTest, DashesPaintOnlyTheirLengths) {
  // Dashes cover x 2 to 12, 22 to 32, 42 to 52 and 62 to 72. The white samples at 17, 37 and 57
  // are the middles of the gaps.
  Draw("2,10 72,10", Styled(kLineDashed, 2, {10, 10}));
  for (int x : {5, 9, 25, 45, 65}) EXPECT_EQ(canvas.At(x, 10), PixelOf(kBlue)) << x;
  for (int x : {17, 37, 57}) EXPECT_EQ(canvas.At(x, 10), kDibWhite) << x;
}

// Overlapping dots of one line are one fill of one pass; the converter
// would otherwise paint each pixel once per dot in a later pass.
TEST_F(ScanLineTest, AllDotsOfALineAreOneFill) {
  Draw("10,20 70,20", Styled(kLineDotted, 16, {-10}));  // spacing 6: dots overlap
  EXPECT_EQ(passes, 2);
  // Dots of radius 8 stand at 10, 16 and so on up to 64, and the last reaches x 72, so the row has
  // no hole up to 70. The white pixel checked next lies 10 below the line, outside the radius.
  for (int x = 10; x <= 70; ++x) EXPECT_EQ(canvas.At(x, 20), PixelOf(kBlue)) << x;
  EXPECT_EQ(canvas.At(40, 30), kDibWhite);
}

}  // namespace
}  // namespace penmoor
