// Brush footprints: the circle table and its interpolation, ellipses
// (smooth rows, the smallest size), slanted bars and rectangles, and how
// pen pressure sizes the footprint.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "editing/tools/brush_pressure.h"
#include "editing/tools/brush_shape.h"
#include "model/geometry/units.h"

namespace penmoor {
namespace {

TEST(CircleHalfWidthTest, FollowsTheQuarterCircleBetweenItsClampedEnds) {
  EXPECT_EQ(CircleHalfWidth(-5), kFixedOne);
  EXPECT_EQ(CircleHalfWidth(0), kFixedOne);
  EXPECT_EQ(CircleHalfWidth(kFixedOne), 0);
  EXPECT_EQ(CircleHalfWidth(kFixedOne + 100), 0);
  // Table entries are exact to a 16-bit step; within the last sixteenth
  // the chord lies below the steep arc, so only the first 15 are checked
  // closely.
  int32_t previous = kFixedOne + 1;
  for (int32_t t = 0; t < kFixedOne; t += 97) {
    const int32_t v = CircleHalfWidth(t);
    EXPECT_LT(v, previous) << "t " << t;
    previous = v;
    const double u = t / 65536.0;
    if (u <= 15.0 / 16) {
      EXPECT_NEAR(v / 65536.0, std::sqrt(1 - u * u), 0.007) << "t " << t;
    }
  }
}

struct RowWidth {
  int32_t left;
  int32_t right;
};

TEST(BrushFootprintTest, ATallEllipseHasSmoothRowWidths) {
  BrushFootprint fp;
  // 10 x 60 pixels at four capture units per pixel: a = 20, b = 120.
  ASSERT_EQ(fp.Build({kBrushEllipse, 0, kFixedOne, 10, 60, 0}, kCaptureFootprintFactor), 0);
  ASSERT_EQ(fp.firstRow, -120);
  ASSERT_EQ(fp.lastRow, 120);
  std::set<int32_t> widths;
  for (int32_t i = 0; i <= 120; ++i) {
    EXPECT_EQ(fp.Left(i), fp.Left(-i));
    EXPECT_EQ(fp.Right(i), fp.Right(-i));
    EXPECT_EQ(fp.Left(i), -fp.Right(i));
    if (i > 0) {
      EXPECT_LE(fp.Right(i), fp.Right(i - 1)) << "row " << i;
    }
    const double u = i / 120.0;
    if (u <= 7.0 / 8) {
      EXPECT_NEAR(fp.Right(i), 20 * std::sqrt(1 - u * u), 1.0) << "row " << i;
    }
    widths.insert(fp.Right(i));
  }
  EXPECT_GT(widths.size(), 17u) << "more steps than the table has entries";
}

struct MinimumCase {
  const char* name;
  BrushShape shape;
  int32_t lastRow;
  int32_t middleLeft, middleRight;
};

TEST(BrushFootprintTest, TinyShapesKeepAMinimumSize) {
  const MinimumCase cases[] = {
      {"an ellipse counts as 4 by 4", {kBrushEllipse, 0, kFixedOne, 1, 0, 0}, 2, -2, 2},
      {"a rectangle counts as 2 by 2", {kBrushRectangle, 0, kFixedOne, 0, 1, 0}, 1, -1, 1},
      {"a bar at no size counts as 2 by 2", {kBrushSlantedBar, 0, 0, 5, 5, 3}, 1, -1, 1},
  };
  for (const MinimumCase& c : cases) {
    SCOPED_TRACE(c.name);
    BrushFootprint fp;
    ASSERT_EQ(fp.Build(c.shape, kFixedOne), 0);
    EXPECT_EQ(fp.firstRow, -c.lastRow);
    EXPECT_EQ(fp.lastRow, c.lastRow);
    EXPECT_EQ(fp.Left(0), c.middleLeft);
    EXPECT_EQ(fp.Right(0), c.middleRight);
  }
}

// The offered bar, 2 x 16 pixels leaning 10 pixels left at the top (at
// factor 4: 8 x 64, slant -40): row centres move 0.625 per row from +20
// at the top to -20 at the bottom, every row 8 wide.
TEST(BrushFootprintTest, ASlantedBarLeansRowByRow) {
  BrushFootprint fp;
  ASSERT_EQ(fp.Build({kBrushSlantedBar, 0, kFixedOne, 2, 16, -10}, kCaptureFootprintFactor), 0);
  ASSERT_EQ(fp.firstRow, -32);
  ASSERT_EQ(fp.lastRow, 32);
  for (int32_t k = -32; k <= 32; ++k) {
    const double centre = -0.625 * k;
    EXPECT_EQ(fp.Right(k) - fp.Left(k), 8) << "row " << k;
    EXPECT_NEAR((fp.Left(k) + fp.Right(k)) / 2.0, centre, 0.5) << "row " << k;
  }
}

// A bar steeper than it is wide: rows must still meet, or the stroke
// would fall apart into dashes, for slants either way.
TEST(BrushFootprintTest, ASteepBarStaysConnectedInBothDirections) {
  for (int32_t slant : {-40, 40}) {
    SCOPED_TRACE(slant);
    BrushFootprint fp;
    ASSERT_EQ(fp.Build({kBrushSlantedBar, 0, kFixedOne, 2, 8, slant}, kFixedOne), 0);
    for (int32_t k = fp.firstRow + 1; k <= fp.lastRow; ++k) {
      EXPECT_LE(fp.Left(k), fp.Right(k - 1)) << "row " << k;
      EXPECT_LE(fp.Left(k - 1), fp.Right(k)) << "row " << k;
    }
  }
}

TEST(BrushPressureTest, PressureScalesTheFootprintFromTheAxisMinimum) {
  BrushPressure pressure;
  EXPECT_FALSE(pressure.Update(300)) << "off until started";
  pressure.Start(100, 1100);  // range 1000
  EXPECT_EQ(pressure.FootprintFactor(), kCaptureFootprintFactor) << "full size at the start";
  EXPECT_TRUE(pressure.Update(600));
  EXPECT_EQ(pressure.FootprintFactor(), 2 * kFixedOne);
  EXPECT_EQ(pressure.CursorScale(), kFixedOne / 2);
  EXPECT_FALSE(pressure.Update(600)) << "the same reading needs no rebuild";
  EXPECT_TRUE(pressure.Update(50));
  EXPECT_EQ(pressure.FootprintFactor(), 0);
  EXPECT_FALSE(pressure.Update(0)) << "every reading below the minimum is the same";
  EXPECT_TRUE(pressure.Update(5000));
  EXPECT_EQ(pressure.FootprintFactor(), kCaptureFootprintFactor) << "clamped to the maximum";

  // At no pressure the footprint is the smallest ellipse, not nothing.
  pressure.Update(0);
  BrushFootprint fp;
  ASSERT_EQ(fp.Build(kInitialBrushShape, pressure.FootprintFactor()), 0);
  EXPECT_EQ(fp.lastRow, 2);
}

}  // namespace
}  // namespace penmoor
