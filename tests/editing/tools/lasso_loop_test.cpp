// The Lasso's loop: fitted, closed back to its start, one loop however
// many buffers its pen-down filled, and refused when the fit does not
// fit a path.
#include "editing/tools/lasso_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <vector>

#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// At 100 % on a 96 dpi screen.
constexpr int32_t kUnit = 15;
constexpr int32_t kPixelUnit = 15;

// The pen-down's strokes as the capture makes them: after the first, each
// starts at the point where the one before ended.
struct PenDownStrokes {
  explicit PenDownStrokes(const std::vector<std::vector<Point>>& pieces) {
    for (const std::vector<Point>& piece : pieces) {
      Stroke& stroke = strokes.emplace_back();
      for (const Point& p : piece) EXPECT_EQ(PointBuffer::Append(stroke, p), 0);
    }
  }
  StrokeList::PenDown PenDown() const {
    StrokeList::PenDown penDown;
    for (const Stroke& s : strokes) penDown.push_back(&s);
    return penDown;
  }
  std::list<Stroke> strokes;
};

// Points every 100 twips from a to b, a included, b left out.
void Walk(std::vector<Point>& out, Point a, Point b) {
  const int32_t steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / 100;
  for (int32_t i = 0; i < steps; ++i) out.push_back({a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps});
}

TEST(LassoLoopTest, AnOpenStrokeIsClosedStraightBackToItsStart) {
  std::vector<Point> u;
  Walk(u, {0, 0}, {0, 1000});
  Walk(u, {0, 1000}, {1000, 1000});
  Walk(u, {1000, 1000}, {1000, 0});
  u.push_back({1000, 0});
  const PenDownStrokes strokes({u});
  Path loop;
  ASSERT_EQ(FitLassoLoop(loop, strokes.PenDown(), kUnit, kPixelUnit), 0);
  EXPECT_EQ(Describe(loop), "0,0 0,1000 1000,1000 1000,0 0,0");
}

TEST(LassoLoopTest, AStrokeThatGoesOnInAnotherIsOneLoop) {
  std::vector<Point> firstHalf, secondHalf;
  Walk(firstHalf, {0, 0}, {2000, 0});
  Walk(firstHalf, {2000, 0}, {2000, 1000});
  firstHalf.push_back({2000, 1000});
  secondHalf.push_back({2000, 1000});
  Walk(secondHalf, {2000, 1000}, {0, 1000});
  secondHalf.push_back({0, 1000});
  std::vector<Point> whole = firstHalf;
  whole.insert(whole.end(), secondHalf.begin() + 1, secondHalf.end());

  Path joined, single;
  ASSERT_EQ(FitLassoLoop(joined, PenDownStrokes({firstHalf, secondHalf}).PenDown(), kUnit, kPixelUnit), 0);
  ASSERT_EQ(FitLassoLoop(single, PenDownStrokes({whole}).PenDown(), kUnit, kPixelUnit), 0);
  EXPECT_EQ(Describe(joined), Describe(single));
  EXPECT_EQ(Describe(joined), "0,0 2000,0 2000,1000 0,1000 0,0");
}

// Each point of a zigzag turns by 90 degrees, so each is a corner and
// each step a straight segment: n points, n entries and one to close.
TEST(LassoLoopTest, ALoopTooLongForAPathIsRefusedNotCutShort) {
  struct Case {
    int points;
    int result;
  };
  for (const Case c : {Case{kPathMaxEntries - 1, 0}, Case{kPathMaxEntries, -1}, Case{5000, -1}}) {
    SCOPED_TRACE(c.points);
    std::vector<Point> zigzag;
    for (int i = 0; i < c.points; ++i) zigzag.push_back({i * 60, (i % 2) * 60});
    Path loop;
    EXPECT_EQ(FitLassoLoop(loop, PenDownStrokes({zigzag}).PenDown(), kUnit, kPixelUnit), c.result);
    if (c.result == 0) {
      EXPECT_EQ(loop.count, kPathMaxEntries);
    }
  }
}

TEST(LassoLoopTest, APenDownOfOnePointGivesNoLoop) {
  Path loop;
  EXPECT_EQ(FitLassoLoop(loop, PenDownStrokes({{{40, 40}}}).PenDown(), kUnit, kPixelUnit), 0);
  EXPECT_EQ(loop.count, 0);
}

}  // namespace
}  // namespace penmoor
