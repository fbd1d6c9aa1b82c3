/*
 * Checks integer point arithmetic: blending, scaling, lengths, angles, nearest points on segments
 * and segment crossings. Most tests run a table of inputs through one function and compare with
 * literal results, which pins down rounding, saturation and behaviour at the ends of the 32-bit
 * range. Fractions and scale factors are 16.16 fixed point, so 0x8000 stands for one half. Results
 * come back through out parameters, some of which may be null or alias an input, and separate
 * cases cover those uses.
 */
#include "model/geometry/point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// Two coordinates at opposite extremes differ by 2^31, one more than int32_t can hold, so
// differences need a wider type.
constexpr int32_t kFar = 0x40000000;  // map coordinates reach +-kFar

TEST(PointLerp, MidpointIsExactlyTheHalvedSum) {
  // Blending the two halves separately rounds each up, which is one unit
  // high for odd sums: (1 + 0) >> 1 is 0, not 1.
  const struct {
    Point p, q;
  } cases[] = {
      {{1, 1}, {0, 0}},     {{0, 0}, {1, 1}},     {{-1, -3}, {0, 0}}, {{3, 5}, {4, -8}},
      {{-7, 9}, {-8, 10}},  {{kFar, -kFar}, {kFar - 1, -kFar + 1}},
      {{INT32_MAX, INT32_MIN}, {INT32_MAX, INT32_MIN}},  // the sum needs 33 bits
  };
  for (const auto& c : cases) {
    Point out;
    Point::Lerp(c.p, c.q, kFixedHalf, out);
    // The sum is widened before it is added, and the right shift rounds toward minus infinity: -3
    // + 0 halves to -2.
    const Point expected{static_cast<int32_t>((int64_t{c.p.x} + c.q.x) >> 1),
                         static_cast<int32_t>((int64_t{c.p.y} + c.q.y) >> 1)};
    EXPECT_EQ(out, expected) << c.p << " " << c.q;
  }
}

// At t = 0x4000 p counts for a quarter: x is 250 + 0, y is -100 + 450 = 350. So t = 0 yields q and
// kFixedOne yields p, the reverse of the common convention.
TEST(PointLerp, WeightsPByTAndQByTheRest) {
  const Point p{1000, -400};
  const Point q{0, 600};
  const struct {
    int32_t t;
    Point expected;
  } cases[] = {
      {0, q}, {kFixedOne, p}, {0x4000, {250, 350}}, {0xC000, {750, -150}},
      {0x5555, {333, 267}},  // 333.328 + 0 and -133.331 + 400.006, each rounded
  };
  for (const auto& c : cases) {
    Point out = p;
    Point::Lerp(out, q, c.t, out);  // out aliases p
    EXPECT_EQ(out, c.expected) << "t " << c.t;
  }
}

TEST(PointScaleAndShift, RoundPerCoordinate) {
  Point out;
  Point::Scale({10, -10}, 0x18000, out);
  EXPECT_EQ(out, (Point{15, -15}));
  Point::Scale({3, -3}, kFixedHalf, out);
  EXPECT_EQ(out, (Point{2, -1}));  // halves up
  // Positive counts multiply by a power of two; negative ones divide and round to nearest, so {5,
  // 6} by -2 goes from 1.25 and 1.5 to {1, 2}. The count may exceed the word size, where a plain
  // C++ shift would be undefined.
  const struct {
    Point p;
    int16_t shift;
    Point expected;
  } shifts[] = {
      {{3, -3}, 2, {12, -12}},    {{3, -3}, -1, {2, -1}},  {{5, 6}, -2, {1, 2}},
      {{-6, 7}, 0, {-6, 7}},      {{kFar, -kFar}, -30, {1, -1}},
      {{kFar, -kFar}, -1000, {0, 0}},  // everything shifted out
  };
  for (const auto& c : shifts) {
    Point::Shift(c.p, c.shift, out);
    EXPECT_EQ(out, c.expected) << c.p << " by " << c.shift;
  }
}

