/*
 * Checks the integer quadratic curve operations and the stepper that walks along a curve. Small
 * cases written as text through CurveOf pin exact rounding, thresholds and tie rules, while
 * generated curves are compared with the reference formulas within stated tolerances. Parameters
 * are 16.16 fixed point, running from 0 at the start to kFixedOne at the end. A stepper needs Init
 * first, then Next until it returns false. WalkedPoint models where that walk lands and also
 * serves the length and parameter-at-length tests, since both follow the same sixteen-step walk
 * rather than the true arc.
 */
#include "model/geometry/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "tests/support/curve_reference.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

using reference::QuadAt;
using reference::Vec;

constexpr int32_t kFar = 0x40000000;  // map coordinates reach +-kFar

// The tolerance applies to each axis on its own, so a point may lie up to about 1.41 times tol
// away in a straight line. The checks are non-fatal, and `what` labels the failing spot inside a
// loop.
void ExpectNear(const Point& p, Vec expected, double tol, const char* what) {
  EXPECT_LE(std::abs(p.x - expected.x), tol) << what << " " << p;
  EXPECT_LE(std::abs(p.y - expected.y), tol) << what << " " << p;
}

// Halves round down, not toward zero: 0 and -3 sum to -3, and the midpoint is -2 rather than -1.
// The fourth field of the expected curve is the straight flag, which SetLine must set.
TEST(CurveSetLine, ControlIsTheFlooredMidpoint) {
  const struct {
    Point start, end, control;
  } cases[] = {
      {{0, 0}, {101, -3}, {50, -2}},
      {{-3, 7}, {0, 0}, {-2, 3}},
      // The sums need 33 bits.
      {{kFar - 1, -kFar}, {kFar - 1, kFar - 1}, {kFar - 1, -1}},
      {{-kFar, -kFar}, {-kFar, -kFar}, {-kFar, -kFar}},
  };
  for (const auto& c : cases) {
    Curve line;
    Curve::SetLine(c.start, c.end, line);
    EXPECT_EQ(line, (Curve{c.start, c.control, c.end, 1})) << c.start << " " << c.end;
  }
}

// The extreme value is p0 - (p0 - p1)^2 / (p0 - 2 p1 + p2), rounded to the nearest unit. For 30,
// 10, 20 that is 30 - 400 / 30 = 16.67, so 17. When the divisor is zero, as for 0, 10, 20, the
// result is p0, which leaves a bounding range that already includes p0 unchanged.
TEST(QuadExtremum, InteriorExtremumOrTheFirstCoordinate) {
  const struct {
    int32_t p0, p1, p2, expected;
  } cases[] = {
      {0, 10, 0, 5},
      {0, -10, 0, -5},
      {100, 0, 100, 50},
      {0, 10, 20, 0},    // monotone: no interior extremum
      {0, 10, 10, 10},   // t = 1: the end itself counts
      {30, 10, 20, 17},  // t = 2/3: 16.67
      {0, 20, 10, 13},   // t = 2/3: 13.33
      {5, 10, 0, 7},     // t = 1/2: 7.5, both terms rounded up
      // Map coordinates: b and k need 32 and 33 bits.
      {-kFar, kFar, -kFar, 0},
      {kFar - 1, -kFar, kFar - 1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuadExtremum(c.p0, c.p1, c.p2), c.expected) << c.p0 << " " << c.p1 << " " << c.p2;
  }
}

// The rectangles here list the x range first and then the y range. In the third case y runs 0,
// -20, 100, so its extremum is 0 - 400 / 140 = -2.86, rounded to -3, whereas the hull takes the
// control's -20 as it stands.
TEST(CurveBounds, TightBoundsStopAtTheExtremumHullBoundsReachTheControl) {
  const struct {
    const char* curve;
    Rect tight;
    Rect hull;
  } cases[] = {
      {"0,0 50,100 100,0", {0, 100, 0, 50}, {0, 100, 0, 100}},
      {"0,0 -60,50 0,100", {-30, 0, 0, 100}, {-60, 0, 0, 100}},  // x extremum only
      {"0,0 50,-20 100,100", {0, 100, -3, 100}, {0, 100, -20, 100}},
      {"0,0 200,100", {0, 200, 0, 100}, {0, 200, 0, 100}},
  };
  for (const auto& c : cases) {
    Rect tight, hull;
    Curve::Bounds(CurveOf(c.curve), tight);
    Curve::HullBounds(CurveOf(c.curve), hull);
    EXPECT_EQ(tight, c.tight) << c.curve;
    EXPECT_EQ(hull, c.hull) << c.curve;
  }
}

