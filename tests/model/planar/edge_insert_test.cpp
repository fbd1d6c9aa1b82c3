// Edge insertion: rounding to half twips, short and nearly straight
// curves, splitting at crossings, merging of coincident edges and batch
// stamps. Curves here are in map units unless a name says twips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/planar/edges.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

class EdgeInsertTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitPlanarMap(map, nullptr), 0); }

  // A map-unit curve with styles, inserted.
  int Insert(const std::string& curve, StrokeStyle style = {}, int flags = 0,
             int32_t stamp = 0) {
    Edge* edge = nullptr;
    if (NewEdge(CurveOf(curve), edge) != 0) return -1;
    edge->line = style.line;
    edge->half[0].fill = style.fill0;
    edge->half[1].fill = style.fill1;
    return InsertEdge(map, *edge, stamp, flags);
  }

  std::vector<Curve> Curves() const {
    std::vector<Curve> curves;
    for (const EdgeState& s : EdgeStates(map)) curves.push_back(s.curve);
    return curves;
  }

  PlanarMap map;
};

TEST(EdgeRoundTest, PointsGoToTheNearestHalfTwipWithHalvesUp) {
  const struct {
    int32_t in;
    int32_t out;
  } cases[] = {{0, 0},         {63, 0},      {64, 128},    {127, 128},
               {191, 128},     {192, 256},   {-64, 0},     {-65, -128},
               {-192, -128},   {-193, -256}, {0x3FFFFFC0, 0x40000000},
               {-0x40000040, -0x40000000}};
  for (const auto& c : cases) {
    Point p{c.in, c.out};
    RoundPointToHalfTwip(p);
    EXPECT_EQ(p, (Point{c.out, c.out})) << "v = " << c.in;
  }
}

TEST(EdgeRoundTest, CurveEndsMoveAndTheControlFollowsByTheMeanShift) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      // Straight: the control is the new midpoint.
      {"10,70 200,-65", "0,128 256,-128"},
      // Start shifts by (-10, 58), end by (56, -63): control by (23, -3).
      {"10,70 1000,1000 200,-65", "0,128 1023,997 256,-128"},
      // Already on the grid: unchanged.
      {"128,256 5000,-7000 -384,640", "128,256 5000,-7000 -384,640"},
  };
  for (const auto& c : cases) {
    Curve curve = CurveOf(c.in);
    RoundCurveEnds(curve);
    EXPECT_EQ(curve, CurveOf(c.out)) << c.in;
  }
}

