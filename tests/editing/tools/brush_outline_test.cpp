// Tracing span regions into outlines: a disc, a ring (an outer outline
// and its hole), a U whose walk crosses between spans, seeded random
// strokes (every span end on exactly one closed outline), and an outline
// too long for the point buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "editing/tools/brush_shape.h"
#include "editing/tools/span_outline.h"
#include "editing/tools/span_region.h"
#include "model/geometry/point_buffer.h"
#include "tests/editing/tools/brush_region_fixtures.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {


// Shoelace area; positive for a walk that runs clockwise on a y-down
// page, the area on its right.
double SignedArea(const PointBuffer& points) {
  double twice = 0;
  for (int i = 0; i + 1 < points.count; ++i) {
    const Point a = points.points[i], b = points.points[i + 1];
    twice += double{1} * a.x * b.y - double{1} * b.x * a.y;
  }
  return twice / 2;
}

std::vector<std::vector<Point>> TraceAll(SpanRegion& region) {
  std::vector<std::vector<Point>> outlines;
  SpanOutlineCursor cursor(region);
  PointBuffer points;
  int result;
  while ((result = cursor.NextOutline(points)) == kOutlineTraced) {
    EXPECT_GE(points.count, 3);
    EXPECT_EQ(points.points[0], points.points[points.count - 1]) << "closed";
    outlines.emplace_back(points.points, points.points + points.count);
  }
  EXPECT_EQ(result, kNoOutlineLeft);
  return outlines;
}

double SignedArea(const std::vector<Point>& outline) {
  PointBuffer points;
  for (const Point& p : outline) PointBuffer::Append(points, p);
  return SignedArea(points);
}

void ExpectEveryEndVisited(const SpanRegion& region) {
  for (int32_t y = region.firstRow; y <= region.lastRow; ++y) {
    for (const Span* s = region.FirstSpan(y); s; s = s->next) {
      EXPECT_TRUE(s->leftVisited && s->rightVisited) << "row " << y << " " << s->x0 << "-" << s->x1;
    }
  }
}

TEST(SpanOutlineTest, ADiscIsOneClockwiseOutlineOnItsRim) {
  SpanRegion region;
  ASSERT_EQ(region.Init(0, 300, 0, 300), 0);
  PaintDisc(region, {150, 150}, 100);
  const auto outlines = TraceAll(region);
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_NEAR(SignedArea(outlines[0]), kPi * 50 * 50, 0.04 * kPi * 50 * 50);
  for (const Point& p : outlines[0]) EXPECT_NEAR(std::hypot(p.x - 150, p.y - 150), 50, 2.5) << p;
  ExpectEveryEndVisited(region);
}

TEST(SpanOutlineTest, ARingTracesToAnOuterOutlineAndAHole) {
  SpanRegion region;
  ASSERT_EQ(region.Init(0, 400, 0, 400), 0);
  PaintRing(region, {200, 200}, 80, 30);  // from radius 65 to 95
  const auto outlines = TraceAll(region);
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_NEAR(SignedArea(outlines[0]), kPi * 95 * 95, 0.05 * kPi * 95 * 95) << "outer, clockwise";
  EXPECT_NEAR(SignedArea(outlines[1]), -kPi * 65 * 65, 0.05 * kPi * 65 * 65)
      << "the hole, counterclockwise: the paint stays on the right";
  ExpectEveryEndVisited(region);
}

//   rows 0..9    ##############################
//   rows 10..29  ##########          ##########
TEST(SpanOutlineTest, AUShapeIsOneOutlineThatTurnsBetweenItsArms) {
  SpanRegion region;
  ASSERT_EQ(region.Init(-5, 40, -5, 40), 0);
  for (int32_t y = 0; y < 10; ++y) ASSERT_EQ(region.AddSpan(y, 0, 30), 0);
  for (int32_t y = 10; y < 30; ++y) {
    ASSERT_EQ(region.AddSpan(y, 0, 9), 0);
    ASSERT_EQ(region.AddSpan(y, 21, 30), 0);
  }
  const auto outlines = TraceAll(region);
  ASSERT_EQ(outlines.size(), 1u);
  // The walk's polygon (0,0) (30,0) (30,29) (21,29) (21,10) (9,10) (9,29)
  // (0,29) encloses 870 - 228 = 642; smoothing trims its corners a little.
  // Without the turn between the arms it would enclose the notch (870).
  const double area = SignedArea(outlines[0]);
  EXPECT_GT(area, 600);
  EXPECT_LE(area, 642);
  ExpectEveryEndVisited(region);
}

TEST(SpanOutlineTest, RandomStrokesCloseEveryOutlineThroughEverySpanEnd) {
  std::mt19937 gen(20260);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    SpanRegion region;
    ASSERT_EQ(region.Init(0, 300, 0, 300), 0);
    BrushFootprint fp;
    BuildRoundFootprint(fp, 6 + static_cast<int32_t>(gen() % 30));
    Point last{static_cast<int32_t>(gen() % 300), static_cast<int32_t>(gen() % 300)};
    for (int i = 0; i < 12; ++i) {
      const Point next{static_cast<int32_t>(gen() % 300), static_cast<int32_t>(gen() % 300)};
      ASSERT_EQ(region.StampSegment(fp, last, next), 0);
      last = next;
    }
    const auto outlines = TraceAll(region);
    EXPECT_GE(outlines.size(), 1u);
    ExpectEveryEndVisited(region);
  }
}

// A staircase whose steps are too far apart to be smoothed has more
// corners than the point buffer holds.
TEST(SpanOutlineTest, AnOutlineBeyondThePointBufferEndsTheTracing) {
  SpanRegion region;
  ASSERT_EQ(region.Init(0, 6000, 0, 32000), 0);
  BrushFootprint fp;
  BuildRoundFootprint(fp, 8);
  ASSERT_EQ(region.StampSegment(fp, {10, 10}, {30000, 5990}), 0);
  SpanOutlineCursor cursor(region);
  PointBuffer points;
  EXPECT_EQ(cursor.NextOutline(points), -1);
  EXPECT_EQ(points.count, kPointBufferMaxPoints);
}

}  // namespace
}  // namespace penmoor