// The boxes are 10 apart in x, so they overlap once the two tolerances add up to 10 or more;
// touching counts. A negative tolerance shrinks its box, and -1 with 11 still closes the gap
// exactly.
TEST(CurveHullsOverlap, GrownBoxesMayTouchAndSizesAreTheLargerSides) {
  const Curve a = CurveOf("0,0 50,80 100,0");  // box 100 x 80
  const Curve b = CurveOf("110,0 120,30");     // 10 to the right, box 10 x 30
  const struct {
    int32_t tol1, tol2;
    bool overlap;
  } cases[] = {{0, 0, false}, {4, 5, false}, {5, 5, true}, {0, 10, true}, {-1, 11, true}};
  for (const auto& c : cases) {
    // Starting from -1 exposes an output that was never written. The sizes are expected in the
    // non-overlapping cases too, and they exclude the tolerances.
    int32_t size1 = -1, size2 = -1;
    EXPECT_EQ(Curve::HullsOverlap(a, b, c.tol1, c.tol2, &size1, &size2), c.overlap)
        << c.tol1 << " " << c.tol2;
    EXPECT_EQ(size1, 100);
    EXPECT_EQ(size2, 30);
  }
  // Callers that need only the answer may pass null for both sizes.
  EXPECT_TRUE(Curve::HullsOverlap(a, a, 0, 0, nullptr, nullptr));
}

// Straightening happens below a flatness of 5, so 4 is straightened and 5 is not. For the spike,
// where both ends coincide, the flatness is an approximate distance to the control: 40 + 40 / 2 =
// 60, not the Euclidean 56.6.
TEST(CurveFlatness, StraighteningFlatnessAndSharpness) {
  const struct {
    const char* curve;
    int32_t flatness;
    bool straightened;
    bool sharp;
  } cases[] = {
      {"0,0 50,4 100,0", 4, true, false},   // 4 off the chord: straightened
      {"0,0 50,5 100,0", 5, false, false},  // 5 off: stays curved
      {"0,0 100,0", 0, true, false},
      {"0,0 50,13 100,0", 13, false, false},  // bend 6 is not above 6
      {"0,0 5,14 10,0", 14, false, true},     // bend 7, chord half 5
      {"0,0 50,14 100,0", 14, false, false},  // bend 7 but the chord is long
      {"0,0 40,-40 0,0", 60, false, true},    // a spike back to the start
  };
  for (const auto& c : cases) {
    const Curve curve = CurveOf(c.curve);
    EXPECT_EQ(Curve::Flatness(curve), c.flatness) << c.curve;
    EXPECT_EQ(Curve::IsSharp(curve), c.sharp) << c.curve;
    // StraightenIfFlat changes its argument in place, so it works on a copy and the original stays
    // available for the messages.
    Curve s = curve;
    Curve::StraightenIfFlat(s);
    EXPECT_EQ(s.isLine, c.straightened ? 1 : 0) << c.curve;
    if (c.straightened) {
      // Both straightened cases run from 0,0 to 100,0, so one expected line serves them. Comparing
      // whole curves also checks that the control was moved onto the chord, not merely that the
      // flag was set.
      EXPECT_EQ(s, CurveOf("0,0 100,0")) << c.curve;
    }
  }
  // IsFlat measures the curve's own midpoint, (0 + 10 + 0) / 4 = 2 off.
  EXPECT_TRUE(Curve::IsFlat(CurveOf("0,0 50,5 100,0"), 3));
  // The comparison is strict: a curve exactly 2 off is not flat for a tolerance of 2.
  EXPECT_FALSE(Curve::IsFlat(CurveOf("0,0 50,5 100,0"), 2));
}

