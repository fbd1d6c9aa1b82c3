// Transforming a map and re-inserting its edges: every area keeps its
// fill under mirrors, rotations and shears (the mirror test is the
// determinant's sign), curves land exactly where the matrix puts them,
// pattern fills follow the transform, and the change can be undone or
// is refused whole when the undo log cannot grow.
//
// A transform leaves the index stale until re-insertion by design, so the
// invariant checker runs after ReinsertPendingEdges or normalisation.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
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
constexpr int32_t kOne = kFixedOne;

bool NoEdgeAwaitsReinsertion(const PlanarMap& map) {
  for (const Edge* e : MapEdges(map)) {
    if (e->flags & (kEdgeAwaitsReinsertion | kEdgeMirrored)) return false;
  }
  return (map.flags & kMapAwaitsReinsertion) == 0;
}

uint16_t FillAt(PlanarMap& map, Point twips) {
  const Loop* loop = FindLoopAtPoint(map, {TwipsToMapUnits(twips.x), TwipsToMapUnits(twips.y)});
  return loop ? loop->fill : 0;
}

Point Moved(const Matrix& m, Point twips) {
  Point out;
  Matrix::TransformPoint(m, twips, out);
  return out;
}

Matrix Rotation(int32_t degrees, int32_t tx, int32_t ty) {
  Matrix m;
  Matrix::SetRotation(degrees * kDegree, m);
  m.tx = tx;
  m.ty = ty;
  return m;
}

class MapTransformTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    line = SolidLine(map, 20, kBlack);
    red = SolidFill(map, kRed);
    green = SolidFill(map, kGreen);
  }
  void TearDown() override { SetChangeBlockSource(nullptr); }

  // Two squares side by side sharing an edge: red on the left, green on
  // the right. Clockwise on the page, so each inside is fill1.
  void DrawTwoSquares() {
    ASSERT_EQ(AddStroke(map, "0,0 1000,0 1000,1000 0,1000 0,0", {.line = line, .fill1 = red}), 0);
    ASSERT_EQ(AddStroke(map, "1000,0 2000,0 2000,1000 1000,1000 1000,0",
                        {.line = line, .fill1 = green}),
              0);
    ASSERT_EQ(NormalizePlanarMap(map), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
    ASSERT_EQ(FillAt(map, {500, 500}), red);
    ASSERT_EQ(FillAt(map, {1500, 500}), green);
  }

  PlanarMap map;
  uint16_t line = 0;
  uint16_t red = 0;
  uint16_t green = 0;
};

