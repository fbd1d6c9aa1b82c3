// Merging a temporary map into a drawing: a pencil stroke across a fill,
// an eraser over lines and fills, the four modes over a filled square,
// and the merge undone, or stopped by a log that cannot grow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/path.h"
#include "model/geometry/point_buffer.h"
#include "model/geometry/stroke_fit.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kBlue = 0xFFFF0000;

// The fill of the edge's side facing the point (twips): half 0 has its
// face on the left of start -> end, which on a y-down page is where the
// cross product comes out negative.
uint16_t FillToward(const Edge& edge, Point twips) {
  const Point a = edge.curve.start, b = edge.curve.end;
  const int64_t cross = int64_t{b.x - a.x} * (TwipsToMapUnits(twips.y) - a.y) -
                        int64_t{b.y - a.y} * (TwipsToMapUnits(twips.x) - a.x);
  return edge.half[cross < 0 ? 0 : 1].fill;
}

class MapMergeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(target, nullptr), 0);
    ASSERT_EQ(InitPlanarMap(source, nullptr), 0);
  }
  void TearDown() override { SetChangeBlockSource(nullptr); }

  void Draw(PlanarMap& map, const std::string& stroke, StrokeStyle style) {
    SCOPED_TRACE("stroke " + stroke);
    ASSERT_EQ(AddStroke(map, stroke, style), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  void Merge(int mode) {
    ASSERT_EQ(MergePlanarMap(source, target, mode), 0);
    ASSERT_EQ(CheckMapInvariants(target), "");
    EXPECT_EQ(target.firstRegion, nullptr) << "the merge frees its regions";
  }

  PlanarMap target;
  PlanarMap source;
};

// Overlapping source edges linked as they are: nothing in an empty
// target to cut them against, so they stay whole.
TEST_F(MapMergeTest, IntoAnEmptyMapTheSourceIsCopiedUnchanged) {
  const uint16_t line = SolidLine(source, 20, kBlack);
  const uint16_t fill = SolidFill(source, kRed);
  for (const char* curve : {"0,0 1000,1000", "0,1000 1000,0", "0,500 c 500,0 1000,500"}) {
    Curve c;
    Curve::Shift(CurveOf(curve), kMapFracBits, c);
    Edge* e = nullptr;
    ASSERT_EQ(NewEdge(c, e), 0);
    e->line = line;
    e->half[0].fill = fill;
    ASSERT_EQ(LinkEdge(source, *e), 0);
  }
  Merge(kMergePaste);
  EXPECT_EQ(EdgeStates(target), EdgeStates(source)) << "same curves, styles at the same indices";
  EXPECT_EQ(MapVertices(target).size(), 6u) << "no crossing vertex";
  FillStyle style;
  GetFillStyle(target, fill, style);
  EXPECT_EQ(style.colour, kRed);
}

// A pencil stroke (fitted from samples, with a curl) across a filled
// square: the square splits in two and the curl closes a third face; the
// stroke keeps its line, and inside the square both its sides take the
// square's fill while outside they stay empty.
TEST_F(MapMergeTest, AStrokeAcrossAFillKeepsItsLineAndTakesTheFillOnBothSides) {
  const uint16_t squareLine = SolidLine(target, 20, kBlack);
  const uint16_t fill = SolidFill(target, kRed);
  Draw(target, ClockwiseSquare(0, 0, 1000, 1000), {.line = squareLine, .fill1 = fill});

  // A prolate trochoid: it enters at the left side, curls once below the
  // middle and leaves at the right side.
  PointBuffer samples;
  for (double t = -2.5; t <= 2.5; t += 0.01) {
    const Point p = {static_cast<int32_t>(std::lround(500 + 640 * t - 800 * std::sin(t))),
                     static_cast<int32_t>(std::lround(500 + 300 * std::cos(t)))};
    PointBuffer::Append(samples, p);
  }
  const StrokeFitParams smooth = {0, 0x300FF00, 0x300FF00, 90 * kDegree, 0x2800FF00, 0};
  Path fitted;
  ASSERT_EQ(FitStrokeToPath(fitted, smooth, 14, 15, samples), 0);
  ASSERT_GT(CurvesOf(fitted).size(), 3u) << Describe(fitted);
  const uint16_t strokeLine = SolidLine(source, 40, kBlue);
  ASSERT_EQ(AddPathEdges(source, fitted, strokeLine, 0, 0), 0);

  Merge(kMergeStroke);
  CommitEdit(target);
  ASSERT_EQ(BuildLoops(target), 0);
  ASSERT_EQ(CheckMapInvariants(target), "");

  EXPECT_EQ(CountBoundedFaces(target), 3);
  for (const Loop* loop : MapLoops(target)) {
    if (IsOuter(*loop)) {
      EXPECT_EQ(loop->fill, fill) << "face with bounds " << loop->bounds;
    }
  }
  const uint16_t strokeLineInTarget = SolidLine(target, 40, kBlue);  // where the merge put it
  int inside = 0;
  for (const Edge* e : MapEdges(target)) {
    const Point m = MidpointTwips(*e);
    SCOPED_TRACE(testing::Message() << "edge " << e->curve << " middle " << m);
    if (e->line == squareLine) continue;
    ASSERT_EQ(e->line, strokeLineInTarget) << "the stroke keeps its line";
    const bool inSquare = m.x > 0 && m.x < 1000 && m.y > 0 && m.y < 1000;
    inside += inSquare;
    EXPECT_EQ(e->half[0].fill, inSquare ? fill : 0);
    EXPECT_EQ(e->half[1].fill, inSquare ? fill : 0);
  }
  EXPECT_GE(inside, 3) << "the crossing runs and the curl";
}

// An eraser dab is a map filled with the erase marker. Merged on top, it
// takes every line and fill it covers; the marker then goes and
// normalisation removes the edges left with nothing to show.
TEST_F(MapMergeTest, AnEraserMergedOnTopTakesTheLinesAndFillsItCovers) {
  const uint16_t line = SolidLine(target, 20, kBlack);
  const uint16_t fill = SolidFill(target, kRed);
  Draw(target, ClockwiseSquare(0, 0, 1000, 1000), {.line = line, .fill1 = fill});
  Draw(target, "-500,1100 1500,1100", {.line = line});
  Draw(source, ClockwiseSquare(200, -200, 600, 1200), {.fill1 = EraseFillMarker});

  Merge(kMergePaste);
  ReplaceLoopFill(target, EraseFillMarker, 0);
  ASSERT_EQ(NormalizePlanarMap(target), 0);
  CommitEdit(target);
  ASSERT_EQ(CheckMapInvariants(target), "");

  for (const Edge* e : MapEdges(target)) {
    const Point m = MidpointTwips(*e);
    SCOPED_TRACE(testing::Message() << "edge " << e->curve);
    EXPECT_FALSE(m.x > 200 && m.x < 600) << "nothing is left under the eraser";
    EXPECT_NE(e->half[0].fill & kStyleIndexMask, EraseFillMarker);
    EXPECT_NE(e->half[1].fill & kStyleIndexMask, EraseFillMarker);
    // The eraser's own sides stay only where they border what is left of
    // the fill, and bring no line.
    if (m.x == 200 || m.x == 600) {
      EXPECT_EQ(e->line, 0);
      EXPECT_EQ(FillToward(*e, {m.x == 200 ? 100 : 700, m.y}), fill);
      EXPECT_EQ(FillToward(*e, {400, m.y}), 0);
    }
  }
  EXPECT_EQ(FaceAreas(target), (std::vector<double>{200.0 * 1000, 400.0 * 1000}));
  for (const Loop* loop : MapLoops(target)) {
    if (IsOuter(*loop)) {
      EXPECT_EQ(loop->fill, fill);
    }
  }
  // The lines survive outside the eraser, in pieces.
  for (Point middle : {Point{-150, 1100}, Point{1050, 1100}, Point{100, 0}, Point{800, 1000}}) {
    const Edge* piece = EdgeWithMiddleAt(target, middle);
    ASSERT_NE(piece, nullptr) << middle;
    EXPECT_EQ(piece->line, line) << middle;
  }
}

// A filled square (source) over a target holding a loose line across it
// and a filled area whose top border crosses it:
//
//        0        1000
//    0   +---------+            source square, fill F
//  250 --+---------+--          loose target line
//  500 --+---------+--          top border of the target area, fill G
//        |    F    |   G        below it
// 1000   +---------+
// 1500 -------------------
//
// Bit 0 decides whose lines survive where the other has a fill, bit 1
// whose fill wins on sides that already have one.
TEST_F(MapMergeTest, TheModeBitsDecideWhoseLinesAndFillsWin) {
  enum Side { kEmpty, kF, kG };
  struct Expect {
    bool line;
    Side above;
    Side below;
  };
  struct Case {
    int mode;
    Expect looseLine;   // its piece inside the square
    Expect areaBorder;  // the area's top border, inside the square
    Expect squareBase;  // the square's bottom side, inside the area
  };
  const Case cases[] = {
      {kMergePaste, {false, kF, kF}, {false, kF, kF}, {true, kF, kG}},
      {kMergeStroke, {false, kF, kF}, {false, kF, kG}, {true, kG, kG}},
      {kMergeSourceFillsOnTop, {true, kF, kF}, {true, kF, kF}, {false, kF, kG}},
      {kMergeGapFill, {true, kF, kF}, {true, kF, kG}, {false, kG, kG}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    FreePlanarMapContents(target);
    FreePlanarMapContents(source);
    ASSERT_EQ(InitPlanarMap(target, nullptr), 0);
    ASSERT_EQ(InitPlanarMap(source, nullptr), 0);
    const uint16_t targetLine = SolidLine(target, 20, kBlack);
    const uint16_t g = SolidFill(target, kGreen);
    Draw(target, "-500,250 1500,250", {.line = targetLine});
    Draw(target, ClockwiseSquare(-500, 500, 1500, 1500), {.line = targetLine, .fill1 = g});
    Draw(source, ClockwiseSquare(0, 0, 1000, 1000),
         {.line = SolidLine(source, 40, kBlue), .fill1 = SolidFill(source, kRed)});
    // Looked up after the drawing so the indices are the ones the merge
    // maps the source's styles to.
    const uint16_t f = SolidFill(target, kRed);
    const uint16_t sourceLine = SolidLine(target, 40, kBlue);

    Merge(c.mode);
    const uint16_t fills[] = {0, f, g};
    // For a vertical edge "above" reads as left and "below" as right.
    auto check = [&](const char* what, Point middle, uint16_t line, const Expect& want) {
      SCOPED_TRACE(what);
      const Edge* e = EdgeWithMiddleAt(target, middle);
      ASSERT_NE(e, nullptr);
      const bool vertical = e->curve.start.x == e->curve.end.x;
      const Point away = vertical ? Point{100, 0} : Point{0, 100};
      EXPECT_EQ(e->line, want.line ? line : 0);
      EXPECT_EQ(FillToward(*e, middle - away), fills[want.above]);
      EXPECT_EQ(FillToward(*e, middle + away), fills[want.below]);
    };
    check("loose line", {500, 250}, targetLine, c.looseLine);
    check("area border", {500, 500}, targetLine, c.areaBorder);
    check("square base", {500, 1000}, sourceLine, c.squareBase);
    // Outside each other's faces nothing changes.
    check("loose line outside", {-250, 250}, targetLine, {true, kEmpty, kEmpty});
    check("square side over paper", {0, 125}, sourceLine, {true, kEmpty, kF});
  }
}

// Every change the merge makes to existing edges is logged: undoing the
// edit brings the drawing back exactly, new edges gone.
TEST_F(MapMergeTest, UndoingAMergeRestoresTheDrawing) {
  UndoRecorder undo(target);
  const uint16_t line = SolidLine(target, 20, kBlack);
  Draw(target, ClockwiseSquare(0, 0, 1000, 1000), {.line = line, .fill1 = SolidFill(target, kGreen)});
  Draw(target, "-500,300 1500,700", {.line = line});
  // Wholly under the source and without a line: only its fills change.
  Draw(target, ClockwiseSquare(1300, 100, 1400, 200), {.fill1 = SolidFill(target, kBlue)});
  Draw(source, ClockwiseSquare(500, -300, 1600, 800), {.fill1 = SolidFill(source, kRed)});
  const std::vector<EdgeState> before = EdgeStates(target);

  Merge(kMergePaste);
  CommitEdit(target);
  ASSERT_NE(EdgeStates(target), before);
  ASSERT_EQ(undo.ReplayLastLog(), 0);
  ASSERT_EQ(CheckMapInvariants(target), "");
  EXPECT_EQ(EdgeStates(target), before);
}

MapChangeBlock* NoBlock() { return nullptr; }

// When the undo log cannot record a split, the merge stops with -1 and
// still hands its regions back.
TEST_F(MapMergeTest, AFailingLogStopsTheMergeAndFreesTheRegions) {
  UndoRecorder undo(target);
  Draw(target, ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = SolidFill(target, kGreen)});
  Draw(source, "-500,500 1500,500", {.line = SolidLine(source, 20, kBlack)});
  const int32_t regionsBefore = GetMapPoolUsage().regions;

  SetChangeBlockSource(NoBlock);
  EXPECT_EQ(MergePlanarMap(source, target, kMergeStroke), -1);
  SetChangeBlockSource(nullptr);
  EXPECT_EQ(CheckMapInvariants(target), "");
  EXPECT_EQ(target.firstRegion, nullptr);
  EXPECT_EQ(GetMapPoolUsage().regions, regionsBefore);
  for (const Edge* e : MapEdges(target)) {
    EXPECT_EQ(e->half[0].region, nullptr);
    EXPECT_EQ(e->half[1].region, nullptr);
  }
}

}  // namespace
}  // namespace penmoor
