// Placing gradients and hatches on the area they fill: along the drag or
// the fill's own direction over the area's bounds, a radial centre where
// the drag ends, and the fills and modes that keep their matrix.
#include "editing/tools/fill_placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/styles.h"
#include "tests/editing/tools/fill_fixtures.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// Rounding of the rotations and of the rect-to-rect scale, in twips.
constexpr int32_t kTolerance = 3;

FillStyle FillOfKind(uint8_t kind) {
  FillStyle fill = SolidStyle(0xFFFF0000);
  fill.kind = kind;
  fill.secondColour = 0xFF00FF00;
  Matrix::SetIdentity(fill.matrix);
  return fill;
}

Point Placed(const FillStyle& fill, Point p) {
  Point out;
  Matrix::TransformPoint(fill.matrix, p, out);
  return out;
}

void ExpectNear(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << actual << " for " << expected;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << actual << " for " << expected;
}

// The ramp's two ends, in the fill's own space.
constexpr Point kRampFrom = {0, -8000};
constexpr Point kRampTo = {0, 8000};

class FillPlacementTest : public FillMapTest {
 protected:
  void SetUp() override {
    FillMapTest::SetUp();
    // A 1000 by 600 face beside a larger one.
    Draw({ClockwiseSquare(0, 0, 1000, 600), ClockwiseSquare(2000, 0, 4000, 2000)},
         {line, 0, SolidFill(map, 0xFF0000FF)});
    face = FaceAt(500, 300);
    ASSERT_NE(face, nullptr);
  }

  bool Place(FillStyle& fill, const FillDrag* drag, const Loop* loop,
             GradientMode mode = GradientMode::kClickPosition) {
    return PlaceFill(map, loop, false, mode, drag, fill);
  }

  Loop* face = nullptr;
};

