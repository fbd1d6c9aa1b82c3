/*
 * Checks a growable point array whose appends return 0 on success and -1 once it is full. The
 * tests fill a buffer by appends, from a notation string or from a path, then compare its live
 * points and its capacity with literal values. Each test builds its own buffer, so no state passes
 * between them.
 */
#include "model/geometry/point_buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/path.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

std::vector<Point> PointsIn(const PointBuffer& buf) {
  return std::vector<Point>(buf.points, buf.points + buf.count);
}

// A repeat is judged against the last stored point alone, so the final 0,0 is kept although the
// buffer already starts with one.
TEST(PointBufferTest, RepeatedPointsAreStoredOnce) {
  PointBuffer buf;
  for (const Point& p : PointsOf("0,0 0,0 5,5 5,5 0,0")) ASSERT_EQ(PointBuffer::Append(buf, p), 0);
  EXPECT_EQ(PointsIn(buf), PointsOf("0,0 5,5 0,0"));
}

// The quarter step takes over once it exceeds 32: 160 + 40 = 200, 200 + 50 = 250, 250 + 62 = 312.
TEST(PointBufferTest, CapacityGrowsBy32ThenByAQuarterAndPoint8001IsRefused) {
  PointBuffer buf;
  std::vector<int> capacities;
  for (int i = 0; i < kPointBufferMaxPoints; ++i) {
    ASSERT_EQ(PointBuffer::Append(buf, {i, -i}), 0) << "point " << i;
    if (capacities.empty() || capacities.back() != buf.capacity) capacities.push_back(buf.capacity);
  }
  const std::vector<int> start = {32, 64, 96, 128, 160, 200, 250, 312};
  EXPECT_EQ(std::vector<int>(capacities.begin(), capacities.begin() + 8), start);
  EXPECT_EQ(capacities.back(), kPointBufferMaxPoints);

  EXPECT_EQ(PointBuffer::Append(buf, {-1, -1}), -1);
  EXPECT_EQ(buf.count, kPointBufferMaxPoints);
  // A repeat of the last point is no new point, so it still succeeds.
  EXPECT_EQ(PointBuffer::Append(buf, buf.points[buf.count - 1]), 0);
}

TEST(PointBufferTest, AppendingOwnPointSurvivesTheReallocation) {
  PointBuffer buf;
  for (int i = 0; i < 32; ++i) PointBuffer::Append(buf, {i, i});
  // A full array forces the next append to reallocate while its argument still names an element of
  // the old storage.
  ASSERT_EQ(buf.count, buf.capacity);
  ASSERT_EQ(PointBuffer::Append(buf, buf.points[3]), 0);
  EXPECT_EQ(buf.points[32], (Point{3, 3}));
}

TEST(PointBufferTest, FromPathTakesEveryEntryAndReplacesTheOldPoints) {
  Path path;
  ParsePath("0,0 c 10,20 c 30,0 40,40", path);
  PointBuffer buf;
  ParsePoints("7,7 8,8", buf);
  ASSERT_EQ(PointBuffer::FromPath(path, buf), 0);
  EXPECT_EQ(PointsIn(buf), PointsOf("0,0 10,20 30,0 40,40"));
  // The capacity matches the four path entries exactly; it is not rounded up to a step of 32.
  EXPECT_EQ(buf.capacity, 4);

  Path empty;
  ASSERT_EQ(PointBuffer::FromPath(empty, buf), 0);
  EXPECT_EQ(buf.count, 0);
}

TEST(PointBufferTest, BoundsTransformAndShiftCoverEveryPoint) {
  PointBuffer buf;
  Rect r;
  PointBuffer::GetBounds(buf, r);
  EXPECT_TRUE(Rect::IsEmpty(r));

  ParsePoints("0,0 3,-5 -3,7", buf);
  PointBuffer::GetBounds(buf, r);
  EXPECT_EQ(r, (Rect{-3, 3, -5, 7}));

  // Maps x to 2x + 1 and y to y + 2, so 3,-5 becomes 7,-3.
  PointBuffer::Transform(buf, {0x20000, 0, 0, 0x10000, 1, 2});
  EXPECT_EQ(PointsIn(buf), PointsOf("1,2 7,-3 -5,9"));
  PointBuffer::Shift(buf, -1);  // halves round up
  EXPECT_EQ(PointsIn(buf), PointsOf("1,1 4,-1 -2,5"));
}

}  // namespace
}  // namespace penmoor
