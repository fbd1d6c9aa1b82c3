// The searches: nearest point, intersections, closest approach, ray
// crossings; checked against dense double-precision sampling.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/units.h"
#include "tests/support/curve_reference.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

using reference::QuadAt;
using reference::ToVec;
using reference::Vec;

constexpr Point kUntouched{-777, -777};
constexpr int32_t kUntouchedParam = -777;

std::string Describe(const CurveIntersections& found) {
  std::ostringstream os;
  for (int i = 0; i < found.count; ++i) {
    const CurveHit& h = found.hits[i];
    os << " [t1 0x" << std::hex << h.t1 << " t2 0x" << h.t2 << std::dec << " " << h.point1 << " "
       << h.point2 << (h.overlap ? " overlap" : "") << "]";
  }
  return os.str();
}

// ---------------------------------------------------------------- nearest

TEST(CurveNearestPoint, ResultIsCloserThanTheLimitOrNothing) {
  const struct {
    const char* curve;
    Point p;
    int32_t maxDist;
    int32_t t;  // kNoParam: nothing found
    Point nearest;
  } cases[] = {
      {"0,0 100,0", {50, 30}, 31, kFixedHalf, {50, 0}},
      {"0,0 100,0", {50, 30}, 30, kNoParam, kUntouched},  // exactly the limit away
      {"0,0 100,0", {-40, 30}, 51, 0, {0, 0}},
      {"0,0 50,100 100,0", {50, 80}, 30, kNoParam, kUntouched},
      {"0,0 50,100 100,0", {50, 80}, 31, kFixedHalf, {50, 50}},
      {"0,0 50,100 100,0", {130, -40}, 51, kFixedOne, {100, 0}},
  };
  for (const auto& c : cases) {
    Point out = kUntouched;
    const int32_t t = Curve::NearestPoint(CurveOf(c.curve), c.p, c.maxDist, &out);
    if (c.t == kNoParam) {
      EXPECT_EQ(t, kNoParam) << c.curve << " " << c.p;
    } else {
      EXPECT_NEAR(t, c.t, 0x100) << c.curve << " " << c.p;
    }
    EXPECT_LE(Point::Distance(out, c.nearest), 1) << c.curve << " " << c.p << " " << out;
  }
}

TEST(CurveNearestPoint, AgreesWithDenseSampling) {
  reference::RandomCurves random(2024);
  for (int i = 0; i < 300; ++i) {
    const Curve c = random.CurveIn(-3000, 3000);
    const Point p = random.PointIn(-4000, 4000);
    const double best = reference::DistanceToCurve(c, ToVec(p));
    Point out = kUntouched;
    const int32_t t = Curve::NearestPoint(c, p, 100000, &out);
    ASSERT_GE(t, 0) << c << " " << p;
    EXPECT_LE(t, kFixedOne);
    Point at;
    Curve::PointAt(c, t, at);
    EXPECT_EQ(at, out);
    EXPECT_LE(reference::DistanceToCurve(c, ToVec(out)), 2.0) << c << " " << out;
    EXPECT_LE(reference::Distance(ToVec(out), ToVec(p)), best + 3) << c << " " << p;
    // The limit is compared with DistanceToSegment, whose foot on a chord
    // sloped 1/32 may sit up to 16 units along the perpendicular.
    EXPECT_EQ(Curve::NearestPoint(c, p, int32_t(best) - 17, nullptr), kNoParam) << c << " " << p;
    EXPECT_GE(Curve::NearestPoint(c, p, int32_t(best) + 18, nullptr), 0) << c << " " << p;
  }
}

// ----------------------------------------------------------- intersections

// Hits come from chords straying up to 2 units from their pieces, mapped
// back to curve parameters: a few units off the true crossing.
constexpr double kHitAccuracy = 5;