TEST(PointLength, ExactCasesAndCheapMeasures) {
  const struct {
    Point v;
    int32_t length;
  } cases[] = {
      {{3, 4}, 5},          {{-3, -4}, 5},        {{0, 0}, 0},   {{0, -7}, 7},
      {{1000, 0}, 1000},    {{-12, 5}, 13},       {{1, 1}, 1},   {{100, 100}, 141},
      {{INT32_MAX, 0}, INT32_MAX},
      {{INT32_MIN, 0}, INT32_MAX},       // counts as 0x7FFFFFFF
      {{INT32_MAX, INT32_MAX}, kFixedMax},  // saturates
  };
  for (const auto& c : cases) EXPECT_EQ(Point::Length(c.v), c.length) << c.v;
  // The estimate is the larger axis plus half the smaller, 4 + 1.5, given here as 6 where the
  // exact length is 5.
  EXPECT_EQ(Point::ApproxLength({3, 4}), 6);
  EXPECT_EQ(Point::ApproxLength({-4, 3}), 6);
  EXPECT_EQ(Point::ApproxLength({INT32_MIN, INT32_MIN}), kFixedMax);
  EXPECT_EQ(Point::HalfMaxAxisDistance({0, 0}, {-9, 4}), 4);
  // The full distance, 2^31, overflows int32_t, but its half still fits.
  EXPECT_EQ(Point::HalfMaxAxisDistance({-kFar, 0}, {kFar, 0}), kFar);
  EXPECT_EQ(Point::Distance({10, 10}, {13, 14}), 5);
  EXPECT_EQ(Point::Distance({-kFar, -kFar}, {kFar, kFar}), kFixedMax);  // no wrap-around
}

TEST(PointLength, MatchesHypotOnSeededVectors) {
  // The table step (1/64) and the 16.16 factor keep the relative error
  // below 4e-5; the final rounding adds up to one unit.
  std::mt19937 rng(5);
  for (int i = 0; i < 200000; ++i) {
    // The random shift of 1 to 31 bits spreads the vectors over all magnitudes, from about 2^30
    // down to 0 or -1, so short vectors are tested as well as long ones.
    const int32_t x = static_cast<int32_t>(rng()) >> (1 + rng() % 31);
    const int32_t y = static_cast<int32_t>(rng()) >> (1 + rng() % 31);
    const double exact = std::hypot(static_cast<double>(x), static_cast<double>(y));
    if (exact > INT32_MAX) continue;
    // The absolute unit dominates for short vectors and the relative part for long ones: the
    // allowance is 1.04 at length 1000 and about 40001 at 10^9.
    ASSERT_NEAR(Point::Length({x, y}), exact, 1 + exact * 4e-5) << Point{x, y};
  }
}

// The tolerance is inclusive. In the last case the true difference is 2^32 - 1, which would wrap
// to a distance of 1 in 32 bits and pass as near.
TEST(PointNearlyEqual, ComparesEachAxisWithinTolerance) {
  EXPECT_TRUE(Point::NearlyEqual({0, 0}, {3, -3}, 3));
  EXPECT_FALSE(Point::NearlyEqual({0, 0}, {4, 0}, 3));
  EXPECT_FALSE(Point::NearlyEqual({0, 0}, {0, -4}, 3));
  EXPECT_FALSE(Point::NearlyEqual({INT32_MIN, 0}, {INT32_MAX, 0}, 3));  // no wrap-around
}

TEST(PointPolar, AngleAndPolarRoundTrip) {
  const Point origin{10, 20};
  Point out;
  Point::FromPolar(1000, kDeg90, &origin, out);
  EXPECT_EQ(out, (Point{10, 1020}));  // +90 degrees points down the page (+y)
  Point::FromPolar(1000, 30 * kDegree, nullptr, out);
  EXPECT_EQ(out, (Point{866, 500}));
  Point::FromPolar(1000, kDeg180, &origin, out);
  EXPECT_EQ(out, (Point{-990, 20}));
  EXPECT_EQ(Point::AngleFrom({0, 5}), kDeg90);
  EXPECT_EQ(Point::AngleFrom({-5, 20}, &origin), kDeg180);
  // The vector from the origin is {-10, -10}, up and to the left, hence a negative angle.
  EXPECT_NEAR(Point::AngleFrom({0, 10}, &origin), -135 * kDegree, 14);
  // Rounding the end point to whole units turns the vector slightly, so the angle is compared with
  // a tolerance.
  EXPECT_NEAR(Point::AngleFrom({866, 500}), 30 * kDegree, 0.01 * kDegree);
}