TEST_F(EdgeInsertTest, ShortAndNearlyStraightCurvesAreStraightenedOrDropped) {
  const MapPoolUsage before = GetMapPoolUsage();
  const struct {
    const char* in;
    int edges;
    const char* stored;  // when one edge is left
  } cases[] = {
      // Both ends round to (0,0): nothing to keep.
      {"10,10 5000,5000 40,-30", 0, ""},
      // Ends 1..128 apart in both coordinates become a straight segment.
      {"0,0 5000,5000 128,0", 1, "0,0 128,0"},
      {"1280,0 9000,-9000 1408,128", 1, "1280,0 1408,128"},
      // 256 apart keeps its bend.
      {"2560,0 7560,5000 2816,0", 1, "2560,0 7560,5000 2816,0"},
      // The end lies within 128 of the start-control leg (exactly 128).
      {"0,2560 25600,2560 12800,2688", 1, "0,2560 12800,2688"},
      // The start within 128 of the end-control leg.
      {"12800,5248 25600,5120 0,5120", 1, "12800,5248 0,5120"},
      // 256 off the leg: still a curve.
      {"0,7680 25600,7680 12800,7936", 1, "0,7680 25600,7680 12800,7936"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    PlanarMap fresh;
    ASSERT_EQ(InitPlanarMap(fresh, nullptr), 0);
    Edge* edge = nullptr;
    ASSERT_EQ(NewEdge(CurveOf(c.in), edge), 0);
    ASSERT_EQ(InsertEdge(fresh, *edge, 0, 0), 0);
    EXPECT_EQ(CheckMapInvariants(fresh), "");
    const std::vector<EdgeState> states = EdgeStates(fresh);
    ASSERT_EQ(static_cast<int>(states.size()), c.edges);
    if (c.edges == 1) {
      EXPECT_EQ(states[0].curve, CurveOf(c.stored));
    }
    FreePlanarMapContents(fresh);
  }
  EXPECT_EQ(GetMapPoolUsage(), before) << "a dropped edge goes back to the pool";
}

// The lines cross at (47786.7, 11946.7), which rounds to (47744, 11904).
TEST_F(EdgeInsertTest, TwoCrossingLinesMeetAtOneRoundedVertexOfDegreeFour) {
  ASSERT_EQ(Insert("0,0 102400,25600"), 0);
  ASSERT_EQ(Insert("0,25600 89600,0"), 0);
  ASSERT_EQ(SortVertexRings(map), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(map.edgeCount, 4);

  const Point crossing{47744, 11904};
  Vertex* centre = nullptr;
  for (Vertex* v : MapVertices(map)) {
    if (RingSize(*v) == 4) centre = v;
  }
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->point, crossing);
  EXPECT_EQ(centre->point.x % kHalfTwip, 0);
  EXPECT_EQ(centre->point.y % kHalfTwip, 0);
  EXPECT_EQ((centre->flags & kVertexDegreeMask) >> kVertexDegreeShift, 4);
  EXPECT_TRUE(centre->flags & kVertexSorted);
  int32_t previous = INT32_MIN;
  for (const HalfEdge* h = centre->firstHalf; h; h = h->next) {
    const int32_t angle = GetHalfEdgeAngle(*h);
    EXPECT_GT(angle, previous);
    previous = angle;
  }
  // Every piece runs from an original end to the crossing.
  for (const Curve& c : Curves()) {
    EXPECT_TRUE(c.isLine);
    EXPECT_TRUE(c.start == crossing || c.end == crossing) << c;
  }
}

TEST_F(EdgeInsertTest, ACurveCrossingALineTwiceSplitsBothIntoThree) {
  ASSERT_EQ(Insert("0,51200 102400,51200"), 0);
  ASSERT_EQ(Insert("12800,76800 51200,-25600 89600,76800"), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(map.edgeCount, 6);
  EXPECT_EQ(MapVertices(map).size(), 6u);
  int crossings = 0;
  for (Vertex* v : MapVertices(map)) {
    if (RingSize(*v) != 4) continue;
    ++crossings;
    EXPECT_EQ(v->point.y, 51200);
  }
  EXPECT_EQ(crossings, 2);
}

TEST_F(EdgeInsertTest, AnEdgeEndingOnAnotherSplitsItThere) {
  ASSERT_EQ(Insert("0,0 25600,0"), 0);
  ASSERT_EQ(Insert("12800,12800 12800,0"), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(map.edgeCount, 3);
  const std::vector<Curve> expected = {CurveOf("0,0 12800,0"), CurveOf("12800,0 25600,0"),
                                       CurveOf("12800,12800 12800,0")};
  std::vector<EdgeState> wanted;
  for (const Curve& c : expected) wanted.push_back({c, 0, 0, 0});
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(EdgeStates(map), wanted);
}

// X is drawn first; the copy comes with the flags. Fills are 1-based
// indices written as numbers, 0x8000 selects.
TEST_F(EdgeInsertTest, ACoincidentCopyMergesWithTheFlagsDecidingWhoseStylesWin) {
  constexpr uint16_t kSel = kStyleSelectedBit;
  const struct {
    const char* name;
    StrokeStyle existing;
    const char* copy;
    StrokeStyle copied;
    int flags;
    StrokeStyle result;
  } cases[] = {
      {"old wins, empty sides filled", {1, 2, 0}, "0,0 25600,0", {3, 4, 5}, 0, {1, 2, 5}},
      {"new wins", {1, 2, 0}, "0,0 25600,0", {3, 4, 5}, 3, {3, 4, 5}},
      {"line only wins", {1, 2, 6}, "0,0 25600,0", {3, 4, 5}, kInsertLineWins, {3, 2, 6}},
      {"reversed copy fills the other sides", {1, 2, 6}, "25600,0 0,0", {3, 4, 5}, 3, {3, 5, 4}},
      {"copy without line keeps the old one", {1, 2, 6}, "0,0 25600,0", {0, 4, 5}, 3, {1, 4, 5}},
      {"selection kept from both, old wins",
       {1 | kSel, 2, 6},
       "0,0 25600,0",
       {3, 4 | kSel, 5},
       0,
       {1 | kSel, 2 | kSel, 6}},
      {"selection kept from both, new wins",
       {1 | kSel, 2 | kSel, 6},
       "0,0 25600,0",
       {3, 4, 5 | kSel},
       3,
       {3 | kSel, 4 | kSel, 5 | kSel}},
      {"a copy within 4 twips of the middle is the same edge",
       {1, 2, 0},
       "0,0 12800,1800 25600,0",
       {3, 4, 5},
       3,
       {3, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanarMap fresh;
    ASSERT_EQ(InitPlanarMap(fresh, nullptr), 0);
    Edge* x = nullptr;
    ASSERT_EQ(NewEdge(CurveOf("0,0 25600,0"), x), 0);
    x->line = c.existing.line;
    x->half[0].fill = c.existing.fill0;
    x->half[1].fill = c.existing.fill1;
    ASSERT_EQ(InsertEdge(fresh, *x, 0, 0), 0);
    const MapPoolUsage before = GetMapPoolUsage();
    Edge* copy = nullptr;
    ASSERT_EQ(NewEdge(CurveOf(c.copy), copy), 0);
    copy->line = c.copied.line;
    copy->half[0].fill = c.copied.fill0;
    copy->half[1].fill = c.copied.fill1;
    ASSERT_EQ(InsertEdge(fresh, *copy, 0, c.flags), 0);
    EXPECT_EQ(CheckMapInvariants(fresh), "");
    const std::vector<EdgeState> states = EdgeStates(fresh);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].curve, CurveOf("0,0 25600,0"));
    EXPECT_EQ(states[0].line, c.result.line);
    EXPECT_EQ(states[0].fill0, c.result.fill0);
    EXPECT_EQ(states[0].fill1, c.result.fill1);
    EXPECT_EQ(GetMapPoolUsage(), before) << "the merged copy goes back to the pool";
    FreePlanarMapContents(fresh);
  }
}

TEST_F(EdgeInsertTest, AnOverlappingStrokeSharesTheCommonStretch) {
  ASSERT_EQ(Insert("0,0 25600,0", {0, 1, 0}), 0);
  ASSERT_EQ(Insert("12800,0 38400,0", {0, 2, 0}), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  std::vector<EdgeState> wanted = {{CurveOf("0,0 12800,0"), 1, 0, 0},
                                   {CurveOf("12800,0 25600,0"), 1, 0, 0},
                                   {CurveOf("25600,0 38400,0"), 2, 0, 0}};
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(EdgeStates(map), wanted);
}

// The diagonals cross at (12800,12800), where the horizontal also passes.
TEST_F(EdgeInsertTest, EdgesOfOneBatchAreNotIntersectedWithEachOther) {
  const int32_t batch = NextVisitStamp();
  ASSERT_EQ(Insert("0,0 25600,25600", {}, 0, batch), 0);
  ASSERT_EQ(Insert("0,25600 25600,0", {}, 0, batch), 0);
  EXPECT_EQ(map.edgeCount, 2) << "one batch: no split";
  ASSERT_EQ(Insert("0,12800 25600,12800", {}, 0, NextVisitStamp()), 0);
  EXPECT_EQ(map.edgeCount, 6) << "another batch splits all three at the common point";
  // Split pieces are re-inserted without the batch stamp, so a later edge
  // of the batch crosses them: the vertical meets both diagonals and the
  // horizontal (3 splits) and is cut in four.
  ASSERT_EQ(Insert("6400,0 6400,25600", {}, 0, batch), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(map.edgeCount, 6 + 3 + 4);
}

TEST_F(EdgeInsertTest, PathEdgesAreInsertedInMapUnitsWithTheirStyles) {
  const uint16_t line = SolidLine(map, 20, 0xFF000000);
  const uint16_t fill = SolidFill(map, 0xFF0000FF);
  ASSERT_EQ(AddStroke(map, "0,0 100,0 100,100 0,100 0,0", {line, fill, 0}), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  std::vector<EdgeState> wanted = {{CurveOf("0,0 25600,0"), fill, 0, line},
                                   {CurveOf("25600,0 25600,25600"), fill, 0, line},
                                   {CurveOf("25600,25600 0,25600"), fill, 0, line},
                                   {CurveOf("0,25600 0,0"), fill, 0, line}};
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(EdgeStates(map), wanted);
  EXPECT_EQ(MapVertices(map).size(), 4u);
}

// Seeded strokes: after every insertion the map is consistent, every end
// point lies on the half-twip grid, and the rings sort.
TEST_F(EdgeInsertTest, RandomStrokesKeepTheMapConsistent) {
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    PlanarMap fresh;
    ASSERT_EQ(InitPlanarMap(fresh, nullptr), 0);
    StrokeGenerator strokes(seed, 4000, 25);
    for (int i = 0; i < 12; ++i) {
      const std::string stroke = strokes.NextStroke(4);
      ASSERT_EQ(AddStroke(fresh, stroke), 0) << stroke;
      ASSERT_EQ(CheckMapInvariants(fresh), "") << "seed " << seed << " after " << stroke;
    }
    ASSERT_EQ(SortVertexRings(fresh), 0);
    EXPECT_EQ(CheckMapInvariants(fresh), "") << "seed " << seed;
    for (const EdgeState& s : EdgeStates(fresh)) {
      for (const Point& p : {s.curve.start, s.curve.end}) {
        EXPECT_EQ(p.x % kHalfTwip, 0) << s;
        EXPECT_EQ(p.y % kHalfTwip, 0) << s;
      }
    }
    FreePlanarMapContents(fresh);
  }
}

// A corner of the second triangle lies on the first one's long side,
// within a step of that side's parameter from its end: the insertion
// used to split at the end instead and ping-pong a sliver for ever.
TEST(EdgeInsertSliverTest, APointOnAVeryLongEdgeSplitsItThereAndEnds) {
  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  for (const std::vector<Point>& triangle : {std::vector<Point>{{0, 0}, {175, 121536}, {0, 144}, {0, 0}},
                                             std::vector<Point>{{22718, 36864}, {87, 0}, {0, 720}, {22718, 36864}}}) {
    Path path;
    Path::Init(path);
    for (const Point& p : triangle) ASSERT_EQ(Path::AppendPoint(path, p), 0);
    EXPECT_EQ(AddPathEdges(map, path, 1, 0, 0), 0);
    Path::Clear(path);
  }
  EXPECT_EQ(CheckMapInvariants(map), "");
}

}  // namespace
}  // namespace penmoor