TEST_F(FillPlacementTest, ALinearGradientSpansTheFaceAlongTheDrag) {
  struct Case {
    const char* what;
    FillDrag drag;
    Point from, to;
  } cases[] = {
      {"rightward", {true, {100, 300}, {900, 300}}, {0, 300}, {1000, 300}},
      {"leftward", {true, {900, 300}, {100, 300}}, {1000, 300}, {0, 300}},
      {"downward", {true, {500, 100}, {500, 500}}, {500, 0}, {500, 600}},
      // Short of the threshold: the fill keeps its own upright direction.
      {"not far enough", {false, {100, 300}, {110, 300}}, {500, 0}, {500, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillStyle fill = FillOfKind(kFillLinearGradient);
    ASSERT_TRUE(Place(fill, &c.drag, face));
    ExpectNear(Placed(fill, kRampFrom), c.from);
    ExpectNear(Placed(fill, kRampTo), c.to);
  }
}

TEST_F(FillPlacementTest, WithoutADragAGradientKeepsItsDirection) {
  // Turned to run right to left, then placed by a brush stroke.
  FillStyle fill = FillOfKind(kFillPeakedGradient);
  Matrix::SetRotation(kDeg90, fill.matrix);
  ASSERT_TRUE(Place(fill, nullptr, face));
  ExpectNear(Placed(fill, kRampFrom), {1000, 300});
  ExpectNear(Placed(fill, kRampTo), {0, 300});
}

TEST_F(FillPlacementTest, ARadialGradientCentresWhereTheDragEnds) {
  FillStyle fill = FillOfKind(kFillRadialGradient);
  const FillDrag drag{true, {500, 300}, {200, 100}};
  ASSERT_TRUE(Place(fill, &drag, face));
  ExpectNear(Placed(fill, {0, 0}), {200, 100});
  // The farthest corner, (1000, 600), lies 943 away.
  ExpectNear(Placed(fill, {8000, 0}), {1143, 100});
  // A short drag still moves the centre.
  const FillDrag shortDrag{false, {500, 300}, {505, 300}};
  ASSERT_TRUE(Place(fill, &shortDrag, face));
  ExpectNear(Placed(fill, {0, 0}), {505, 300});
}

TEST_F(FillPlacementTest, ARadialGradientReachesTheFarthestPointOfACurve) {
  Reset();
  // A half disc of radius 1000 round (1000, 1000), bulging upward.
  Draw({"0,1000 c 0,0 1000,0 c 2000,0 2000,1000 0,1000"});
  FillStyle fill = FillOfKind(kFillRadialGradient);
  const FillDrag drag{false, {1000, 1000}, {1000, 1000}};
  ASSERT_TRUE(Place(fill, &drag, FaceAt(1000, 800)));
  // The ends lie 1000 away, the curves' middles 1061 and their controls
  // 1414: the radius reaches the curves, not their controls (the stepped
  // points fall a little off the curve, here outward).
  const Point rim = Placed(fill, {8000, 0});
  EXPECT_GE(rim.x - 1000, 1061);
  EXPECT_LE(rim.x - 1000, 1100);
}

TEST_F(FillPlacementTest, WithoutAClickARadialGradientCentresOnTheArea) {
  FillStyle fill = FillOfKind(kFillRadialGradient);
  ASSERT_TRUE(Place(fill, nullptr, face));
  ExpectNear(Placed(fill, {0, 0}), {500, 300});
  ExpectNear(Placed(fill, {8000, 0}), {500 + 583, 300});  // half the diagonal
}

TEST_F(FillPlacementTest, AHatchTurnsToTheDragAndNothingElse) {
  FillStyle fill = FillOfKind(kFillDiagonalLines);
  const FillDrag drag{true, {0, 0}, {300, 300}};
  ASSERT_TRUE(Place(fill, &drag, face));
  Matrix turned;
  Matrix::SetRotation(kDeg45, turned);
  EXPECT_TRUE(Matrix::NearlyEqual(fill.matrix, turned, 4)) << fill.matrix;
  // Without a drag it keeps its angle, losing any scale or offset.
  fill.matrix.a *= 2;
  fill.matrix.b *= 2;
  fill.matrix.tx = 700;
  ASSERT_TRUE(Place(fill, nullptr, face));
  EXPECT_TRUE(Matrix::NearlyEqual(fill.matrix, turned, 4)) << fill.matrix;
}

TEST_F(FillPlacementTest, TheAreaIsTheLoopTheSelectedFillsOrEverything) {
  FillStyle fill = FillOfKind(kFillLinearGradient);
  const FillDrag drag{true, {0, 0}, {100, 0}};
  SetLoopFillSelected(*FaceAt(3000, 1000), true);
  ASSERT_EQ(BuildLoops(map), 0);
  ASSERT_TRUE(PlaceFill(map, nullptr, true, GradientMode::kClickPosition, &drag, fill));
  ExpectNear(Placed(fill, kRampFrom), {2000, 1000});
  ExpectNear(Placed(fill, kRampTo), {4000, 1000});
  ASSERT_TRUE(PlaceFill(map, nullptr, false, GradientMode::kClickPosition, &drag, fill));
  ExpectNear(Placed(fill, kRampFrom), {0, 1000});
  ExpectNear(Placed(fill, kRampTo), {4000, 1000});
}

TEST_F(FillPlacementTest, SolidAndStippleFillsAndLockedGradientsStayAsTheyAre) {
  struct Case {
    const char* what;
    uint8_t kind;
    GradientMode mode;
    FillDragFeedback feedback;
  } cases[] = {
      {"solid", kFillSolid, GradientMode::kClickPosition, FillDragFeedback::kNone},
      {"stipple", kFillStipple, GradientMode::kClickPosition, FillDragFeedback::kNone},
      {"locked", kFillLinearGradient, GradientMode::kLockGradient, FillDragFeedback::kNone},
      {"locked radial", kFillRadialGradient, GradientMode::kLockGradient,
       FillDragFeedback::kNone},
  };
  const FillDrag drag{true, {0, 0}, {300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillStyle fill = FillOfKind(c.kind);
    const Matrix before = fill.matrix;
    EXPECT_EQ(FillDragFeedbackFor(fill, c.mode), c.feedback);
    EXPECT_FALSE(Place(fill, &drag, face, c.mode));
    EXPECT_EQ(fill.matrix, before);
  }
  EXPECT_EQ(FillDragFeedbackFor(FillOfKind(kFillRadialGradient), GradientMode::kClickPosition),
            FillDragFeedback::kHandle);
  EXPECT_EQ(FillDragFeedbackFor(FillOfKind(kFillCrossHatchLines), GradientMode::kClickPosition),
            FillDragFeedback::kLine);
}

TEST_F(FillPlacementTest, NoEdgesLeaveNothingToPlaceOn) {
  FillStyle fill = FillOfKind(kFillLinearGradient);
  const Matrix before = fill.matrix;
  EXPECT_FALSE(PlaceFill(map, nullptr, true, GradientMode::kClickPosition, nullptr, fill))
      << "nothing is selected";
  EXPECT_EQ(fill.matrix, before);
}

}  // namespace
}  // namespace penmoor