// One query: p is measured against the segment from a to b, and foot is the expected nearest point
// in whole units.
struct SegmentCase {
  const char* what;
  Point a, b, p;
  Point foot;
  int32_t distance;
};

// For the shallow slope, p projects to (100 * 200 + 100 * 100) / 50000 = 0.6 of the way, giving
// foot {120, 60} and distance sqrt(400 + 1600) = 44.7, rounded to 45. Projections outside the
// segment are clamped to the nearer end.
TEST(PointDistanceToSegment, FindsTheNearestPoint) {
  const SegmentCase cases[] = {
      {"zero length", {10, 10}, {10, 10}, {13, 14}, {10, 10}, 5},
      {"zero length, same x", {10, 10}, {10, 10}, {10, 30}, {10, 10}, 20},
      {"diagonal, foot inside", {0, 0}, {100, 100}, {100, 0}, {50, 50}, 71},
      {"diagonal, past the far end", {0, 0}, {100, 100}, {200, 250}, {100, 100}, 180},
      {"diagonal, before the start", {100, 100}, {0, 0}, {-30, -40}, {0, 0}, 50},
      {"shallow slope", {0, 0}, {200, 100}, {100, 100}, {120, 60}, 45},
      {"horizontal", {0, 0}, {100, 0}, {30, -40}, {30, 0}, 40},
      {"horizontal, beyond the left end", {100, 0}, {0, 0}, {-30, 40}, {0, 0}, 50},
      {"vertical", {5, 100}, {5, 0}, {8, 50}, {5, 50}, 3},
      {"vertical, above", {5, 100}, {5, 0}, {5, -9}, {5, 0}, 9},
      // dy > 32 dx: the nearest point is taken at p's y.
      {"steep", {0, 0}, {1, 1000}, {50, 500}, {1, 500}, 49},
      {"steep, reversed", {1, 1000}, {0, 0}, {-50, 250}, {0, 250}, 50},
      {"nearly horizontal", {0, 0}, {1000, -1}, {500, 30}, {500, -1}, 31},
  };
  for (const SegmentCase& c : cases) {
    Point foot;
    EXPECT_EQ(Point::DistanceToSegment(c.a, c.b, c.p, &foot), c.distance) << c.what;
    EXPECT_EQ(foot, c.foot) << c.what;
    // The foot pointer is optional, and leaving it out must not change the distance.
    EXPECT_EQ(Point::DistanceToSegment(c.a, c.b, c.p), c.distance) << c.what;
  }
}

TEST(PointDistanceToSegment, OutMayAliasThePoint) {
  Point p{100, 0};
  // The distance has to belong to the original p; measured after the foot had overwritten it, it
  // would be 0.
  EXPECT_EQ(Point::DistanceToSegment({0, 0}, {100, 100}, p, &p), 71);
  EXPECT_EQ(p, (Point{50, 50}));
}

// Lengths are set in place by scaling both axes alike: {-30, 40} has length 50, so a target of 5
// divides each by ten.
TEST(PointSetLength, RescalesNonZeroVectors) {
  const struct {
    Point v;
    int32_t length;
    Point expected;
  } cases[] = {
      {{3, 4}, 10, {6, 8}},  {{100, 0}, 7, {7, 0}},  {{-30, 40}, 5, {-3, 4}},
      {{0, 0}, 10, {0, 0}},  // a zero vector has no direction
  };
  for (const auto& c : cases) {
    Point v = c.v;
    Point::SetLength(v, c.length);
    EXPECT_EQ(v, c.expected) << c.v;
  }
}