TEST(CurveIntersect, EdgeConfigurations) {
  const struct {
    const char* c1;
    const char* c2;
    int32_t tol;
    std::vector<CurveHit> hits;  // points checked within 1, parameters within 4
  } cases[] = {
      {"0,0 100,100", "0,100 100,0", 0, {{0, kFixedHalf, kFixedHalf, {50, 50}, {50, 50}}}},
      // Meeting only at a shared end (see also SharedEndsAreExact).
      {"0,0 50,80 100,0",
       "200,0 150,-80 100,0",
       0,
       {{0, kFixedOne, kFixedOne, {100, 0}, {100, 0}}}},
      // An end 6 units off the other curve meets it: tol 0 works as 8.
      {"0,0 100,0", "50,6 50,100", 0, {{0, kFixedHalf, 0, {50, 0}, {50, 6}}}},
      {"0,0 100,0", "50,9 50,100", 0, {}},
      {"0,0 100,0", "50,9 50,100", 10, {{0, kFixedHalf, 0, {50, 0}, {50, 9}}}},
      // A curve's end 6 short of a line: the end pieces' hulls are grown.
      {"0,0 50,80 100,0", "106,-50 106,50", 0, {{0, kFixedOne, kFixedHalf, {100, 0}, {106, 0}}}},
      // Identical lines coincide from end to end.
      {"0,0 100,40",
       "0,0 100,40",
       0,
       {{1, 0, 0, {0, 0}, {0, 0}}, {1, kFixedOne, kFixedOne, {100, 40}, {100, 40}}}},
      {"0,0 100,40",
       "100,40 0,0",
       0,
       {{1, 0, kFixedOne, {0, 0}, {0, 0}}, {1, kFixedOne, 0, {100, 40}, {100, 40}}}},
      {"0,0 300,0",
       "100,0 400,0",
       0,
       {{1, 0x5555, 0, {100, 0}, {100, 0}}, {1, kFixedOne, 0xAAAB, {300, 0}, {300, 0}}}},
      {"0,0 100,0", "200,0 300,0", 0, {}},
      {"0,0 50,80 100,0", "0,100 50,180 100,100", 0, {}},
  };
  for (const auto& c : cases) {
    CurveIntersections found;
    Curve::Intersect(CurveOf(c.c1), CurveOf(c.c2), found, c.tol);
    ASSERT_EQ(found.count, c.hits.size()) << c.c1 << " x " << c.c2 << Describe(found);
    for (size_t i = 0; i < c.hits.size(); ++i) {
      const CurveHit& want = c.hits[i];
      const auto match = std::find_if(found.hits, found.hits + found.count, [&](const CurveHit& h) {
        return std::abs(h.t1 - want.t1) <= 4 && std::abs(h.t2 - want.t2) <= 4 &&
               h.overlap == want.overlap && Point::NearlyEqual(h.point1, want.point1, 1) &&
               Point::NearlyEqual(h.point2, want.point2, 1);
      });
      EXPECT_NE(match, found.hits + found.count)
          << c.c1 << " x " << c.c2 << " misses hit " << i << ":" << Describe(found);
    }
  }
}

TEST(CurveIntersect, SharedEndsAreExact) {
  CurveIntersections found;
  Curve::Intersect(CurveOf("0,0 50,80 100,0"), CurveOf("100,0 150,-80 200,0"), found, 0);
  ASSERT_EQ(found.count, 1);
  EXPECT_EQ(found.hits[0].t1, kFixedOne);
  EXPECT_EQ(found.hits[0].t2, 0);
  EXPECT_EQ(found.hits[0].point1, (Point{100, 0}));
  EXPECT_EQ(found.hits[0].point2, (Point{100, 0}));
}

TEST(CurveIntersect, TwoParabolasCrossFourTimes) {
  // y = x^2 / 100 - 100 and its mirror in y = x meet at (0, -100),
  // (-100, 0) and (50 -+ 111.8) on the diagonal.
  const Curve up = CurveOf("-200,300 0,-500 200,300");
  const Curve side = CurveOf("300,-200 -500,0 300,200");
  CurveIntersections found;
  Curve::Intersect(up, side, found, 0);
  ASSERT_EQ(found.count, 4) << Describe(found);
  const Vec expected[] = {{0, -100}, {-100, 0}, {-61.8, -61.8}, {161.8, 161.8}};
  for (const Vec& e : expected) {
    const bool seen = std::any_of(found.hits, found.hits + found.count, [&](const CurveHit& h) {
      return reference::Distance(ToVec(h.point1), e) <= kHitAccuracy &&
             reference::Distance(ToVec(h.point2), e) <= kHitAccuracy;
    });
    EXPECT_TRUE(seen) << e.x << "," << e.y << Describe(found);
  }
}

