// Polylines of the text formats back to curves.
#include "render/interchange/polyline_curves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace penmoor {
namespace {

// Samples circles of radius 2000 round (5000, 5000) as polylines, fits them in place and checks
// the entries left. A path of 7 points must stay as it is, and one that already has a control
// point must keep its count. With 120 points there must be fewer entries afterwards, some of them
// control points, within 120 twips of the old bounds.
bool HasControl(const Path& path) {
  for (uint16_t i = 0; i < path.count; ++i)
    if (path.entries[i].isControl) return true;
  return false;
}

void AppendCircle(Path& path, int points) {
  for (int i = 0; i < points; ++i) {
    // Dividing by points - 1 makes the last angle a full turn, so the outline closes to within a
    // unit; points must exceed one.
    const double a = 2 * M_PI * i / (points - 1);
    ASSERT_EQ(Path::AppendPoint(path, {static_cast<int32_t>(5000 + 2000 * std::cos(a)),
                                       static_cast<int32_t>(5000 + 2000 * std::sin(a))}), 0);
  }
}

TEST(FitCurvesToPolyline, LeavesShortPathsAndCurvedPathsAlone) {
  Path seven;
  AppendCircle(seven, 7);
  Path before;
  ASSERT_EQ(Path::Copy(seven, before), 0);
  FitCurvesToPolyline(seven);
  ASSERT_EQ(seven.count, before.count);
  for (uint16_t i = 0; i < seven.count; ++i) {
    EXPECT_EQ(seven.entries[i].x, before.entries[i].x);
    EXPECT_EQ(seven.entries[i].y, before.entries[i].y);
  }

  Path curved;
  AppendCircle(curved, 40);
  curved.entries[5].isControl = 1;
  const uint16_t count = curved.count;
  FitCurvesToPolyline(curved);
  EXPECT_EQ(curved.count, count);
}

TEST(FitCurvesToPolyline, TurnsALongPolylineIntoFewerCurvesOnTheSameOutline) {
  Path circle;
  AppendCircle(circle, 120);
  FitCurvesToPolyline(circle);
  EXPECT_TRUE(HasControl(circle));
  EXPECT_LT(circle.count, 120);
  Rect bounds;
  Path::GetBounds(circle, bounds);
  // Twips again, not map units: the circle keeps its place and size.
  EXPECT_NEAR(bounds.xmin, 3000, 120);
  EXPECT_NEAR(bounds.xmax, 7000, 120);
  EXPECT_NEAR(bounds.ymin, 3000, 120);
  EXPECT_NEAR(bounds.ymax, 7000, 120);
}

}  // namespace
}  // namespace penmoor
