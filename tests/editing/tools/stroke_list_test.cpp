// The strokes of a Pencil capture: pen lifts start new strokes, and a
// stroke that fills its buffer goes on in a new one without a gap.
#include "editing/tools/stroke_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/geometry/point.h"
#include "model/geometry/point_buffer.h"

namespace penmoor {
namespace {

std::vector<Point> PointsOf(const PointBuffer& stroke) {
  return {stroke.points, stroke.points + stroke.count};
}

// A zigzag of n distinct points.
std::vector<Point> Zigzag(int n) {
  std::vector<Point> points;
  for (int i = 0; i < n; ++i) points.push_back({i, (i % 2) * 10});
  return points;
}

TEST(StrokeListTest, PenLiftsStartNewStrokesButNeverEmptyOnes) {
  StrokeList list;
  ASSERT_EQ(list.All().size(), 1u);
  list.EndStroke();
  EXPECT_EQ(list.All().size(), 1u) << "a lift before any point starts nothing";

  ASSERT_EQ(list.AppendPoint({0, 0}), 0);
  ASSERT_EQ(list.AppendPoint({10, 0}), 0);
  list.EndStroke();
  list.EndStroke();
  ASSERT_EQ(list.AppendPoint({50, 50}), 0);
  ASSERT_EQ(list.All().size(), 2u);
  EXPECT_EQ(PointsOf(list.All().front()), (std::vector<Point>{{0, 0}, {10, 0}}));
  EXPECT_EQ(PointsOf(list.All().back()), (std::vector<Point>{{50, 50}}));
}

TEST(StrokeListTest, AFullStrokeGoesOnFromItsLastPointSoNothingIsLost) {
  constexpr int kMax = kPointBufferMaxPoints;
  struct Case {
    int points;
    size_t strokes;
  };
  // Each continuation repeats the joint, so it holds kMax - 1 new points.
  for (const Case& c : {Case{kMax, 1}, Case{kMax + 1, 2}, Case{2 * kMax - 1, 2},
                        Case{2 * kMax, 3}}) {
    SCOPED_TRACE(c.points);
    const std::vector<Point> drawn = Zigzag(c.points);
    StrokeList list;
    for (const Point& p : drawn) ASSERT_EQ(list.AppendPoint(p), 0);
    ASSERT_EQ(list.All().size(), c.strokes);

    std::vector<Point> joined;
    const PointBuffer* previous = nullptr;
    for (const PointBuffer& stroke : list.All()) {
      ASSERT_LE(stroke.count, kMax);
      std::vector<Point> points = PointsOf(stroke);
      if (previous) {
        ASSERT_EQ(points.front(), previous->points[previous->count - 1])
            << "a continuation starts where the full stroke ended";
        points.erase(points.begin());
      }
      joined.insert(joined.end(), points.begin(), points.end());
      previous = &stroke;
    }
    EXPECT_EQ(joined, drawn);
  }
}

TEST(StrokeListTest, ARepeatedPointOnAFullStrokeStartsNoContinuation) {
  const std::vector<Point> drawn = Zigzag(kPointBufferMaxPoints);
  StrokeList list;
  for (const Point& p : drawn) ASSERT_EQ(list.AppendPoint(p), 0);
  ASSERT_EQ(list.AppendPoint(drawn.back()), 0);
  EXPECT_EQ(list.All().size(), 1u);
  list.EndStroke();
  ASSERT_EQ(list.AppendPoint({-5, -5}), 0);
  ASSERT_EQ(list.All().size(), 2u);
  EXPECT_EQ(list.All().back().count, 1) << "after a lift the new stroke starts fresh";
}

// A lasso takes each pen-down as one loop, however many buffers it
// filled.
TEST(StrokeListTest, PenDownsJoinAFullStrokeWithItsContinuations) {
  StrokeList list;
  for (const Point& p : Zigzag(2 * kPointBufferMaxPoints)) ASSERT_EQ(list.AppendPoint(p), 0);
  list.EndStroke();
  ASSERT_EQ(list.AppendPoint({-5, -5}), 0);
  list.EndStroke();  // the empty stroke after the lift belongs to no pen-down
  const std::vector<StrokeList::PenDown> penDowns = list.PenDowns();
  ASSERT_EQ(penDowns.size(), 2u);
  EXPECT_EQ(penDowns[0].size(), 3u);
  ASSERT_EQ(penDowns[1].size(), 1u);
  EXPECT_EQ(penDowns[1][0]->count, 1);
}

}  // namespace
}  // namespace penmoor
