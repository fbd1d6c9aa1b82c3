#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "tests/support/curve_reference.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {

namespace {

using reference::CubicAt;
using reference::QuadAt;
using reference::Vec;

CubicCurve CubicOf(const std::string& text) {
  const std::vector<Point> p = PointsOf(text);
  return {p[0], p[1], p[2], p[3]};
}

TEST(CubicCurveSplitHalf, AveragesWithFlooringShiftsAtEveryLevel) {
  const struct {
    const char* cubic;
    const char* first;
    const char* second;
  } cases[] = {
      {"0,0 0,100 100,100 100,0", "0,0 0,50 25,75 50,75", "50,75 75,75 100,50 100,0"},
      // (-1 + 0) >> 1 = -1 at the first level, and floors again below.
      {"-1,-1 0,0 0,0 0,0", "-1,-1 -1,-1 -1,-1 -1,-1", "-1,-1 0,0 0,0 0,0"},
      {"-3,5 2,-7 9,1 -4,4", "-3,5 -1,-1 2,-2 2,-2", "2,-2 3,-1 2,2 -4,4"},
  };
  for (const auto& c : cases) {
    CubicCurve first, second;
    CubicCurve::SplitHalf(CubicOf(c.cubic), first, second);
    const CubicCurve wantFirst = CubicOf(c.first), wantSecond = CubicOf(c.second);
    EXPECT_EQ(first.p0, wantFirst.p0) << c.cubic;
    EXPECT_EQ(first.p1, wantFirst.p1) << c.cubic;
    EXPECT_EQ(first.p2, wantFirst.p2) << c.cubic;
    EXPECT_EQ(first.p3, wantFirst.p3) << c.cubic;
    EXPECT_EQ(second.p0, wantSecond.p0) << c.cubic;
    EXPECT_EQ(second.p1, wantSecond.p1) << c.cubic;
    EXPECT_EQ(second.p2, wantSecond.p2) << c.cubic;
    EXPECT_EQ(second.p3, wantSecond.p3) << c.cubic;
  }
  // The halves may overwrite the input.
  CubicCurve q = CubicOf("0,0 0,100 100,100 100,0"), other;
  CubicCurve::SplitHalf(q, other, q);
  EXPECT_EQ(q.p0, (Point{50, 75}));
  EXPECT_EQ(q.p3, (Point{100, 0}));
  EXPECT_EQ(other.p1, (Point{0, 50}));
}

TEST(CubicCurveToQuadratics, SingleCurveCases) {
  const struct {
    const char* cubic;
    int32_t tol;
    const char* expected;  // the one curve, in the curve notation
  } cases[] = {
      {"0,0 0,0 100,50 100,50", 6, "0,0 100,50"},            // both controls on the ends
      {"0,0 3,2 100,100 200,0", 6, "0,0 100,100 200,0"},     // p1 within tol of p0
      {"0,0 100,100 197,-4 200,0", 6, "0,0 100,100 200,0"},  // p2 within tol of p3
      {"0,0 60,3 130,-2 200,0", 6, "0,0 200,0"},             // both controls hug the chord
      // A degree-raised quadratic: its end tangents meet near its control
      // (the crossing parameter is truncated: 198.5 becomes 198).
      {"0,0 67,133 133,133 200,0", 2, "0,0 100,198 200,0"},
  };
  for (const auto& c : cases) {
    Curve out[8];
    ASSERT_EQ(CubicCurve::ToQuadratics(CubicOf(c.cubic), out, 8, c.tol), 1) << c.cubic;
    EXPECT_EQ(out[0], CurveOf(c.expected)) << c.cubic << " tol " << c.tol;
  }
}

// Greatest distance from sampled points of the quadratics to the cubic.
double Deviation(const CubicCurve& q, const Curve* curves, int n) {
  const auto cubic = [&] {
    std::vector<Vec> line;
    for (int i = 0; i <= 2048; ++i) line.push_back(CubicAt(q, i / 2048.0));
    return line;
  }();
  double worst = 0;
  for (int k = 0; k < n; ++k) {
    for (int i = 0; i <= 32; ++i) {
      worst = std::max(worst, reference::DistanceToPolyline(cubic, QuadAt(curves[k], i / 32.0)));
    }
  }
  return worst;
}

void ExpectChain(const CubicCurve& q, const Curve* curves, int n) {
  ASSERT_GE(n, 1);
  EXPECT_EQ(curves[0].start, q.p0) << q;
  EXPECT_EQ(curves[n - 1].end, q.p3) << q;
  for (int k = 1; k < n; ++k) EXPECT_EQ(curves[k].start, curves[k - 1].end) << q << " piece " << k;
}

TEST(CubicCurveToQuadratics, CircleQuadrantWithinEightPieces) {
  // 552 / 1000 is the cubic circle constant.
  const CubicCurve quadrant = CubicOf("1000,0 1000,552 552,1000 0,1000");
  Curve out[8];
  const int n = CubicCurve::ToQuadratics(quadrant, out, 8, 6);
  EXPECT_GE(n, 2);
  EXPECT_LE(n, 8);
  ExpectChain(quadrant, out, n);
  for (int k = 0; k < n; ++k) {
    for (int i = 0; i <= 32; ++i) {
      EXPECT_NEAR(reference::Norm(QuadAt(out[k], i / 32.0)), 1000, 6) << "piece " << k;
    }
  }
}

TEST(CubicCurveToQuadratics, OnePieceLeftBecomesTheChord) {
  // An S: the end tangents are parallel and never meet.
  const CubicCurve s = CubicOf("0,0 100,100 200,-100 300,0");
  Curve out[8];
  ASSERT_EQ(CubicCurve::ToQuadratics(s, out, 1, 6), 1);
  EXPECT_EQ(out[0], CurveOf("0,0 300,0"));
  const int n = CubicCurve::ToQuadratics(s, out, 8, 6);
  EXPECT_GT(n, 1);
  ExpectChain(s, out, n);
  EXPECT_LE(Deviation(s, out, n), 6);
}

TEST(CubicCurveToQuadratics, RandomCubicsChainWithinTheirPieces) {
  reference::RandomCurves random(600);
  for (int i = 0; i < 200; ++i) {
    const CubicCurve q{random.PointIn(0, 3000), random.PointIn(0, 3000), random.PointIn(0, 3000),
                       random.PointIn(0, 3000)};
    for (int maxPieces : {1, 3, 8}) {
      Curve out[8];
      const int n = CubicCurve::ToQuadratics(q, out, maxPieces, 6);
      ASSERT_GE(n, 1) << q;
      ASSERT_LE(n, maxPieces) << q;
      ExpectChain(q, out, n);
    }
  }
}

TEST(CubicCurveToQuadratics, ArcsOfEllipsesFollowTheCubic) {
  // Outline segments as they come in: elliptic arcs up to a quarter turn.
  reference::RandomCurves random(601);
  for (int i = 0; i < 200; ++i) {
    const double rx = random.Coordinate(200, 3000), ry = random.Coordinate(200, 3000);
    const double from = random.Coordinate(0, 359) * std::numbers::pi / 180;
    const double sweep = random.Coordinate(10, 90) * std::numbers::pi / 180;
    const double arm = 4.0 / 3 * std::tan(sweep / 4);
    const auto at = [&](double a, double along) {
      return Point{int32_t(std::lround(rx * (std::cos(a) - along * std::sin(a)))),
                   int32_t(std::lround(ry * (std::sin(a) + along * std::cos(a))))};
    };
    const CubicCurve q{at(from, 0), at(from, arm), at(from + sweep, -arm), at(from + sweep, 0)};
    Curve out[8];
    const int n = CubicCurve::ToQuadratics(q, out, 8, 6);
    ExpectChain(q, out, n);
    // Each fit is checked at its midpoint alone and may stray a little
    // further elsewhere.
    EXPECT_LE(Deviation(q, out, n), 9) << q << " in " << n;
  }
}

}  // namespace
}  // namespace penmoor