// `end` picks the start with 0 and the end with kFixedOne. Both angles point along the direction
// of travel, so the arm at the end is taken from the control to the end: 100,20 to 100,0 points
// toward negative y and gives -kDeg90.
TEST(CurveTangentAngle, ShortControlArmsFallBackToTheChord) {
  const struct {
    const char* curve;
    int32_t end;
    int32_t angle;
  } cases[] = {
      {"0,0 0,18 100,0", 0, 0},  // arm 18 on its longer axis: chord
      {"0,0 0,20 100,0", 0, kDeg90},
      {"0,0 100,18 100,0", kFixedOne, 0},
      {"0,0 100,20 100,0", kFixedOne, -kDeg90},  // from the control down to the end
      {"0,0 100,0", kFixedOne, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Curve::TangentAngle(CurveOf(c.curve), c.end), c.angle) << c.curve << " " << c.end;
  }
}

// The ratio is returned in 16.16 form: 25 of 100 is a quarter of 0x10000, which is 0x4000.
TEST(CurveLineParamOfPoint, RatioOfDistancesFromTheStart) {
  const Curve line = CurveOf("0,0 100,0");
  EXPECT_EQ(Curve::LineParamOfPoint(line, {50, 0}), kFixedHalf);
  EXPECT_EQ(Curve::LineParamOfPoint(line, {25, 0}), 0x4000);
  EXPECT_EQ(Curve::LineParamOfPoint(line, {100, 0}), kFixedOne);
}

// PointAt and SplitHalf can disagree by a unit at the half, so one cannot stand in for the other
// when joints must match. For x values -5, -7, 0 PointAt gives -19 / 4 = -4, while SplitHalf
// averages to -6 and -4 and then to -5.
TEST(CurvePointAt, EndsAreExactAndTheHalfTruncatesTowardZero) {
  const struct {
    const char* curve;
    Point half;       // (2 control + start + end) / 4, truncated
    Point splitJoin;  // SplitHalf's floored averaging
  } cases[] = {
      {"0,0 50,100 100,0", {50, 50}, {50, 50}},
      {"-1,-1 0,0 -2,-2", {0, 0}, {-1, -1}},
      {"1,1 0,0 2,2", {0, 0}, {0, 0}},
      {"-5,3 -7,1 0,0", {-4, 1}, {-5, 1}},
  };
  for (const auto& c : cases) {
    const Curve curve = CurveOf(c.curve);
    Point p;
    Curve::PointAt(curve, 0, p);
    EXPECT_EQ(p, curve.start) << c.curve;
    Curve::PointAt(curve, kFixedOne, p);
    EXPECT_EQ(p, curve.end) << c.curve;
    Curve::PointAt(curve, kFixedHalf, p);
    EXPECT_EQ(p, c.half) << c.curve;
    Curve first, second;
    Curve::SplitHalf(curve, first, second);
    EXPECT_EQ(first.end, c.splitJoin) << c.curve;
    EXPECT_EQ(second.start, c.splitJoin) << c.curve;
  }
}

TEST(CurvePointAt, FollowsTheCurveIncludingMapCoordinates) {
  reference::RandomCurves random(1021);
  for (int i = 0; i < 200; ++i) {
    const Curve c = random.CurveIn(-20000, 20000);
    // The error bound at coordinates up to 20000 is 3 * 0.5 for the roundings plus 80000 * 0.5 /
    // 65536 = 0.61 for the squared parameter, about 2.11 in all, which fits in 2.5.
    for (int32_t t : {0x0100, 0x1234, 0x4000, 0x8000, 0x9ABC, 0xF000, 0xFFFF}) {
      Point p;
      Curve::PointAt(c, t, p);
      // Three roundings of half a unit, and t^2 rounded to 16.16 times
      // start - 2 control + end (up to 80000).
      ExpectNear(p, QuadAt(c, t / 65536.0), 2.5, "t");
    }
  }
  // Control differences of 2^31 and 2^32: exact quarter points.
  const Curve wide{{-kFar, 0}, {kFar, kFar}, {-kFar, 0}, 0};
  Point p;
  Curve::PointAt(wide, 0x4000, p);
  // At a quarter the weights are 9/16, 6/16 and 1/16, so x is kFar * (-9 + 6 - 1) / 16 and y is
  // kFar * 6 / 16. The division comes before the multiplication by 3 because 3 * kFar would
  // overflow 32 bits.
  EXPECT_EQ(p, (Point{-kFar / 4, 3 * (kFar / 8)}));
  Curve::PointAt(wide, kFixedHalf, p);
  EXPECT_EQ(p, (Point{0, kFar / 2}));
}

