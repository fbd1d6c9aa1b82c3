// From a painted region to the drawing: a disc becomes one filled face, a
// ring a face with a hole, a slip of the pen nothing; then every stroke
// mode of the Brush and the Eraser over a filled, outlined square, and a
// gradient placed over the stroke.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "editing/tools/brush_shape.h"
#include "editing/tools/brush_stroke_map.h"
#include "editing/tools/span_region.h"
#include "model/geometry/matrix.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/editing/tools/brush_region_fixtures.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlack = 0xFF000000;
// Four twips per capture unit.
constexpr int32_t kTwipsPerUnit = 4;

FillStyle Solid(uint32_t colour) {
  FillStyle fill{};
  fill.kind = kFillSolid;
  fill.colour = colour;
  return fill;
}

Matrix CaptureToDocument() {
  Matrix m;
  Matrix::SetScale(kTwipsPerUnit * kFixedOne, kTwipsPerUnit * kFixedOne, m);
  return m;
}

uint32_t ColourAt(PlanarMap& map, int32_t x, int32_t y) {
  const Loop* loop = FindLoopAtPoint(map, MapPoint(x, y));
  if (!loop || !HasStyle(loop->fill)) return 0;
  FillStyle style;
  GetFillStyle(map, loop->fill & kStyleIndexMask, style);
  return style.colour;
}

// Areas in square twips of the faces with a fill, ascending; no erase
// marker may be left anywhere.
std::vector<double> FilledFaceAreas(PlanarMap& map) {
  for (const Edge* e : MapEdges(map)) {
    for (const HalfEdge& h : e->half) EXPECT_NE(h.fill & kStyleIndexMask, EraseFillMarker);
  }
  std::vector<double> areas;
  for (const Loop* loop : MapLoops(map)) {
    if (IsOuter(*loop) && HasStyle(loop->fill)) areas.push_back(FaceArea(*loop));
  }
  std::sort(areas.begin(), areas.end());
  return areas;
}

class BrushStrokeMapTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(region.Init(-100, 500, -300, 500), 0);
    ASSERT_EQ(InitPlanarMap(target, nullptr), 0);
  }

  // Builds the stroke's map from the region and merges it into target.
  void Stroke(const BrushStrokeMerge& merge) {
    PlanarMap temp;
    ASSERT_EQ(BuildBrushStrokeMap(region, CaptureToDocument(), merge.fill, temp), 0);
    ASSERT_EQ(CheckMapInvariants(temp), "");
    tempEdges = temp.edgeCount;
    ASSERT_EQ(MergeBrushStroke(temp, target, merge), 0);
    CommitEdit(target);
    ASSERT_EQ(CheckMapInvariants(target), "");
  }

  SpanRegion region;
  PlanarMap target;
  uint32_t tempEdges = 0;
};

TEST_F(BrushStrokeMapTest, ADiscPaintedIntoAnEmptyMapIsOneFilledFaceWithoutLines) {
  PaintDisc(region, {200, 200}, 400);
  Stroke({.fill = Solid(kGreen)});
  const std::vector<double> areas = FilledFaceAreas(target);
  ASSERT_EQ(areas.size(), 1u);
  // Radius 200 units of 4 twips; the fit may stray a pixel (16 twips) from
  // the traced outline.
  const double expected = kPi * 800 * 800;
  EXPECT_NEAR(areas[0], expected, 2 * 16.0 / 800 * expected);
  EXPECT_EQ(ColourAt(target, 800, 800), kGreen);
  for (const Edge* e : MapEdges(target)) EXPECT_EQ(e->line, 0) << e->curve;
}

TEST_F(BrushStrokeMapTest, ARingIsAFilledFaceAroundAnUnpaintedHole) {
  PaintRing(region, {200, 200}, 80, 30);  // radius 65 to 95 units
  Stroke({.fill = Solid(kGreen)});
  const std::vector<double> areas = FilledFaceAreas(target);
  ASSERT_EQ(areas.size(), 1u);
  const double expected = kPi * (380.0 * 380 - 260.0 * 260);
  EXPECT_NEAR(areas[0], expected, 0.06 * expected);
  EXPECT_EQ(ColourAt(target, 800, 800), 0u) << "the hole";
  EXPECT_EQ(ColourAt(target, 800, 800 + 320), kGreen) << "the ring";
}

struct SizeCase {
  int32_t diameter;  // capture units
  bool paints;
};

// The traced outline's bounds decide: a disc 8 units across has a
// diagonal of 8 * sqrt(2) < 12, one 10 across 14.
TEST_F(BrushStrokeMapTest, AStrokeOfAFewPixelsChangesNothing) {
  const uint16_t red = SolidFill(target, kRed);
  AddStroke(target, ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = red});
  CommitEdit(target);
  const std::vector<EdgeState> before = EdgeStates(target);
  for (const SizeCase c : {SizeCase{8, false}, SizeCase{10, true}}) {
    SCOPED_TRACE(c.diameter);
    ASSERT_EQ(region.Init(-100, 500, -300, 500), 0);
    PaintDisc(region, {125, 125}, c.diameter);
    Stroke({.fill = Solid(kGreen)});
    EXPECT_EQ(tempEdges > 0, c.paints);
    EXPECT_EQ(EdgeStates(target) == before, !c.paints);
  }
}

