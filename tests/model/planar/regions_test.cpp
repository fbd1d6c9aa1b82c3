// Regions: one per face, linked from the half-edges around it, and point
// location by ray crossings over those links.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

int CountRegions(const PlanarMap& map) {
  int n = 0;
  for (const Region* r = map.firstRegion; r; r = r->next) ++n;
  return n;
}

class RegionsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    x = SolidFill(map, 0xFF0000FF);
    y = SolidFill(map, 0xFF00FF00);
  }

  void TearDown() override {
    FreeRegions(map);
    EXPECT_EQ(map.firstRegion, nullptr);
    for (const Edge* e : MapEdges(map)) {
      EXPECT_EQ(e->half[0].region, nullptr);
      EXPECT_EQ(e->half[1].region, nullptr);
    }
    EXPECT_EQ(GetMapPoolUsage().regions, regionsBefore) << "every region went back to the pool";
  }

  void Draw(const std::string& stroke, StrokeStyle style = {}) {
    SCOPED_TRACE("stroke " + stroke);
    ASSERT_EQ(AddStroke(map, stroke, style), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  void Assign() {
    ASSERT_EQ(AssignRegions(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  PlanarMap map;
  uint16_t x = 0;
  uint16_t y = 0;
  int32_t regionsBefore = GetMapPoolUsage().regions;
};

// A filled ring around a hole filled y, with a loose line in the ring:
//
//   +--------------+
//   |  x   /       |   the ring's face, its hole's face and the
//   |     /  +--+  |   unbounded face: three regions; the line's
//   |        |y |  |   halves belong to the ring's.
//   |        +--+  |
//   +--------------+
TEST_F(RegionsTest, EachFaceGetsOneRegionAndPointsFindTheirFace) {
  Draw(ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = x});
  Draw(ClockwiseSquare(600, 400, 900, 700), {.fill0 = x, .fill1 = y});
  Draw("200,300 350,100", {.fill0 = x, .fill1 = x});
  Assign();
  EXPECT_EQ(CountRegions(map), 3);

  const Region* outside = nullptr;
  for (const Region* r = map.firstRegion; r; r = r->next) {
    if (r->level == 0) outside = r;
  }
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(outside->fill, 0);

  struct Probe {
    const char* where;
    Point p;
    int16_t level;  // -1: no region
    uint16_t fill;
  };
  const Probe probes[] = {
      {"in the ring", MapPoint(100, 500), 1, x},
      {"in the ring, the ray crossing the line", MapPoint(100, 200), 1, x},
      {"in the ring, the ray crossing the hole", MapPoint(300, 500), 1, x},
      {"in the hole", MapPoint(750, 550), 1, y},
      {"outside: no face has an odd count", MapPoint(-100, 500), -1, 0},
      {"outside beyond the right", MapPoint(1100, 500), -1, 0},
  };
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.where);
    const Region* r = FindRegionAtPoint(map, probe.p);
    if (probe.level < 0) {
      EXPECT_EQ(r, nullptr);
      continue;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->level, probe.level);
    EXPECT_EQ(r->fill, probe.fill);
  }

  // The half-edges around each face point at its region: both sides of
  // the loose line and the outside of the hole at the ring's.
  const Region* ring = FindRegionAtPoint(map, MapPoint(100, 500));
  const Region* hole = FindRegionAtPoint(map, MapPoint(750, 550));
  for (const Loop* loop : MapLoops(map)) {
    const Region* expected = outside;
    if (IsOuter(*loop)) expected = loop->fill == x ? ring : hole;
    if (!IsOuter(*loop) && loop->fill == x) expected = ring;  // the hole's outside, the line
    HalfEdge* h = loop->firstHalf;
    do {
      EXPECT_EQ(h->region, expected) << "loop with bounds " << loop->bounds;
      h = NextHalfEdgeOnFace(*h);
    } while (h != loop->firstHalf);
  }
}

// Map x reaches 0x3FFFFFFF, so the location ray has to run past
// 0x1FFFFFFF (0x1FFFFF twips) to see these faces' right sides.
TEST_F(RegionsTest, FindsFacesBeyondHalfTheCoordinateRange) {
  struct Case {
    const char* name;
    int32_t xmin, xmax;  // twips
    int32_t probeX;
  };
  const Case cases[] = {
      {"straddling x = 0x1FFFFF twips", 0x1FF000, 0x201000, 0x1FF800},
      {"wholly beyond it", 0x200100, 0x200500, 0x200300},
      {"near the top of the range", 0x3FF000, 0x3FFF00, 0x3FF800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeRegions(map);
    FreePlanarMapContents(map);
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    x = SolidFill(map, 0xFF0000FF);
    Draw(ClockwiseSquare(c.xmin, 1000, c.xmax, 2000), {.fill1 = x});
    Assign();
    const Region* r = FindRegionAtPoint(map, MapPoint(c.probeX, 1500));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->level, 1);
    EXPECT_EQ(r->fill, x);
  }
}

// A tree 300 loops deep: every face gets its own region, found through
// up to 150 pairs of crossings.
TEST_F(RegionsTest, ConcentricSquaresEachLocateTheirOwnRing) {
  constexpr int kSquares = 150;
  constexpr int kStep = 10;
  for (int i = 0; i < kSquares; ++i) {
    Draw(ClockwiseSquare(kStep * i, kStep * i, 4000 - kStep * i, 4000 - kStep * i),
         {.fill0 = i % 2 ? x : y, .fill1 = i % 2 ? y : x});
  }
  Assign();
  EXPECT_EQ(CountRegions(map), kSquares + 1);
  std::vector<const Region*> seen;
  for (int i = 0; i < kSquares; ++i) {
    SCOPED_TRACE("ring " + std::to_string(i));
    const Region* r = FindRegionAtPoint(map, MapPoint(kStep * i + kStep / 2, 2000));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->level, 1);
    EXPECT_EQ(r->fill, i % 2 ? y : x);
    for (const Region* s : seen) EXPECT_NE(r, s);
    seen.push_back(r);
  }
}

}  // namespace
}  // namespace penmoor
