#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// |x| + |y| <= 1000: its edges are diagonal, so curves near them still
// overlap their hull boxes.
constexpr const char* kDiamond = "0,-1000 1000,0 0,1000 -1000,0 0,-1000";
constexpr const char* kSquare = "0,0 1000,0 1000,1000 0,1000 0,0";
// The square without its bottom-right quarter.
constexpr const char* kEll = "0,0 1000,0 1000,400 400,400 400,1000 0,1000 0,0";

TEST(ContainsPoint, CountsRayCrossingsWithTheRegionReadAsClosed) {
  struct Case {
    const char* region;
    Point p;
    int inside;
  };
  const Case cases[] = {
      {kSquare, {500, 500}, 1},
      {kSquare, {1500, 500}, 0},  // right of the bounds
      {kSquare, {500, -1}, 0},    // above the bounds
      {kEll, {200, 200}, 1},
      {kEll, {700, 200}, 1},
      {kEll, {700, 700}, 0},                           // in the notch: within the bounds, outside
      {"1000,0 0,0 0,1000 1000,1000", {500, 500}, 1},  // the ray meets only the chord
      {"1000,0 0,0 0,1000 1000,1000", {1200, 500}, 0},
      {kDiamond, {500, 0}, 1},     // the ray runs through the vertex (1000, 0): once
      {kDiamond, {-200, 999}, 0},  // below the edge near the bottom vertex
      {"0,0 c 1000,0 1000,1000 c 0,1000 0,0", {500, 500}, 1},
      {"0,0 c 1000,0 1000,1000 c 0,1000 0,0", {900, 100}, 0},  // outside the bulge
      {"", {0, 0}, 0},
  };
  for (const Case& c : cases) {
    Path region;
    ParsePath(c.region, region);
    EXPECT_EQ(Path::ContainsPoint(region, c.p), c.inside) << c.region << " at " << c.p;
  }
}

TEST(ClassifyCurve, InsideOutsideOrCrossingTheOutline) {
  struct Case {
    const char* region;
    const char* curve;
    Classification expected;
  };
  const Case cases[] = {
      {kDiamond, "0,0 490,490", kInside},      // ends 14 units short of the edge
      {kDiamond, "0,0 496,496", kCrossing},    // ends within 8 units of it
      {kDiamond, "0,0 500,500", kCrossing},    // ends on it
      {kDiamond, "0,0 1000,1000", kCrossing},  // runs through it
      {kDiamond, "-200,0 0,600 200,0", kInside},
      {kDiamond, "-200,0 0,2400 200,0", kCrossing},  // bulges out through the bottom
      {kDiamond, "800,800 900,900", kOutside},       // within the bounds, beyond the edge
      {kDiamond, "2000,0 3000,0", kOutside},         // beyond the bounds
      // Only outline curves whose hull boxes meet the curve's are tested,
      // so 5 units short of an upright edge is still inside.
      {kSquare, "500,500 995,500", kInside},
      // Its control pokes past the edge, so the hulls meet; the curve
      // itself stays 4 units short, ending 5 units from the edge.
      {kSquare, "500,500 1010,500 995,520", kCrossing},
  };
  for (const Case& c : cases) {
    Path region;
    ParsePath(c.region, region);
    EXPECT_EQ(Path::ClassifyCurve(region, CurveOf(c.curve)), c.expected) << c.curve;
  }
}

TEST(ClassifyPath, WholeFiguresAgainstTheRegion) {
  struct Case {
    const char* region;
    const char* other;
    Classification expected;
  };
  const Case cases[] = {
      {kSquare, "200,200 800,200 800,800 200,200", kInside},
      {kSquare, "500,500 1500,500", kCrossing},
      {kSquare, "2000,0 3000,0 3000,1000", kOutside},
      {kEll, "600,600 900,600 900,900 600,600", kOutside},  // in the notch
      // Across the chord that closes the region, which is no outline curve
      // to intersect: one curve inside, the next outside.
      {"1000,0 0,0 0,1000 1000,1000", "500,500 1500,500 1500,600", kCrossing},
      {kEll, "200,200 800,200 800,300 200,300 200,200", kInside},  // in the top arm
      // A small lasso inside a large object: the object encloses it.
      {"400,400 600,400 600,600 400,600 400,400", kSquare, kCrossing},
      {kDiamond, "300,0", kInside},    // a single point within the bounds
      {kDiamond, "900,900", kInside},  // no curve, so nothing lies outside
      {kDiamond, "3000,0", kOutside},
      {kDiamond, "", kOutside},
  };
  for (const Case& c : cases) {
    Path region, other;
    ParsePath(c.region, region);
    ParsePath(c.other, other);
    EXPECT_EQ(Path::ClassifyPath(region, other), c.expected) << c.region << " | " << c.other;
  }
}