// Each hit's points are its curves' points at its parameters.
void ExpectPointsAtParams(const Curve& c1, const Curve& c2, const CurveIntersections& found) {
  for (int i = 0; i < found.count; ++i) {
    Point p1, p2;
    Curve::PointAt(c1, found.hits[i].t1, p1);
    Curve::PointAt(c2, found.hits[i].t2, p2);
    EXPECT_EQ(p1, found.hits[i].point1) << c1 << " x " << c2;
    EXPECT_EQ(p2, found.hits[i].point2) << c1 << " x " << c2;
  }
}

// A crossing configuration the sampler can judge unambiguously: crossings
// well apart and at a clear angle, curve ends well away from the other.
bool IsClean(const Curve& c1, const Curve& c2, const std::vector<reference::Crossing>& crossings,
             const std::vector<Vec>& line1, const std::vector<Vec>& line2) {
  for (size_t i = 0; i < crossings.size(); ++i) {
    if (crossings[i].angle < 30) return false;
    for (size_t j = 0; j < i; ++j) {
      if (reference::Distance(crossings[i].point, crossings[j].point) < 80) return false;
    }
  }
  return reference::DistanceToPolyline(line2, ToVec(c1.start)) > 40 &&
         reference::DistanceToPolyline(line2, ToVec(c1.end)) > 40 &&
         reference::DistanceToPolyline(line1, ToVec(c2.start)) > 40 &&
         reference::DistanceToPolyline(line1, ToVec(c2.end)) > 40;
}

TEST(CurveIntersect, FindsTheCrossingsOfRandomCurves) {
  reference::RandomCurves random(99);
  int checked = 0, crossingsSeen = 0;
  for (int i = 0; checked < 150 && i < 5000; ++i) {
    Curve c1 = random.CurveIn(0, 2000);
    Curve c2 = random.CurveIn(0, 2000);
    if (i % 4 == 1) Curve::SetLine(c1.start, c1.end, c1);
    if (i % 4 == 2) Curve::SetLine(c2.start, c2.end, c2);
    const auto line1 = reference::Sample(c1, 512);
    const auto line2 = reference::Sample(c2, 512);
    const auto crossings = reference::PolylineCrossings(line1, line2);
    if (!IsClean(c1, c2, crossings, line1, line2)) continue;
    ++checked;
    crossingsSeen += int(crossings.size());
    CurveIntersections found;
    Curve::Intersect(c1, c2, found, 0);
    ASSERT_EQ(found.count, crossings.size()) << c1 << " x " << c2 << Describe(found);
    ExpectPointsAtParams(c1, c2, found);
    for (const auto& x : crossings) {
      const bool seen = std::any_of(found.hits, found.hits + found.count, [&](const CurveHit& h) {
        return h.overlap == 0 && reference::Distance(ToVec(h.point1), x.point) <= kHitAccuracy &&
               reference::Distance(ToVec(h.point2), x.point) <= kHitAccuracy;
      });
      EXPECT_TRUE(seen) << c1 << " x " << c2 << " at " << x.point.x << "," << x.point.y
                        << Describe(found);
    }
  }
  EXPECT_EQ(checked, 150);
  EXPECT_GT(crossingsSeen, 40);
}

// The curves as one lies on the other: each hit's points on their curves.
void ExpectOverlapPair(const Curve& c1, const Curve& c2, const CurveIntersections& found,
                       const CurveHit (&want)[2], int32_t paramTol) {
  ASSERT_EQ(found.count, 2) << c1 << " x " << c2 << Describe(found);
  for (const CurveHit& w : want) {
    const bool seen = std::any_of(found.hits, found.hits + 2, [&](const CurveHit& h) {
      return h.overlap == 1 && std::abs(h.t1 - w.t1) <= paramTol &&
             std::abs(h.t2 - w.t2) <= paramTol;
    });
    EXPECT_TRUE(seen) << c1 << " x " << c2 << " wants 0x" << std::hex << w.t1 << ",0x" << w.t2
                      << Describe(found);
  }
  ExpectPointsAtParams(c1, c2, found);
}