TEST(CurveSplit, PiecesJoinAndRetraceTheCurve) {
  reference::RandomCurves random(77);
  for (int i = 0; i < 100; ++i) {
    const Curve c = random.CurveIn(-5000, 5000);
    for (int32_t t : {0x0800, 0x4000, 0x8000, 0xC123, 0xF800}) {
      Curve first, second;
      // The half goes through SplitHalf, so both splitting methods face the same join and retrace
      // checks.
      if (t == kFixedHalf) {
        Curve::SplitHalf(c, first, second);
      } else {
        Curve::SplitAt(c, t, first, second);
      }
      const double ts = t / 65536.0;
      EXPECT_EQ(first.start, c.start);
      EXPECT_EQ(second.end, c.end);
      // The joint must be identical in both pieces, not just close, or a split outline would show
      // a gap.
      EXPECT_EQ(first.end, second.start);
      for (double u : {0.25, 0.5, 0.75}) {
        ExpectNear(first.start, QuadAt(first, 0), 0, "start");
        const Vec onFirst = QuadAt(first, u);
        const Vec onSecond = QuadAt(second, u);
        // Each piece has its own parameter u from 0 to 1. For a split at 0.25 and u = 0.5, the
        // first piece is compared with the whole curve at 0.125 and the second with it at 0.25 +
        // 0.75 * 0.5 = 0.625.
        const Vec wantFirst = QuadAt(c, ts * u);
        const Vec wantSecond = QuadAt(c, ts + (1 - ts) * u);
        EXPECT_LE(reference::Distance(onFirst, wantFirst), 2.0) << c << " t " << t;
        EXPECT_LE(reference::Distance(onSecond, wantSecond), 2.0) << c << " t " << t;
      }
    }
  }
  const Curve line = CurveOf("0,0 100,50");
  Curve first, second;
  Curve::SplitAt(line, 0x4000, first, second);
  // Splitting a straight curve must keep the straight flag on both pieces.
  EXPECT_EQ(first.isLine, 1);
  EXPECT_EQ(second.isLine, 1);
}

TEST(CurveSplitRange, MiddleSpansTheTwoParametersInEitherOrder) {
  const Curve c = CurveOf("0,0 400,800 1000,0");
  const struct {
    int32_t t1, t2;
  } cases[] = {
      {0x4000, 0xC000},    {0xC000, 0x4000}, {0, 0x8000},
      {0x8000, kFixedOne}, {0x2000, 0x2000}, {kFixedOne, kFixedOne},  // empty middles
  };
  for (const auto& r : cases) {
    Curve first, middle, last;
    // On the piece that remains after lo, hi sits at (hi - lo) / (1 - lo): for 0x4000 and 0xC000
    // that is 0.5 / 0.75, or two thirds. The caller may pass the two parameters in either order,
    // and the pieces still come out from start to end.
    Curve::SplitRange(c, r.t1, r.t2, first, middle, last);
    const double lo = std::min(r.t1, r.t2) / 65536.0;
    const double hi = std::max(r.t1, r.t2) / 65536.0;
    EXPECT_EQ(first.start, c.start);
    EXPECT_EQ(first.end, middle.start);
    EXPECT_EQ(middle.end, last.start);
    EXPECT_EQ(last.end, c.end);
    ExpectNear(middle.start, QuadAt(c, lo), 2, "middle start");
    ExpectNear(middle.end, QuadAt(c, hi), 3, "middle end");
    // The control of a sub-curve is the blossom at its two end parameters. For 0.25 and 0.75 the
    // weights are 0.1875, 0.625 and 0.1875, which puts it at 437.5, 500 on this curve.
    ExpectNear(middle.control, reference::QuadBlossom(c, lo, hi), 4, "middle control");
  }
  // An empty rest at the very end: the far point's parameter on it is
  // 0/0, which must not throw the split off the curve.
  Curve first, middle, last;
  Curve::SplitRange(CurveOf("0,0 100,40"), kFixedOne, kFixedOne, first, middle, last);
  EXPECT_EQ(middle, (Curve{{100, 40}, {100, 40}, {100, 40}, 1}));
  EXPECT_EQ(last, middle);
}

