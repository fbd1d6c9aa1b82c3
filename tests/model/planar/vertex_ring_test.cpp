// Vertices and rings: the attach cache, ring order after sorting, the
// split of near-parallel edges, smooth joints and loop invalidation.
// Coordinates are map units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// Builds small maps from single curves or rays, sorts their vertex rings and checks what the sort
// leaves behind. A text curve or polar ray becomes a curve, then a new edge, then an insertion
// into the map; a failed allocation returns -1 before the map is touched. Tests then find a vertex
// by its exact point and read its ring or flags. Ring order, splits and the smooth flag are
// settled by SortVertexRings, so tests on them must sort after their last insertion and before
// looking.
int InsertCurve(PlanarMap& map, const Curve& curve) {
  Edge* edge = nullptr;
  if (NewEdge(curve, edge) != 0) return -1;
  return InsertEdge(map, *edge, 0, 0);
}

int Insert(PlanarMap& map, const std::string& curve) { return InsertCurve(map, CurveOf(curve)); }

// A straight edge from origin in the direction (16.16 degrees).
int InsertRay(PlanarMap& map, const Point& origin, int32_t angle, int32_t length) {
  Point end;
  Point::FromPolar(length, angle, &origin, end);
  Curve line;
  Curve::SetLine(origin, end, line);
  return InsertCurve(map, line);
}

// Matches the point exactly and returns null when none does. Many callers dereference the result
// at once, so pass a point that was inserted as given, such as a ray's origin, rather than a far
// end computed by FromPolar.
Vertex* VertexAt(const PlanarMap& map, const Point& p) {
  for (Vertex* v : MapVertices(map)) {
    if (v->point == p) return v;
  }
  return nullptr;
}

// Reads the count stored in the flags, which stops at 4: a centre with 60 rays still gives 4. Use
// RingSize where the real number of half-edges matters.
int Degree(const Vertex& v) { return (v.flags & kVertexDegreeMask) >> kVertexDegreeShift; }

// Follows the ring in its stored order up to the null that ends it, so the angles ascend only once
// the ring is sorted.
std::vector<int32_t> RingAngles(const Vertex& v) {
  std::vector<int32_t> angles;
  for (const HalfEdge* h = v.firstHalf; h; h = h->next) angles.push_back(GetHalfEdgeAngle(*h));
  return angles;
}

// The smallest gap between cyclic neighbours of a sorted ring.
int32_t SmallestGap(const Vertex& v) {
  // The differences below are taken in ring order and would turn negative on an unsorted ring.
  const std::vector<int32_t> a = RingAngles(v);
  int64_t gap = INT32_MAX;
  for (std::size_t k = 0; k + 1 < a.size(); ++k) gap = std::min<int64_t>(gap, a[k + 1] - a[k]);
  // The wrap counts only from three entries on, as in the sort itself. Angles -90, 0 and 90 give
  // gaps of 90, 90 and -90 + 360 - 90 = 180, so the result is 90. A ring with fewer than two
  // entries keeps INT32_MAX.
  if (a.size() > 2) gap = std::min<int64_t>(gap, int64_t{a[0]} + kDeg360 - a.back());
  return static_cast<int32_t>(gap);
}

class VertexRingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitPlanarMap(map, nullptr), 0); }

  PlanarMap map;
};

// A raw difference above half a turn is folded back: 170 against -170 differs by 340, which
// becomes 360 - 340 = 20. The order of the arguments makes no difference, and exactly 180 stays
// 180.
TEST(AngleDistanceTest, FoldsIntoZeroToHalfATurn) {
  const struct {
    int32_t a, b, distance;
  } cases[] = {
      {0, 10 * kDegree, 10 * kDegree},
      {10 * kDegree, 0, 10 * kDegree},
      {170 * kDegree, -170 * kDegree, 20 * kDegree},
      {-kDeg180 + kDegree / 10, kDeg180 - kDegree / 5, 3 * kDegree / 10},
      {0, kDeg180, kDeg180},
      {-kDeg90, kDeg90, kDeg180},
      {12345, 12345, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AngleDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
  }
}

TEST_F(VertexRingTest, TheSecondHalfRunsTheCurveBackwards) {
  ASSERT_EQ(Insert(map, "0,0 12800,12800 25600,0"), 0);
  Edge& edge = *MapEdges(map)[0];
  Curve back;
  GetHalfEdgeCurve(edge.half[1], back);
  EXPECT_EQ(back, CurveOf("25600,0 12800,12800 0,0"));
  // The angle follows the tangent towards the control point, not the chord. From 0,0 to
  // 12800,12800 is 45 degrees; from 25600,0 back to the same control is 135, where the chord would
  // give 0 and 180.
  EXPECT_EQ(GetHalfEdgeAngle(edge.half[0]), kDeg45);
  EXPECT_EQ(GetHalfEdgeAngle(edge.half[1]), kDeg90 + kDeg45);
  EXPECT_EQ(edge.half[0].vertex->point, (Point{0, 0}));
  EXPECT_EQ(edge.half[1].vertex->point, (Point{25600, 0}));
}

// N rays leaving one centre, inserted out of angle order.
TEST_F(VertexRingTest, SortedRingsHoldEveryHalfEdgeInAscendingAngle) {
  for (int n : {3, 8, 60}) {
    SCOPED_TRACE(n);
    PlanarMap star;
    ASSERT_EQ(InitPlanarMap(star, nullptr), 0);
    const Point centre{256000, 256000};
    for (int i = 0; i < n; ++i) {
      const int k = i * 7 % n;  // 7 is prime to every n above
      // Half a sector of offset keeps each ray off the wrap at 180 degrees: with n = 8 the angles
      // run from -157.5 to 157.5 in steps of 45. Even n = 60 leaves 6 degrees between neighbours,
      // well above the one degree at which edges are split.
      ASSERT_EQ(InsertRay(star, centre, -kDeg180 + kDeg360 / n * k + kDeg360 / (2 * n), 51200), 0);
    }
    ASSERT_EQ(SortVertexRings(star), 0);
    EXPECT_EQ(CheckMapInvariants(star), "");
    Vertex* v = VertexAt(star, centre);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->flags & kVertexSorted);
    EXPECT_EQ(Degree(*v), std::min(n, 4));
    const std::vector<int32_t> angles = RingAngles(*v);
    ASSERT_EQ(static_cast<int>(angles.size()), n);
    EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end()));
    EXPECT_EQ(star.edgeCount, n) << "no ray was split";
    FreePlanarMapContents(star);
  }
}