// Whether each end of c lies well away from the rest of c: a hairpin
// whose end nearly touches its own start makes the end lookups ambiguous.
bool EndsStandClear(const Curve& c) {
  const auto samples = reference::Sample(c, 1000);
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i > 100 && reference::Distance(samples[i], ToVec(c.start)) < 40) return false;
    if (i < 900 && reference::Distance(samples[i], ToVec(c.end)) < 40) return false;
  }
  return true;
}

TEST(CurveIntersect, ARetracedStrokeIsOneOverlap) {
  reference::RandomCurves random(7);
  for (int i = 0; i < 60; ++i) {
    const Curve c1 = random.CurveIn(-3000, 3000);
    if (!EndsStandClear(c1)) continue;
    Curve c2;
    const auto jitter = [&](const Point& p) {
      return Point{p.x + random.Coordinate(-3, 3), p.y + random.Coordinate(-3, 3)};
    };
    Curve::Set(jitter(c1.start), jitter(c1.control), jitter(c1.end), c2);
    CurveIntersections found;
    Curve::Intersect(c1, c2, found, 0);
    ExpectOverlapPair(c1, c2, found, {{1, 0, 0, {}, {}}, {1, kFixedOne, kFixedOne, {}, {}}}, 0);
    Curve back;
    Curve::Reverse(c2, back);
    Curve::Intersect(c1, back, found, 0);
    ExpectOverlapPair(c1, back, found, {{1, 0, kFixedOne, {}, {}}, {1, kFixedOne, 0, {}, {}}}, 0);
  }
}

TEST(CurveIntersect, PiecesOverlappingInPartAreOneOverlap) {
  reference::RandomCurves random(12);
  for (int i = 0; i < 40; ++i) {
    // An even stroke: the control well inside the chord's span. (Where
    // the speed differs many times over between the ends of the shared
    // stretch, a few units of error in the hits swing the middle pieces'
    // controls by more than the tolerance, and the stretch comes out as
    // crossings.)
    const Point start = random.PointIn(-5000, 5000);
    const Point end = random.PointIn(-5000, 5000);
    const Point chord = end - start;
    const int32_t bend = random.Coordinate(-600, 600);
    const int32_t slide = random.Coordinate(-200, 200);
    const Point control{(start.x + end.x) / 2 + (-chord.y * bend + chord.x * slide) / 1000,
                        (start.y + end.y) / 2 + (chord.x * bend + chord.y * slide) / 1000};
    Curve whole;
    Curve::Set(start, control, end, whole);
    // c1 covers 0..0.7 of the whole, c2 0.3..1; they share 0.3..0.7.
    Curve c1, c2, rest;
    Curve::SplitAt(whole, 0xB333, c1, rest);
    Curve::SplitAt(whole, 0x4CCD, rest, c2);
    CurveIntersections found;
    Curve::Intersect(c1, c2, found, 0);
    const int32_t c2StartOnC1 = 0x6DB7;  // 0.3 / 0.7
    const int32_t c1EndOnC2 = 0x9249;    // 0.4 / 0.7
    ExpectOverlapPair(c1, c2, found,
                      {{1, c2StartOnC1, 0, {}, {}}, {1, kFixedOne, c1EndOnC2, {}, {}}}, 0x200);
  }
}