// t is the crossing's position along a, measured from a1, and u the position along b from b1. Rows
// with result 0 expect -1 in both, the value the checker presets.
struct IntersectCase {
  const char* what;
  Point a1, a2, b1, b2;
  int result;
  int32_t t, u;
};

template <size_t N>
void ExpectIntersections(const IntersectCase (&cases)[N]) {
  for (const IntersectCase& c : cases) {
    // Presetting -1, which is no valid position, reveals whether a miss wrote to the outputs.
    int32_t t = -1;
    int32_t u = -1;
    EXPECT_EQ(SegmentsIntersect(c.a1, c.a2, c.b1, c.b2, &t, &u), c.result) << c.what;
    EXPECT_EQ(t, c.t) << c.what;
    EXPECT_EQ(u, c.u) << c.what;
  }
}

// End points belong to the segments, so a touch counts, with positions from 0 to 0x10000
// inclusive. Collinear segments report 0 even where they overlap.
TEST(SegmentsIntersect, CrossingTouchingAndApart) {
  const IntersectCase cases[] = {
      {"cross", {0, 0}, {100, 100}, {0, 100}, {100, 0}, 1, 0x8000, 0x8000},
      {"cross off centre", {0, 0}, {100, 0}, {25, -50}, {25, 150}, 1, 0x4000, 0x4000},
      {"shared end point", {0, 0}, {10, 0}, {10, 0}, {10, 10}, 1, 0x10000, 0},
      {"start on start", {0, 0}, {10, 0}, {0, 0}, {0, 10}, 1, 0, 0},
      {"T touch", {0, 0}, {10, 0}, {5, 0}, {5, 10}, 1, 0x8000, 0},
      {"collinear overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, 0, -1, -1},
      {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, 0, -1, -1},
      {"lines cross beyond the ends", {0, 0}, {10, 0}, {20, -5}, {20, 5}, 0, -1, -1},
      {"apart", {0, 0}, {10, 10}, {0, 5}, {3, 20}, 0, -1, -1},
  };
  ExpectIntersections(cases);
}

// In the near miss that hits, the lines meet at 2^31 / (2^31 + 1) of the way. The position is cut
// off rather than rounded, so it reads 0xFFFF and not 0x10000.
TEST(SegmentsIntersect, IsExactFarFromTheOrigin) {
  // Coordinate differences of 2^31 make cross products of 2^63 and more,
  // past what 64 bits hold.
  const IntersectCase cases[] = {
      {"full-size cross", {-kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}, {kFar, -kFar}, 1, 0x8000,
       0x8000},
      // b falls by one unit over its length and meets a just short of its end.
      {"near miss that hits", {-kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}, {kFar, kFar - 1}, 1,
       0xFFFF, 0xFFFF},
      // b rises by one unit and stays above a all the way.
      {"near miss that misses", {-kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}, {kFar, kFar + 1}, 0,
       -1, -1},
      {"far corner", {kFar - 2, kFar}, {kFar, kFar - 2}, {kFar - 2, kFar - 2}, {kFar, kFar}, 1,
       0x8000, 0x8000},
      {"across the map", {-kFar, 0}, {kFar, 0}, {kFar - 1, -kFar}, {kFar - 1, kFar}, 1, 0xFFFF,
       0x8000},
  };
  ExpectIntersections(cases);
}

TEST(SegmentsIntersect, WritesNothingWithoutParameters) {
  EXPECT_EQ(SegmentsIntersect({0, 0}, {100, 100}, {0, 100}, {100, 0}, nullptr, nullptr), 1);
  // Positions are written as a pair: with t null, u stays untouched even though the segments
  // cross.
  int32_t u = -1;
  EXPECT_EQ(SegmentsIntersect({0, 0}, {100, 100}, {0, 100}, {100, 0}, nullptr, &u), 1);
  EXPECT_EQ(u, -1);
}

}  // namespace
}  // namespace penmoor
