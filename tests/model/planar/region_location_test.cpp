// Point location among the regions of a merge against a count along the
// whole ray, with no index: seeded random filled strokes over a grid of
// faces; regions are assigned near an area, more strokes go in there as
// a merge puts its edges in, and the face found at each new edge's middle
// and at random points of the area must be one the whole ray finds
// (the deepest face crossed an odd number of times). A failure names its
// seed and prints the strokes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/area_set.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kSeeds = 30;
constexpr int32_t kExtent = 3000;  // twips
constexpr int kGridCells = 12;     // enough faces for the top loop's children to be indexed
constexpr int kStrokes = 8;
constexpr int kStrokesInArea = 3;
constexpr int kProbes = 150;

// The regions a ray from p across every edge of the map crosses an odd
// number of times, of the deepest level among them.
std::set<const Region*> RegionsAlongWholeRay(PlanarMap& map, const Point& p) {
  std::map<const Region*, int32_t> crossings;
  for (Edge* edge : MapEdges(map)) {
    const int32_t n = Curve::CountCrossings(edge->curve, p, 0);
    for (const HalfEdge& half : edge->half) {
      if (half.region) crossings[half.region] += n;
    }
  }
  std::set<const Region*> deepest;
  int16_t level = -1;
  for (const auto& [region, count] : crossings) {
    if (!(count & 1) || region->level < level) continue;
    if (region->level > level) deepest.clear();
    level = region->level;
    deepest.insert(region);
  }
  return deepest;
}

class RegionLocationTest : public ::testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    fill = SolidFill(map, 0xFF0000FF);
    const uint16_t other = SolidFill(map, 0xFF00FF00);
    ASSERT_EQ(LinkGridEdges(map, kGridCells, kExtent / kGridCells, {0, 0}, fill, other), 0);
  }

  std::string DrawStroke(StrokeGenerator& generator, const Point& offset, int32_t scale) {
    std::string stroke;
    const int points = 2 + static_cast<int>(generator.NextPoint().x % 4);
    for (int i = 0; i < points; ++i) {
      const Point p = generator.NextPoint();
      stroke += (i ? " " : "") + StrokeGenerator::Format({offset.x + p.x / scale, offset.y + p.y / scale});
    }
    EXPECT_EQ(AddStroke(map, stroke, {.fill0 = fill}), 0) << stroke;
    return stroke;
  }

  // Where the located face must be among those the whole ray finds.
  void ExpectLocatedAlongWholeRay(const Point& p) {
    const std::set<const Region*> expected = RegionsAlongWholeRay(map, p);
    const Region* found = FindRegionAtPoint(map, p);
    if (expected.empty()) {
      EXPECT_EQ(found, nullptr) << "at " << p;
    } else {
      EXPECT_TRUE(expected.count(found)) << "at " << p << " found level " << (found ? found->level : -1);
    }
  }

  PlanarMap map;
  uint16_t fill = 0;
};

TEST_P(RegionLocationTest, TheFacesAroundAPointAreTheFacesTheWholeRayFinds) {
  StrokeGenerator generator(GetParam(), kExtent, 10);
  std::string drawn;
  for (int i = 0; i < kStrokes; ++i) {
    drawn += "\n  " + DrawStroke(generator, {0, 0}, 1);
    CommitEdit(map);
  }
  // The area is the drawing's middle third.
  const Point corner = {kExtent / 3, kExtent / 3};
  const Rect area = {MapPoint(corner.x, 0).x, MapPoint(2 * kExtent / 3, 0).x, MapPoint(0, corner.y).y,
                     MapPoint(0, 2 * kExtent / 3).y};
  std::vector<HalfEdge*> far;
  ASSERT_EQ(AssignRegionsNear(map, AreaSet({area}), far), 0);
  drawn += "\n  in the area:";
  // Kept clear of the area's sides, as a merge keeps its edges.
  const Point inset = {corner.x + 100, corner.y + 100};
  for (int i = 0; i < kStrokesInArea; ++i) drawn += "\n  " + DrawStroke(generator, inset, 4);
  SCOPED_TRACE("seed " + std::to_string(GetParam()) + " strokes:" + drawn);

  for (Edge* edge : MapEdges(map)) {
    if (edge->half[0].region) continue;  // an old edge or a piece of one
    Point middle;
    Curve::PointAt(edge->curve, kFixedHalf, middle);
    ExpectLocatedAlongWholeRay(middle);
  }
  std::mt19937 gen(GetParam());
  for (int i = 0; i < kProbes; ++i) {
    ExpectLocatedAlongWholeRay({area.xmin + static_cast<int32_t>(gen() % (area.xmax - area.xmin)),
                                area.ymin + static_cast<int32_t>(gen() % (area.ymax - area.ymin))});
  }
  FreeRegionsNear(map, AreaSet({area}), far);
  CommitEdit(map);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RegionLocationTest, ::testing::Range(1u, kSeeds + 1));

}  // namespace
}  // namespace penmoor