// The matrix that rotates by degrees about centre.
Matrix RotationAbout(int32_t degrees, Point centre) {
  Matrix toOrigin, turn, back, m;
  Matrix::SetTranslation(-centre.x, -centre.y, toOrigin);
  Matrix::SetRotation(degrees * kDegree, turn);
  Matrix::SetTranslation(centre.x, centre.y, back);
  Matrix::Concat(toOrigin, turn, m);
  Matrix::Concat(m, back, m);
  return m;
}

TEST(ClassifyRect, RotatedRectangleNotItsBounds) {
  Path diamond;
  ParsePath(kDiamond, diamond);
  const Rect square = {-650, 650, -650, 650};  // its corners poke out of the diamond
  const Matrix turn = RotationAbout(45, {0, 0});
  EXPECT_EQ(Path::ClassifyRect(diamond, square, nullptr), kCrossing);
  EXPECT_EQ(Path::ClassifyRect(diamond, square, &turn), kInside);
}

TEST(ClassifyRect, EllipseAgainstRotatedRectangles) {
  Path ellipse;
  ASSERT_EQ(MakeEllipsePath(ellipse, {0, 4000, 0, 2000}), 0);
  struct Case {
    Rect rect;
    Classification expected;
  };
  const Case cases[] = {
      {{3000, 5000, 800, 1200}, kCrossing},  // over the right end of the ellipse
      {{1500, 2500, 800, 1200}, kInside},
      {{6000, 7000, 800, 1200}, kOutside},
  };
  for (const Case& c : cases) {
    Point centre;
    Rect::HandlePoint(c.rect, 8, centre);
    const Matrix turn = RotationAbout(30, centre);
    EXPECT_EQ(Path::ClassifyRect(ellipse, c.rect, &turn), c.expected) << c.rect;

    Path outline;
    ASSERT_EQ(MakeRectPath(outline, c.rect), 0);
    Path::Transform(outline, turn);
    EXPECT_EQ(Path::ClassifyPath(ellipse, outline), c.expected) << c.rect;
    // Seen from the rectangle, an ellipse around it encloses it.
    const Classification fromOutline = c.expected == kInside ? kCrossing : c.expected;
    EXPECT_EQ(Path::ClassifyPath(outline, ellipse), fromOutline) << c.rect;
  }
}

// A wobbly closed outline of lines and curves, large enough that its index
// spreads the curves over many cells.
void MakeBlob(Path& path) {
  Path::Clear(path);
  constexpr int kCorners = 240;
  for (int k = 0; k <= kCorners; ++k) {
    const double a = 2 * std::numbers::pi * k / kCorners;
    const double r = 3000 + 900 * std::sin(7 * a) + 300 * std::cos(23 * a);
    Path::AppendPoint(path, {static_cast<int32_t>(std::lround(r * std::cos(a))),
                             static_cast<int32_t>(std::lround(r * std::sin(a)))});
    if (k % 3 == 1 && k < kCorners) path.entries[path.count - 1].isControl = 1;
  }
}

// The index only narrows which curves are looked at: every answer must be
// the one the plain walk over all curves gives.
TEST(PathIndex, AnswersEqualThoseWithoutAnIndex) {
  Path plain, indexed;
  MakeBlob(plain);
  MakeBlob(indexed);
  ASSERT_EQ(Path::BuildIndex(indexed), 0);
  ASSERT_NE(indexed.index, nullptr);

  std::mt19937 gen(20240611);
  std::uniform_int_distribution<int32_t> coord(-4500, 4500);
  std::uniform_int_distribution<int32_t> reach(-600, 600);
  int pointsInside = 0;
  for (int i = 0; i < 3000; ++i) {
    const Point p = {coord(gen), coord(gen)};
    const int inside = Path::ContainsPoint(plain, p);
    ASSERT_EQ(Path::ContainsPoint(indexed, p), inside) << p;
    pointsInside += inside;
  }
  int curves[kCrossing + 1] = {};
  for (int i = 0; i < 1000; ++i) {
    const Point start = {coord(gen), coord(gen)};
    const Point control = {start.x + reach(gen), start.y + reach(gen)};
    const Point end = {control.x + reach(gen), control.y + reach(gen)};
    Curve c;
    if (i % 2) {
      Curve::Set(start, control, end, c);
    } else {
      Curve::SetLine(start, end, c);
    }
    const Classification expected = Path::ClassifyCurve(plain, c);
    ASSERT_EQ(Path::ClassifyCurve(indexed, c), expected) << c;
    curves[expected] += 1;
  }
  // Both sides of the outline and its crossings were exercised.
  EXPECT_GT(pointsInside, 500);
  EXPECT_LT(pointsInside, 2500);
  EXPECT_GT(curves[kInside], 100);
  EXPECT_GT(curves[kOutside], 100);
  EXPECT_GT(curves[kCrossing], 50);
}

}  // namespace
}  // namespace penmoor