struct ModeCase {
  const char* name;
  bool eraser;
  int32_t mode;
  Point press;          // twips
  uint32_t inside;      // colour under the stroke inside the square
  uint32_t outside;     // ... outside it
  bool lineKept;        // the square's side under the stroke
  bool selectedInside;  // the painted part inside is selected
};

//            x -580 ........................ 580
//   y 420  ┌─────────────┬─────────────────────┐   the stroke: a bar
//          │   outside   │ inside      square  │   160 twips high across
//   y 580  └─────────────┼─────────────────────┘   the square's left side
//                        │ red, black line     │
//                        x 0                   x 1000
TEST_F(BrushStrokeMapTest, EachModeMergesTheStrokeAsItsNameSays) {
  const ModeCase cases[] = {
      {"Paint Normal", false, kBrushNormalMode, {}, kGreen, kGreen, false, false},
      {"Paint Fills", false, kBrushFillsMode, {}, kGreen, kGreen, true, false},
      {"Paint Behind", false, kBrushBehindMode, {}, kRed, kGreen, true, false},
      {"Paint Inside, pressed in the square", false, kBrushInsideMode, {250, 500}, kGreen, 0,
       true, false},
      {"Paint Inside, pressed outside every face", false, kBrushInsideMode, {-250, 500}, kRed,
       kGreen, true, false},
      {"Paint Selection", false, kBrushSelectionMode, {}, kGreen, 0, true, true},
      {"Erase Normal", true, kBrushNormalMode, {}, 0, 0, false, false},
      {"Erase Fills", true, kBrushFillsMode, {}, 0, 0, true, false},
      {"Erase Lines", true, kBrushLinesMode, {}, kRed, 0, false, false},
      {"Erase Inside", true, kBrushInsideMode, {250, 500}, 0, 0, true, false},
      {"Erase Selected Fills", true, kBrushSelectionMode, {}, 0, 0, true, false},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreePlanarMapContents(target);
    ASSERT_EQ(InitPlanarMap(target, nullptr), 0);
    const uint16_t red = SolidFill(target, kRed);
    const uint16_t black = SolidLine(target, 20, kBlack);
    AddStroke(target, ClockwiseSquare(0, 0, 1000, 1000), {.line = black, .fill1 = red});
    CommitEdit(target);
    if (c.mode == kBrushSelectionMode) {
      SetLoopFillSelected(*FindLoopAtPoint(target, MapPoint(500, 500)), true);
    }
    ASSERT_EQ(region.Init(-100, 500, -300, 500), 0);
    BrushFootprint fp;
    BuildRoundFootprint(fp, 40);
    ASSERT_EQ(region.StampSegment(fp, {-125, 125}, {125, 125}), 0);

    Stroke({.mode = c.mode, .fill = c.eraser ? FillStyle{} : Solid(kGreen), .pressPoint = c.press});
    EXPECT_EQ(ColourAt(target, 250, 500), c.inside);
    EXPECT_EQ(ColourAt(target, -250, 500), c.outside);
    EXPECT_EQ(ColourAt(target, 500, 200), kRed) << "away from the stroke";
    const Loop* under = FindLoopAtPoint(target, MapPoint(250, 500));
    EXPECT_EQ(under && IsLoopFillSelected(*under), c.selectedInside);
    Point near;
    const Edge* side = FindNearestEdge(target, MapPoint(0, 500), TwipsToMapUnits(4), nullptr, &near);
    EXPECT_EQ(side && side->line != 0, c.lineKept);
    FilledFaceAreas(target);  // no erase marker left
  }
}

// A gradient placed over the stroke changes the fill's matrix; the stroke
// then paints with the placed fill. The eraser places nothing.
TEST_F(BrushStrokeMapTest, APlacedFillReplacesThePaintOfTheStroke) {
  PaintDisc(region, {200, 200}, 100);
  FillStyle gradient = Solid(kGreen);
  gradient.kind = kFillLinearGradient;
  gradient.secondColour = kRed;
  Matrix::SetIdentity(gradient.matrix);
  int calls = 0;
  auto place = [&](PlanarMap& temp, FillStyle& fill) {
    ++calls;
    EXPECT_GT(temp.edgeCount, 0u) << "placed over the stroke's own map";
    Matrix::SetScale(3 * kFixedOne, 2 * kFixedOne, fill.matrix);
    return true;
  };
  Stroke({.fill = gradient, .placeFill = place});
  EXPECT_EQ(calls, 1);
  const Loop* disc = FindLoopAtPoint(target, MapPoint(800, 800));
  ASSERT_NE(disc, nullptr);
  FillStyle painted;
  GetFillStyle(target, disc->fill & kStyleIndexMask, painted);
  EXPECT_EQ(painted.matrix.a, 3 * kFixedOne);
  EXPECT_EQ(painted.matrix.d, 2 * kFixedOne);

  ASSERT_EQ(region.Init(-100, 500, -300, 500), 0);
  PaintDisc(region, {200, 200}, 60);
  Stroke({.fill = FillStyle{}, .placeFill = place});
  EXPECT_EQ(calls, 1) << "not for the eraser";
  EXPECT_EQ(ColourAt(target, 800, 800), 0u);
}

}  // namespace
}  // namespace penmoor