TEST(CurveIntersect, StopsAtFourHits) {
  // Pieces sharing a stretch along which the speed falls fourteenfold: the
  // end test misses the overlap, and the chords touch all along it.
  const Curve whole = CurveOf("2424,-216 -946,1422 439,929");
  Curve c1, c2, rest;
  Curve::SplitAt(whole, 0xB333, c1, rest);
  Curve::SplitAt(whole, 0x4CCD, rest, c2);
  CurveIntersections found;
  Curve::Intersect(c1, c2, found, 0);
  ASSERT_EQ(found.count, CurveIntersections::kMaxHits) << Describe(found);
  ExpectPointsAtParams(c1, c2, found);
  for (const CurveHit& h : found.hits) {
    EXPECT_EQ(h.overlap, 0);
    EXPECT_TRUE(Point::NearlyEqual(h.point1, h.point2, 8)) << Describe(found);
  }
}

TEST(CurveIntersect, OrderOfTheCurvesOnlySwapsTheParameters) {
  reference::RandomCurves random(404);
  for (int i = 0; i < 200; ++i) {
    const Curve c1 = random.CurveIn(0, 1000);
    const Curve c2 = random.CurveIn(0, 1000);
    CurveIntersections ab, ba;
    Curve::Intersect(c1, c2, ab, 0);
    Curve::Intersect(c2, c1, ba, 0);
    ASSERT_EQ(ab.count, ba.count) << c1 << " x " << c2 << Describe(ab) << " /" << Describe(ba);
    for (int h = 0; h < ab.count; ++h) {
      const CurveHit& a = ab.hits[h];
      const bool mirrored = std::any_of(ba.hits, ba.hits + ba.count, [&](const CurveHit& b) {
        return Point::NearlyEqual(a.point1, b.point2, 8) &&
               Point::NearlyEqual(a.point2, b.point1, 8);
      });
      EXPECT_TRUE(mirrored) << c1 << " x " << c2 << Describe(ab) << " /" << Describe(ba);
    }
  }
}

// -------------------------------------------------------- closest approach

double SampledApproach(const Curve& c1, const Curve& c2) {
  const auto line1 = reference::Sample(c1, 512);
  const auto line2 = reference::Sample(c2, 512);
  double best = INFINITY;
  for (const Vec& p : line1) best = std::min(best, reference::DistanceToPolyline(line2, p));
  for (const Vec& p : line2) best = std::min(best, reference::DistanceToPolyline(line1, p));
  return best;
}

TEST(CurveNearestPoints, AgreesWithDenseSamplingOfCurvesApart) {
  reference::RandomCurves random(31337);
  int checked = 0;
  for (int i = 0; checked < 60; ++i) {
    const Curve c1 = random.CurveIn(0, 2000);
    Curve c2 = random.CurveIn(0, 2000);
    if (i % 3 == 0) Curve::SetLine(c2.start, c2.end, c2);
    // Chords that cross meet nowhere near their ends, so the search is
    // for curves that do not.
    if (!reference::PolylineCrossings(reference::Sample(c1, 512), reference::Sample(c2, 512))
             .empty()) {
      continue;
    }
    ++checked;
    const double best = SampledApproach(c1, c2);
    int32_t t1 = kUntouchedParam, t2 = kUntouchedParam;
    const int32_t d = Curve::NearestPoints(c1, c2, 5000, 2, t1, t2);
    ASSERT_NE(d, INT32_MAX) << c1 << " x " << c2;
    // d is a DistanceToSegment (up to 16 off on shallow chords); the two
    // points found are a true near-closest pair.
    EXPECT_NEAR(d, best, 17) << c1 << " x " << c2;
    ASSERT_GE(t1, 0);
    ASSERT_GE(t2, 0);
    EXPECT_LE(t1, kFixedOne);
    EXPECT_LE(t2, kFixedOne);
    Point p1, p2;
    Curve::PointAt(c1, t1, p1);
    Curve::PointAt(c2, t2, p2);
    EXPECT_LE(reference::Distance(ToVec(p1), ToVec(p2)), best + 4) << c1 << " x " << c2;
  }
}