TEST_F(VertexRingTest, PrevHalfEdgeWrapsToTheLastOfTheRing) {
  const Point centre{25600, 25600};
  for (int32_t angle : {0, kDeg90, -kDeg90}) ASSERT_EQ(InsertRay(map, centre, angle, 25600), 0);
  ASSERT_EQ(SortVertexRings(map), 0);
  Vertex& v = *VertexAt(map, centre);
  // Sorting puts the ray at -90 first, then 0, then 90, whatever the insertion order, so the
  // predecessor of the first is the ray at 90.
  HalfEdge* first = v.firstHalf;
  HalfEdge* second = first->next;
  HalfEdge* third = second->next;
  EXPECT_EQ(PrevHalfEdgeAtVertex(*first), third);
  EXPECT_EQ(PrevHalfEdgeAtVertex(*second), first);
  EXPECT_EQ(PrevHalfEdgeAtVertex(*third), second);
  // The far end of a ray has a ring of one, where the predecessor is the half-edge itself and not
  // null.
  HalfEdge& lonely = *Twin(first);
  EXPECT_EQ(PrevHalfEdgeAtVertex(lonely), &lonely);
}

// Two edges leaving half a degree apart become a shared edge and two
// remainders far enough apart to be ordered.
TEST_F(VertexRingTest, EdgesLeavingWithinADegreeAreSplitApart) {
  const Point v{12800, 12800};
  ASSERT_EQ(InsertRay(map, v, 0, 102400), 0);
  ASSERT_EQ(InsertRay(map, v, kDegree / 2, 76800), 0);
  // Taken before the sort, which adds a vertex where the shared edge ends; the later count must
  // cover the original ends only.
  const std::vector<Vertex*> endsBefore = MapVertices(map);
  ASSERT_EQ(SortVertexRings(map), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(map.edgeCount, 3);
  EXPECT_EQ(RingSize(*VertexAt(map, v)), 1) << "one shared edge leaves the vertex";
  for (Vertex* end : MapVertices(map)) {
    EXPECT_TRUE(end->flags & kVertexSorted);
    if (RingSize(*end) >= 2) {
      EXPECT_GT(SmallestGap(*end), kDegree) << end->point;
    }
  }
  // The far ends stay where they were.
  int farEnds = 0;
  for (Vertex* end : endsBefore) {
    // The start vertex is left out by its point because it too has a ring of one after the split.
    if (end->point != v && RingSize(*end) == 1) ++farEnds;
  }
  EXPECT_EQ(farEnds, 2);
}

// 179.8 and -179.9 degrees point the same way, but only a ring of three
// or more compares across the wrap.
TEST_F(VertexRingTest, TheWrapAroundPairIsSplitOnlyAmongThree) {
  const Point v{204800, 204800};
  const int32_t a = kDeg180 - kDegree / 5;
  const int32_t b = -kDeg180 + kDegree / 10;
  ASSERT_EQ(InsertRay(map, v, a, 102400), 0);
  ASSERT_EQ(InsertRay(map, v, b, 76800), 0);
  // The two angles are 0.3 degrees apart across the wrap but 359.7 apart in ring order, and a ring
  // of two is compared in ring order only, so both edges survive.
  ASSERT_EQ(SortVertexRings(map), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(map.edgeCount, 2);
  EXPECT_EQ(RingSize(*VertexAt(map, v)), 2);

  // The third ray brings the wrap into the comparison: -179.9 + 360 - 179.8 = 0.3 degrees, below
  // the limit. Three edges become four, and the vertex keeps the ray at 90 and the shared edge.
  ASSERT_EQ(InsertRay(map, v, kDeg90, 51200), 0);
  ASSERT_EQ(SortVertexRings(map), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(map.edgeCount, 4);
  EXPECT_EQ(RingSize(*VertexAt(map, v)), 2) << "the pair now leaves as one shared edge";
}

TEST_F(VertexRingTest, TwoCurvesMeetingTangentiallyMakeASmoothJoint) {
  // In the second case the line between the two controls passes the joint's x at y = 26112, 512
  // units off the joint, and still counts as smooth. In the corner case it misses by 12800.
  // Straight edges make no smooth joint even when they are collinear.
  const struct {
    const char* name;
    const char* first;
    const char* second;
    bool smooth;
  } cases[] = {
      {"tangent curves", "0,25600 12800,12800 25600,25600", "25600,25600 38400,38400 51200,25600",
       true},
      {"within 2 twips of tangent", "0,25600 12800,12800 25600,25600",
       "25600,25600 38400,39424 51200,25600", true},
      {"a corner", "0,25600 12800,12800 25600,25600", "25600,25600 38400,12800 51200,25600",
       false},
      {"straight edges", "0,0 25600,25600", "25600,25600 51200,51200", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanarMap fresh;
    ASSERT_EQ(InitPlanarMap(fresh, nullptr), 0);
    ASSERT_EQ(Insert(fresh, c.first), 0);
    ASSERT_EQ(Insert(fresh, c.second), 0);
    ASSERT_EQ(SortVertexRings(fresh), 0);
    const Vertex& joint = *VertexAt(fresh, {25600, 25600});
    EXPECT_EQ(Degree(joint), 2);
    EXPECT_EQ((joint.flags & kVertexSmoothJoint) != 0, c.smooth);
    FreePlanarMapContents(fresh);
  }
}

// The cache remembers vertices of one map; another map at the same
// points must get its own.
TEST_F(VertexRingTest, TheAttachCacheNeverHandsOutAnotherMapsVertex) {
  PlanarMap other;
  ASSERT_EQ(InitPlanarMap(other, nullptr), 0);
  ASSERT_EQ(Insert(map, "0,0 25600,0"), 0);
  ASSERT_EQ(Insert(other, "0,0 25600,0"), 0);
  // Each map attaches at 25600,0 right after the other has used that point, so a cache matched on
  // the point alone would return the wrong map's vertex. The next insertion reaches it with the
  // curve's end instead of its start.
  ASSERT_EQ(Insert(map, "25600,0 25600,25600"), 0);
  ASSERT_EQ(Insert(other, "25600,25600 25600,0"), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(CheckMapInvariants(other), "");
  EXPECT_EQ(RingSize(*VertexAt(map, {25600, 0})), 2);
  EXPECT_EQ(RingSize(*VertexAt(other, {25600, 0})), 2);
  EXPECT_EQ(MapVertices(map).size(), 3u);
  EXPECT_EQ(MapVertices(other).size(), 3u);
}

TEST_F(VertexRingTest, FreedVerticesLeaveTheCache) {
  ASSERT_EQ(Insert(map, "0,0 25600,0"), 0);
  Edge* edge = MapEdges(map)[0];
  ASSERT_EQ(DeleteEdge(map, *edge), 0);
  EXPECT_EQ(MapVertices(map).size(), 2u) << "orphans stay until freed";
  FreeOrphanVertices(map);
  EXPECT_EQ(MapVertices(map).size(), 0u);
  // Reusing the freed points makes a stale cache entry show up: the edge would attach to a vertex
  // that is no longer in the map.
  ASSERT_EQ(Insert(map, "0,0 25600,0"), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(MapVertices(map).size(), 2u);
}

// A new edge at a corner of a square with built loops discards the loops
// through that corner, so the next build sees the new face structure.
TEST_F(VertexRingTest, ChangingASortedRingDiscardsTheLoopsThroughIt) {
  // AddStroke reads its coordinates in twips, unlike Insert, which takes map units.
  ASSERT_EQ(AddStroke(map, "0,0 100,0 100,100 0,100 0,0"), 0);
  ASSERT_EQ(BuildLoops(map), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  for (Edge* e : MapEdges(map)) ASSERT_NE(e->half[0].loop, nullptr);
  ASSERT_EQ(AddStroke(map, "100,100 200,200"), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  // The corner lies on both the inner and the outer loop of the square, so no half-edge of its
  // four sides keeps a loop, and the new edge has not been given one yet.
  for (Edge* e : MapEdges(map)) {
    EXPECT_EQ(e->half[0].loop, nullptr);
    EXPECT_EQ(e->half[1].loop, nullptr);
  }
  ASSERT_EQ(BuildLoops(map), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  // The added edge ends in the open and encloses nothing, so the square remains the one bounded
  // face.
  EXPECT_EQ(CountBoundedFaces(map), 1);
}

}  // namespace
}  // namespace penmoor