// Where the walk stands after k of n steps: the curve at k/n less
// k/n^2 (start - 2 control + end), the shortfall of the difference rule.
Vec WalkedPoint(const Curve& c, int k, int n) {
  // The curve is start + 2 t (control - start) + t^2 bend. A walk with first difference 2 (control
  // - start) / n and second difference 2 bend / n^2 collects only k (k - 1) / n^2 of the bend
  // instead of k^2 / n^2, hence the k / n^2 taken off below.
  const Vec bend =
      reference::ToVec(c.start) - 2 * reference::ToVec(c.control) + reference::ToVec(c.end);
  return QuadAt(c, double(k) / n) - (double(k) / (double(n) * n)) * bend;
}

// For 0,0 100,200 400,0 in two steps the first difference is 100,200 and the second is 100,-200.
// The walk therefore reaches 100,200 and then, moving by 200,0, stops at 300,200 instead of 400,0.
// Code that needs the exact end must take it from the curve.
TEST(CurveStepper, ExactWalksEndShortOfTheEnd) {
  // One step lands on 2 control - start: the end less start - 2 control + end.
  const struct {
    const char* curve;
    int n;
    const char* points;
  } cases[] = {
      {"0,0 100,200 400,0", 1, "200,400"},
      {"0,0 100,200 400,0", 2, "100,200 300,200"},
      {"-8,16 0,0 8,16", 2, "0,0 8,0"},
      {"0,0 100,0", 4, "25,0 50,0 75,0 100,0"},  // a straight curve reaches its end
  };
  for (const auto& c : cases) {
    CurveStepper s;
    CurveStepper::Init(CurveOf(c.curve), c.n, s);
    for (const Point& expected : PointsOf(c.points)) {
      ASSERT_TRUE(CurveStepper::Next(s)) << c.curve;
      EXPECT_EQ(s.current, expected) << c.curve << " n " << c.n;
    }
    EXPECT_FALSE(CurveStepper::Next(s));
    // The step counts in the table are powers of two, so the parameter increments add up to
    // exactly kFixedOne.
    EXPECT_EQ(s.t, kFixedOne);
  }
  CurveStepper s;
  CurveStepper::Init(CurveOf("0,0 10,10 20,0"), 3, s);
  // With three steps the parameter never equals kFixedOne, so a loop has to end on the result of
  // Next, not on a comparison of t.
  while (CurveStepper::Next(s)) {
  }
  EXPECT_EQ(s.t, 0xFFFF);  // three steps of FixDiv(1, 3) = 0x5555
}

TEST(CurveStepper, SixteenStepsFollowTheCurveLessTheShortfall) {
  reference::RandomCurves random(5);
  for (int i = 0; i < 100; ++i) {
    const Curve c = random.CurveIn(-30000, 30000);
    CurveStepper s;
    CurveStepper::Init(c, 16, s);
    EXPECT_EQ(s.current, c.start);
    for (int k = 1; k <= 16; ++k) {
      const Point before = s.current;
      ASSERT_TRUE(CurveStepper::Next(s));
      // After each step, previous and current are the two ends of the segment just walked.
      EXPECT_EQ(s.previous, before);
      // Rounding the second difference to 1/16 unit drifts by k^2 / 64.
      ExpectNear(s.current, WalkedPoint(c, k, 16), 1 + k * k / 64.0, "step");
    }
    EXPECT_FALSE(CurveStepper::Next(s));
  }
}

