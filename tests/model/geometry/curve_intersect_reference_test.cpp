// Curve::Intersect against the plain recursive search alone, the slow
// reference: its quick answers must give the same result to the bit, on
// random pairs and on the shapes a map merge meets most (pieces sharing an
// end, tangent at it, retraced, overlapping, nearly parallel).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "model/geometry/curve.h"
#include "model/geometry/curve_intersect_search.h"
#include "model/geometry/curve_shared_end.h"
#include "model/geometry/curve_wide.h"
#include "model/geometry/point.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {

namespace {

using Rng = std::mt19937;

int32_t Uniform(Rng& rng, int32_t lo, int32_t hi) {
  return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
}

Point RandomPoint(Rng& rng, int32_t lo, int32_t hi) { return {Uniform(rng, lo, hi), Uniform(rng, lo, hi)}; }

Point Jittered(Rng& rng, Point p, int32_t by) {
  return {p.x + Uniform(rng, -by, by), p.y + Uniform(rng, -by, by)};
}

Curve MakeCurve(Point start, Point control, Point end, bool line) {
  Curve c;
  if (line) {
    Curve::SetLine(start, end, c);
  } else {
    Curve::Set(start, control, end, c);
  }
  return c;
}

// A point at angle and distance from p.
Point Polar(Point p, double angle, double distance) {
  return {p.x + static_cast<int32_t>(std::lround(distance * std::cos(angle))),
          p.y + static_cast<int32_t>(std::lround(distance * std::sin(angle)))};
}

std::string Describe(const Curve& c) {
  std::ostringstream os;
  os << c.start << " " << c.control << " " << c.end << (c.isLine ? " line" : "");
  return os.str();
}

std::string Describe(const CurveIntersections& found) {
  std::ostringstream os;
  os << found.count << " hits";
  for (int i = 0; i < found.count; ++i) {
    const CurveHit& h = found.hits[i];
    os << " [" << h.overlap << " " << h.t1 << " " << h.t2 << " " << h.point1 << " " << h.point2 << "]";
  }
  return os.str();
}

bool SameHits(const CurveIntersections& a, const CurveIntersections& b) {
  return a.count == b.count && std::memcmp(a.hits, b.hits, sizeof(CurveHit) * a.count) == 0;
}

// Runs both routines on the pair both ways round; false at the first
// difference, which the failure message shows.
::testing::AssertionResult SameAsReference(const Curve& c1, const Curve& c2, int32_t tol) {
  for (int swap = 0; swap < 2; ++swap) {
    const Curve& a = swap ? c2 : c1;
    const Curve& b = swap ? c1 : c2;
    CurveIntersections want, got;
    IntersectBySearch(a, b, want, tol);
    Curve::Intersect(a, b, got, tol);
    if (!SameHits(want, got)) {
      return ::testing::AssertionFailure() << Describe(a) << " x " << Describe(b) << " tol " << tol
                                           << ": want " << Describe(want) << ", got " << Describe(got);
    }
  }
  return ::testing::AssertionSuccess();
}

constexpr int32_t kScales[] = {1, 16, 256};
constexpr int32_t kTolerances[] = {0, 8, 32};

// Pairs meeting at one end at every angle, from tangent (both ways) to
// turning back along the first, straight or curved, short or long: the
// pieces a new stroke meets at a vertex of the map.
Curve SharedEndPartner(Rng& rng, const Curve& c1, int32_t scale) {
  const bool atEnd = Uniform(rng, 0, 1) == 1;
  const Point s = atEnd ? c1.end : c1.start;
  const Point inner = c1.control;
  const double away = std::atan2(double(s.y) - inner.y, double(s.x) - inner.x);
  // Mostly near the tangent or near turning back, where the searches are
  // hardest; the rest anywhere.
  double angle;
  switch (Uniform(rng, 0, 3)) {
    case 0: angle = away + Uniform(rng, -300, 300) / 1000.0; break;
    case 1: angle = away + M_PI + Uniform(rng, -300, 300) / 1000.0; break;
    case 2: angle = away + Uniform(rng, -3, 3) / 1000.0; break;
    default: angle = Uniform(rng, 0, 6283) / 1000.0; break;
  }
  const double length = Uniform(rng, 10, 3000) * double(scale);
  const Point control = Polar(s, angle, length * Uniform(rng, 1, 9) / 10.0);
  const Point far = Polar(control, angle + Uniform(rng, -1500, 1500) / 1000.0, length * Uniform(rng, 1, 9) / 10.0);
  const bool line = Uniform(rng, 0, 2) == 0;
  Curve c2 = MakeCurve(s, control, far, line);
  if (Uniform(rng, 0, 1)) Curve::Reverse(c2, c2);
  return c2;
}

TEST(CurveIntersectReference, PairsSharingAnEnd) {
  Rng rng(20);
  int toldApart = 0;
  for (int i = 0; i < 40000; ++i) {
    const int32_t scale = kScales[i % 3];
    const Point a = RandomPoint(rng, -2000 * scale, 2000 * scale);
    const Point b = Jittered(rng, a, Uniform(rng, 10, 3000) * scale);
    const Point control = Jittered(rng, Midpoint(a, b), Uniform(rng, 0, 2000) * scale);
    const Curve c1 = MakeCurve(a, control, b, i % 5 == 0);
    const Curve c2 = SharedEndPartner(rng, c1, scale);
    const int32_t tol = kTolerances[(i / 3) % 3];
    ASSERT_TRUE(SameAsReference(c1, c2, tol)) << "pair " << i;
    CurveHit hit;
    toldApart += MeetOnlyAtSharedEnd(c1, c2, std::max(tol, 8), hit);
  }
  // Enough of the pairs take the cheap test for the comparison to show it.
  EXPECT_GT(toldApart, 2000);
}

// Pieces leaving a vertex of a grid at a clear angle to its edges are
// told apart without a search; tangent ones, ones turning back and ones
// sharing both ends are left to it.
TEST(CurveIntersectReference, SharedEndTestOnVertexPairs) {
  const Point v{256000, 256000};
  const auto line = [](Point a, Point b) { return MakeCurve(a, a, b, true); };
  const Curve up = line(v, {v.x, v.y + 11500});
  const Curve right = line(v, {v.x + 11500, v.y});
  const Curve piece = MakeCurve(v, {v.x + 3000, v.y + 2500}, {v.x + 6000, v.y + 6500}, false);
  const Curve alongRight = MakeCurve(v, {v.x + 3000, v.y + 40}, {v.x + 6000, v.y + 200}, false);
  Curve backAlongUp;
  Curve::SetLine({v.x, v.y + 5000}, v, backAlongUp);
  const Curve closing = line(up.end, v);
  const struct {
    const Curve& c1;
    const Curve& c2;
    bool apart;
  } cases[] = {
      {piece, up, true},       {up, piece, true},          {piece, right, true},
      {alongRight, up, true},  {alongRight, right, false}, {backAlongUp, up, false},
      {closing, up, false},
  };
  for (const auto& c : cases) {
    CurveHit hit{};
    EXPECT_EQ(MeetOnlyAtSharedEnd(c.c1, c.c2, 32, hit), c.apart) << Describe(c.c1) << " x " << Describe(c.c2);
    EXPECT_TRUE(SameAsReference(c.c1, c.c2, 32));
    if (c.apart) {
      EXPECT_EQ(hit.point1, v);
    }
  }
}

TEST(CurveIntersectReference, RandomPairs) {
  Rng rng(21);
  for (int i = 0; i < 20000; ++i) {
    const int32_t scale = kScales[i % 3];
    const int32_t range = Uniform(rng, 50, 4000) * scale;
    const Curve c1 = MakeCurve(RandomPoint(rng, 0, range), RandomPoint(rng, 0, range),
                               RandomPoint(rng, 0, range), i % 4 == 1);
    const Curve c2 = MakeCurve(RandomPoint(rng, 0, range), RandomPoint(rng, 0, range),
                               RandomPoint(rng, 0, range), i % 4 == 2);
    ASSERT_TRUE(SameAsReference(c1, c2, kTolerances[(i / 3) % 3])) << "pair " << i;
  }
}

// A curve and a copy moved a few units, retraced backwards, or cut into
// two overlapping pieces: coincident stretches and nearly parallel runs.
TEST(CurveIntersectReference, RetracedOverlappingAndNearlyParallel) {
  Rng rng(22);
  for (int i = 0; i < 20000; ++i) {
    const int32_t scale = kScales[i % 3];
    const Curve whole = MakeCurve(RandomPoint(rng, 0, 4000 * scale), RandomPoint(rng, 0, 4000 * scale),
                                  RandomPoint(rng, 0, 4000 * scale), i % 6 == 0);
    Curve c1 = whole, c2 = whole;
    const int32_t by = Uniform(rng, 0, 40);
    switch (i % 3) {
      case 0:  // moved copy
        c2 = MakeCurve(Jittered(rng, whole.start, by), Jittered(rng, whole.control, by),
                       Jittered(rng, whole.end, by), whole.isLine != 0);
        break;
      case 1: {  // two pieces sharing a middle stretch
        Curve rest;
        Curve::SplitAt(whole, Uniform(rng, 0x4000, 0xF000), c1, rest);
        Curve::SplitAt(whole, Uniform(rng, 0x1000, 0xC000), rest, c2);
        break;
      }
      default:  // retraced backwards
        Curve::Reverse(whole, c2);
        c2.control = Jittered(rng, c2.control, by);
        break;
    }
    if (i % 2) Curve::Reverse(c2, c2);
    ASSERT_TRUE(SameAsReference(c1, c2, kTolerances[(i / 3) % 3])) << "pair " << i;
  }
}

}  // namespace
}  // namespace penmoor