// Each row names whether the matrix flips orientation; the two shears
// are the ones where comparing the signs of a and d gets it wrong.
TEST_F(MapTransformTest, EveryAreaKeepsItsFill) {
  struct Case {
    const char* name;
    Matrix m;  // translation in twips
  };
  const Case cases[] = {
      {"horizontal mirror", {-kOne, 0, 0, kOne, 3000, 0}},
      {"vertical mirror, doubled in x", {2 * kOne, 0, 0, -kOne, 0, 2000}},
      {"quarter turn", {0, kOne, -kOne, 0, 2000, 0}},
      {"30 degree turn, ends off the half-twip grid", Rotation(30, 1000, 0)},
      {"shear with a flip, a and d alike", {kOne, 2 * kOne, kOne, kOne, 0, 0}},
      {"shear without a flip, a and d opposite", {-kOne, kOne, -2 * kOne, kOne, 3000, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreePlanarMapContents(map);
    SetUp();
    DrawTwoSquares();

    ASSERT_EQ(TransformPlanarMap(map, c.m), 0);
    ASSERT_EQ(NormalizePlanarMap(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");

    EXPECT_TRUE(NoEdgeAwaitsReinsertion(map));
    EXPECT_EQ(CountBoundedFaces(map), 2);
    EXPECT_EQ(FillAt(map, Moved(c.m, {500, 500})), red);
    EXPECT_EQ(FillAt(map, Moved(c.m, {1500, 500})), green);
    EXPECT_EQ(FillAt(map, Moved(c.m, {-1000, 500})), 0) << "the paper stays empty";
  }
}

// A curved stroke compared with the same stroke drawn where the matrix
// puts it: exact coordinates (translation scaled to map units), and under
// a mirror the fills trade sides while the direction is kept.
TEST_F(MapTransformTest, EdgesLandWhereTheMatrixPutsThem) {
  struct Case {
    const char* name;
    Matrix m;
    const char* expected;
    bool swapsFills;
  };
  const Case cases[] = {
      {"translation", {kOne, 0, 0, kOne, 300, 200}, "300,200 c 800,-200 1300,200", false},
      {"mirror", {-kOne, 0, 0, kOne, 2000, 0}, "2000,0 c 1500,-400 1000,0", true},
      {"doubled", {2 * kOne, 0, 0, 2 * kOne, 0, 0}, "0,0 c 1000,-800 2000,0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreePlanarMapContents(map);
    SetUp();
    ASSERT_EQ(AddStroke(map, "0,0 c 500,-400 1000,0", {line, red, green}), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");

    ASSERT_EQ(TransformPlanarMap(map, c.m), 0);
    EXPECT_TRUE(map.flags & kMapAwaitsReinsertion);
    ASSERT_EQ(ReinsertPendingEdges(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");

    PlanarMap expected;
    ASSERT_EQ(InitPlanarMap(expected, nullptr), 0);
    const StrokeStyle style = c.swapsFills ? StrokeStyle{line, green, red}
                                           : StrokeStyle{line, red, green};
    ASSERT_EQ(AddStroke(expected, c.expected, style), 0);
    EXPECT_EQ(EdgeStates(map), EdgeStates(expected));
    EXPECT_EQ(MapVertices(map).size(), 2u) << "the old vertices are freed";
    EXPECT_TRUE(NoEdgeAwaitsReinsertion(map));
  }
}

TEST_F(MapTransformTest, PatternFillsFollowTheTransformAndSolidOnesStay) {
  FillStyle gradient{};
  gradient.kind = kFillLinearGradient;
  gradient.colour = kRed;
  gradient.secondColour = kGreen;
  gradient.matrix = {kOne / 2, 0, 0, kOne / 2, 100, 50};
  const uint16_t gradientIndex = FindOrAddFillStyle(map, gradient);
  ASSERT_EQ(AddStroke(map, "0,0 1000,0 1000,1000 0,0", {.fill1 = gradientIndex}), 0);
  FillStyle solidBefore;
  GetFillStyle(map, red, solidBefore);

  const Matrix m = {0, kOne, -kOne, 0, 2000, 300};
  ASSERT_EQ(TransformPlanarMap(map, m), 0);
  ASSERT_EQ(NormalizePlanarMap(map), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");

  Matrix placed;
  Matrix::Concat(gradient.matrix, m, placed);
  FillStyle after;
  GetFillStyle(map, gradientIndex, after);
  EXPECT_EQ(after.matrix, placed) << "the gradient's own placement first, then the transform";
  GetFillStyle(map, red, after);
  EXPECT_EQ(after.matrix, solidBefore.matrix);
}

TEST_F(MapTransformTest, UndoBringsBackTheMapBeforeTheTransform) {
  UndoRecorder undo(map);
  DrawTwoSquares();
  const std::vector<EdgeState> before = EdgeStates(map);

  ASSERT_EQ(TransformPlanarMap(map, {-kOne, 0, 0, kOne, 3000, 0}), 0);
  ASSERT_EQ(NormalizePlanarMap(map), 0);
  CommitEdit(map);
  ASSERT_EQ(CheckMapInvariants(map), "");
  ASSERT_NE(EdgeStates(map), before);

  ASSERT_EQ(undo.ReplayLastLog(), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(EdgeStates(map), before);
}

// Every edge is logged before anything moves, so a refusal leaves no
// half-moved map behind.
TEST_F(MapTransformTest, ALogThatCannotGrowLeavesTheMapUntouched) {
  UndoRecorder undo(map);
  DrawTwoSquares();
  const std::vector<EdgeState> before = EdgeStates(map);
  SetChangeBlockSource([]() -> MapChangeBlock* { return nullptr; });

  EXPECT_EQ(TransformPlanarMap(map, {-kOne, 0, 0, kOne, 3000, 0}), -1);
  ASSERT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(EdgeStates(map), before);
  EXPECT_TRUE(NoEdgeAwaitsReinsertion(map));
}

}  // namespace
}  // namespace penmoor