TEST(CurveStepper, StepsMatchTheClosedFormAcrossTheMapRange) {
  // Positions in 1/16 units of map coordinates need 35 bits.
  const Curve curves[] = {
      {{-kFar, kFar - 1}, {kFar - 1, kFar - 1}, {kFar - 1, -kFar}, 0},
      {{kFar - 1, -kFar}, {-kFar, -kFar}, {kFar - 1, kFar - 1}, 0},
      CurveOf("-30000,5000 12345,-9999 200,30000"),
  };
  for (const Curve& c : curves) {
    for (int n : {3, 16, 40}) {
      CurveStepper s;
      CurveStepper::Init(c, n, s);
      // Read straight after Init, because the closed form below is built on the differences that
      // apply to the first step.
      const int64_t first[2] = {s.firstDiffX, s.firstDiffY};
      const int64_t second[2] = {s.secondDiffX, s.secondDiffY};
      for (int64_t k = 1; CurveStepper::Next(s); ++k) {
        // start + k first + k (k - 1) / 2 second, in 1/16 units.
        const auto at = [&](int32_t start, int axis) {
          // k (k - 1) is even, so halving it loses nothing. The final shift rounds down, so a
          // position of -1 sixteenth becomes -1, and the result must match the stepper exactly,
          // without a tolerance.
          return static_cast<int32_t>(
              ((int64_t{start} << 4) + k * first[axis] + k * (k - 1) / 2 * second[axis]) >> 4);
        };
        EXPECT_EQ(s.current, (Point{at(c.start.x, 0), at(c.start.y, 1)})) << c << " k " << k;
      }
    }
    // The closed form uses the stepper's own differences and so cannot show that they are right.
    // This second walk compares the positions with the curve itself.
    CurveStepper s;
    CurveStepper::Init(c, 16, s);
    for (int k = 1; CurveStepper::Next(s); ++k) {
      ExpectNear(s.current, WalkedPoint(c, k, 16), 1 + k * k / 64.0, "map");
    }
  }
}

TEST(CurveStepper, TranslatingFarOutTranslatesEveryStep) {
  const Curve nearOrigin = CurveOf("0,0 70000,-250000 300000,120000");
  // The offset keeps every moved point within the map range: the largest x becomes kFar - 100000
  // and the smallest y becomes -kFar + 50000.
  const Point offset{kFar - 400000, -kFar + 300000};
  Curve far;
  Curve::Set(nearOrigin.start + offset, nearOrigin.control + offset, nearOrigin.end + offset, far);
  CurveStepper a, b;
  CurveStepper::Init(nearOrigin, 16, a);
  CurveStepper::Init(far, 16, b);
  // The differences depend only on the gaps between the three points, and a whole-unit offset does
  // not alter how sixteenths round. Both walks must therefore agree exactly at every step.
  while (CurveStepper::Next(a)) {
    ASSERT_TRUE(CurveStepper::Next(b));
    EXPECT_EQ(b.current, a.current + offset);
  }
}

// Adds up the sixteen chords of the modelled walk, including its shortfall at the end, so it is
// the length Curve::Length should report and not the true arc length.
double WalkedLength(const Curve& c) {
  double sum = 0;
  for (int k = 1; k <= 16; ++k)
    sum += reference::Distance(WalkedPoint(c, k - 1, 16), WalkedPoint(c, k, 16));
  return sum;
}

TEST(CurveLength, ChordOfALineAndTheWalkOfACurve) {
  EXPECT_EQ(Curve::Length(CurveOf("0,0 300,400")), 500);
  // Uneven speed along a straight track: the walk stops 600 / 16 short.
  EXPECT_EQ(Curve::Length(CurveOf("0,0 200,0 1000,0")), 962);
  const Curve arch = CurveOf("0,0 500,1000 1000,0");
  EXPECT_NEAR(Curve::Length(arch), WalkedLength(arch), 8);
  reference::RandomCurves random(31);
  for (int i = 0; i < 100; ++i) {
    const Curve c = random.CurveIn(-10000, 10000);
    EXPECT_NEAR(Curve::Length(c), WalkedLength(c), 10) << c;
  }
}