TEST(CurveNearestPoints, NothingWithinTheLimitLeavesTheParameters) {
  int32_t t1 = kUntouchedParam, t2 = kUntouchedParam;
  const Curve a = CurveOf("0,0 50,40 100,0");
  const Curve b = CurveOf("0,200 100,200");
  EXPECT_EQ(Curve::NearestPoints(a, b, 150, 2, t1, t2), INT32_MAX);
  EXPECT_EQ(t1, kUntouchedParam);
  EXPECT_EQ(t2, kUntouchedParam);
  // The arch tops out at y 20: 180 away at the middle of both.
  EXPECT_NEAR(Curve::NearestPoints(a, b, 190, 2, t1, t2), 180, 1);
  EXPECT_NEAR(t1, kFixedHalf, 0x400);
  EXPECT_NEAR(t2, kFixedHalf, 0x400);
}

// -------------------------------------------------------------- crossings

TEST(CurveCountCrossings, HalfOpenInY) {
  const struct {
    const char* curve;
    Point p;
    int32_t crossings;
  } cases[] = {
      {"0,50 100,50", {-10, 50}, 0},  // horizontal
      {"50,0 50,100", {0, 0}, 1},     // the lower end is included
      {"50,0 50,100", {0, 99}, 1},
      {"50,0 50,100", {0, 100}, 0},  // the upper end is not
      {"50,0 50,100", {0, -1}, 0},
      {"50,100 50,0", {0, 0}, 1},
      {"50,0 50,100", {60, 50}, 0},       // the ray starts past it
      {"0,0 100,50 0,100", {-5, 50}, 1},  // through the apex at (50, 50)
      {"0,0 100,50 0,100", {49, 50}, 1},
      {"0,0 100,50 0,100", {51, 50}, 0},
      {"0,0 50,100 100,0", {-10, 25}, 0},  // in and out: even, from the ends
      {"0,0 50,100 100,0", {50, 25}, 1},
      {"0,0 50,100 100,0", {50, 60}, 0},  // above the top at y 50
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Curve::CountCrossings(CurveOf(c.curve), c.p, 0), c.crossings)
        << c.curve << " from " << c.p;
  }
  // A ray through the vertex two curves share counts once: at a kink,
  // and not at all at a tip.
  const Curve kink1 = CurveOf("0,0 50,50"), kink2 = CurveOf("50,50 0,100");
  EXPECT_EQ(Curve::CountCrossings(kink1, {-10, 50}, 0) + Curve::CountCrossings(kink2, {-10, 50}, 0),
            1);
  const Curve tip1 = CurveOf("0,0 50,50"), tip2 = CurveOf("50,50 100,0");
  EXPECT_EQ(Curve::CountCrossings(tip1, {-10, 50}, 0) + Curve::CountCrossings(tip2, {-10, 50}, 0),
            0);
}

TEST(CurveCountCrossings, ParityIsTheEvenOddInsideTest) {
  reference::RandomCurves random(4242);
  int inside = 0, outside = 0;
  for (int shape = 0; shape < 30; ++shape) {
    // A closed loop of five curves around the centre, controls anywhere:
    // loops may cross themselves, which even-odd handles the same way.
    std::vector<Curve> loop;
    std::vector<Vec> polygon;
    Point first = random.PointIn(0, 2000), from = first;
    for (int k = 0; k < 5; ++k) {
      const Point to = k == 4 ? first : random.PointIn(0, 2000);
      Curve c;
      if (k == 2) {
        Curve::SetLine(from, to, c);
      } else {
        Curve::Set(from, random.PointIn(-500, 2500), to, c);
      }
      loop.push_back(c);
      const auto samples = reference::Sample(c, 1024);
      polygon.insert(polygon.end(), samples.begin(), samples.end() - 1);
      from = to;
    }
    for (int i = 0; i < 100; ++i) {
      const Point p = random.PointIn(-300, 2300);
      std::vector<Vec> closed = polygon;
      closed.push_back(polygon.front());
      if (reference::DistanceToPolyline(closed, ToVec(p)) < 3) continue;
      int32_t crossings = 0;
      for (const Curve& c : loop) crossings += Curve::CountCrossings(c, p, 0);
      const bool want = reference::InsidePolygon(polygon, ToVec(p));
      EXPECT_EQ(crossings % 2 == 1, want) << "shape " << shape << " point " << p;
      (want ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 300);
  EXPECT_GT(outside, 300);
}

}  // namespace
}  // namespace penmoor