TEST(CurveParamAtLength, ClampedAndLinearInsideTheLastStep) {
  const Curve line = CurveOf("0,0 100,0");
  const struct {
    int32_t length, t;
  } lineCases[] = {{50, kFixedHalf}, {25, 0x4000}, {-5, 0}, {150, kFixedOne}};
  // On a line the parameter is the length over the chord, 25 / 100 giving 0x4000, and lengths
  // outside the line are held at 0 or kFixedOne.
  for (const auto& c : lineCases) EXPECT_EQ(Curve::ParamAtLength(line, c.length), c.t) << c.length;

  const Curve arch = CurveOf("0,0 500,1000 1000,0");
  const int32_t total = Curve::Length(arch);
  EXPECT_EQ(Curve::ParamAtLength(arch, 0), 0);
  EXPECT_EQ(Curve::ParamAtLength(arch, -100), 0);
  // The full walked length must map to kFixedOne even though the walk itself stops short of the
  // curve's end point.
  EXPECT_EQ(Curve::ParamAtLength(arch, total), kFixedOne);
  EXPECT_EQ(Curve::ParamAtLength(arch, total + 500), kFixedOne);
  int32_t previous = 0;
  for (int32_t length = 0; length <= total; length += 37) {
    const int32_t t = Curve::ParamAtLength(arch, length);
    // A longer length must never give a smaller parameter, including where one step passes into
    // the next.
    EXPECT_GE(t, previous) << length;
    previous = t;
    // The walked length up to t, linear inside its step, is length again.
    const double steps = t / 4096.0;
    const int whole = int(steps);
    double walked = 0;
    for (int k = 1; k <= whole; ++k)
      walked += reference::Distance(WalkedPoint(arch, k - 1, 16), WalkedPoint(arch, k, 16));
    // At kFixedOne all sixteen chords are already counted and there is no seventeenth to
    // interpolate in.
    if (whole < 16) {
      walked += (steps - whole) *
                reference::Distance(WalkedPoint(arch, whole, 16), WalkedPoint(arch, whole + 1, 16));
    }
    EXPECT_NEAR(walked, length, 8) << length;
  }
}

// The kept arm is scaled by new chord over old chord but not turned with it. In the first case
// -90,40 becomes -180,80 and is added to the new end 200,0, giving 20,80. In the last case the
// chord turns by a right angle, yet the arm stays -50,0.
TEST(CurveRefit, ControlFollowsTheLongerArmScaledByTheChord) {
  const struct {
    const char* curve;
    Point newStart, newEnd;
    const char* expected;
  } cases[] = {
      // The end arm (-90, 40) is longer: it is kept, doubled with the chord.
      {"0,0 10,40 100,0", {0, 0}, {200, 0}, "0,0 20,80 200,0"},
      // The start arm (90, 40) is longer: moved with the start.
      {"0,0 90,40 100,0", {50, 50}, {100, 50}, "50,50 95,70 100,50"},
      // A zero chord keeps the arm's length; equal arms take the end's.
      {"0,0 30,40 0,0", {10, 10}, {60, 10}, "10,10 90,50 60,10"},
      {"0,0 50,0 100,0", {0, 0}, {0, 100}, "0,0 -50,100 0,100"},  // arms equal: the end's
  };
  for (const auto& c : cases) {
    Curve out;
    Curve::Refit(CurveOf(c.curve), c.newStart, c.newEnd, out);
    EXPECT_EQ(out, CurveOf(c.expected)) << c.curve;
  }
}

// The joint must lie strictly closer than tol to the chord from the first start to the second end.
// A curved piece is refused however generous the tolerance, as the last case shows with a
// tolerance of 10.
TEST(CurveMergeCollinearLines, OnlyStraightNeighboursNearlyInLine) {
  const struct {
    const char* first;
    const char* second;
    int32_t tol;
    bool merged;
  } cases[] = {
      {"0,0 100,0", "100,0 200,0", 1, true},
      {"0,0 100,3", "100,3 200,0", 4, true},
      {"0,0 100,3", "100,3 200,0", 3, false},  // the joint is 3 off the chord
      {"0,0 50,3 100,0", "100,0 200,0", 10, false},
  };
  for (const auto& c : cases) {
    // A recognisable value is put in first to show that a refused merge leaves the output
    // untouched.
    Curve out = CurveOf("7,7 8,8");
    EXPECT_EQ(Curve::MergeCollinearLines(CurveOf(c.first), CurveOf(c.second), c.tol, out), c.merged)
        << c.first << " + " << c.second;
    EXPECT_EQ(out, c.merged ? CurveOf("0,0 200,0") : CurveOf("7,7 8,8"));
  }
}

TEST(CurveToCubic, ControlsAtTwoThirdsTraceTheSameCurve) {
  CubicCurve cubic;
  // Each inner control lies two thirds of the way from its end to the quadratic control: 2/3 of
  // 30,60 is 20,40, and 90,0 plus 2/3 of -60,60 is 50,40.
  Curve::ToCubic(CurveOf("0,0 30,60 90,0"), cubic);
  EXPECT_EQ(cubic.p0, (Point{0, 0}));
  EXPECT_EQ(cubic.p1, (Point{20, 40}));
  EXPECT_EQ(cubic.p2, (Point{50, 40}));
  EXPECT_EQ(cubic.p3, (Point{90, 0}));
  reference::RandomCurves random(8);
  for (int i = 0; i < 50; ++i) {
    const Curve c = random.CurveIn(-10000, 10000);
    Curve::ToCubic(c, cubic);
    for (double t : {0.1, 0.3, 0.5, 0.8}) {
      // Raising a quadratic to a cubic is exact in theory, so the tolerance only has to cover
      // rounding the two inner controls to whole units.
      EXPECT_LE(reference::Distance(reference::CubicAt(cubic, t), QuadAt(c, t)), 1.0) << c;
    }
  }
}

// Each result is first computed into separate outputs and then again over the input. A method that
// writes part of its output before it has read all of its input would fail here, so keep that
// order when changing one.
TEST(CurveAliasing, OutputsMayBeTheInput) {
  const Curve c = CurveOf("10,-20 300,400 -50,60");
  Curve expected1, expected2, inPlace, other;

  Curve::SplitHalf(c, expected1, expected2);
  inPlace = c;
  Curve::SplitHalf(inPlace, inPlace, other);
  EXPECT_EQ(inPlace, expected1);
  EXPECT_EQ(other, expected2);
  inPlace = c;
  // The in-place output is now the second piece, because protecting only the first output would
  // not be enough.
  Curve::SplitHalf(inPlace, other, inPlace);
  EXPECT_EQ(inPlace, expected2);

  Curve::SplitAt(c, 0x3000, expected1, expected2);
  inPlace = c;
  Curve::SplitAt(inPlace, 0x3000, other, inPlace);
  EXPECT_EQ(inPlace, expected2);
  EXPECT_EQ(other, expected1);

  Curve::Refit(c, c.end, c.start, expected1);
  inPlace = c;
  // The new ends are themselves fields of the curve being written, so arguments taken by reference
  // would change under a method that stored its result too early.
  Curve::Refit(inPlace, inPlace.end, inPlace.start, inPlace);
  EXPECT_EQ(inPlace, expected1);

  inPlace = c;
  Curve::Reverse(inPlace, inPlace);
  EXPECT_EQ(inPlace, (Curve{c.end, c.control, c.start, 0}));

  inPlace = c;
  // Rotating the three points makes every field both a source and a target, so no order of direct
  // assignments works without a temporary copy.
  Curve::Set(inPlace.end, inPlace.start, inPlace.control, inPlace);
  EXPECT_EQ(inPlace, (Curve{c.end, c.start, c.control, 0}));

  Point p = c.control;
  Curve probe = c;
  // Here the output is a single point inside the input curve; the next call writes to a separate
  // point to give the expected value.
  Curve::PointAt(probe, 0x4000, probe.start);
  Curve::PointAt(c, 0x4000, p);
  EXPECT_EQ(probe.start, p);

  // Doubles x and adds 5, and takes 5 from y, so 10,-20 becomes 25,-25. The scale entries are
  // 16.16 while the offsets are whole units.
  Matrix m{2 * kFixedOne, 0, 0, kFixedOne, 5, -5};
  Curve::Transform(c, m, expected1);
  inPlace = c;
  Curve::Transform(inPlace, m, inPlace);
  EXPECT_EQ(inPlace, expected1);
  EXPECT_EQ(inPlace, (Curve{{25, -25}, {605, 395}, {-95, 55}, 0}));

  inPlace = c;
  // A positive shift multiplies, so a shift of 1 doubles every coordinate, negative ones included:
  // -20 becomes -40.
  Curve::Shift(inPlace, 1, inPlace);
  EXPECT_EQ(inPlace, (Curve{{20, -40}, {600, 800}, {-100, 120}, 0}));
}

}  // namespace
}  // namespace penmoor
