// Measuring a map: the bounds of its edges, plain and widened by their
// lines, of all or of the selected ones; and the edge nearest a point.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

Rect MapRect(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax) {
  return {TwipsToMapUnits(xmin), TwipsToMapUnits(xmax), TwipsToMapUnits(ymin),
          TwipsToMapUnits(ymax)};
}

class MapBoundsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitPlanarMap(map, nullptr), 0); }

  void Draw(const std::string& stroke, StrokeStyle style) {
    ASSERT_EQ(AddStroke(map, stroke, style), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  PlanarMap map;
};

// The arch's control point lies at y = -1000 but the curve only reaches
// -500: the bounds are tight. Its 40-twip line widens them by 20 twips.
TEST_F(MapBoundsTest, BoundsAreTightAndWidenedByHalfTheLine) {
  Rect plain, widened;
  GetMapBounds(map, false, &plain, &widened);
  EXPECT_TRUE(Rect::IsEmpty(plain));
  EXPECT_TRUE(Rect::IsEmpty(widened));

  Draw("0,0 c 500,-1000 1000,0", {.line = SolidLine(map, 40, 0xFF000000)});
  Draw("2000,0 2000,300", {});
  GetMapBounds(map, false, &plain, &widened);
  EXPECT_EQ(plain, MapRect(0, 2000, -500, 300));
  EXPECT_EQ(widened, MapRect(-20, 2000, -520, 300)) << "the bare edge adds no width";

  // Only the selected edge counts; either output may be left out.
  Edge* arch = nullptr;
  for (Edge* e : MapEdges(map)) {
    if (e->line) arch = e;
  }
  ASSERT_EQ(SetEdgeLineSelected(map, *arch, true), 0);
  const Edge& selected = *arch;
  Rect expected;
  Curve::Bounds(selected.curve, expected);
  GetMapBounds(map, true, &plain, nullptr);
  EXPECT_EQ(plain, expected);
  GetMapBounds(map, true, nullptr, &widened);
  EXPECT_EQ(widened.xmin, plain.xmin - TwipsToMapUnits(20));
}

TEST_F(MapBoundsTest, FindsTheNearestEdgeWithinTheDistance) {
  Draw("0,0 1000,0", {});
  Draw("0,100 c 500,300 1000,100", {});
  Edge* straight = nullptr;
  Edge* curved = nullptr;
  for (Edge* e : MapEdges(map)) (e->curve.isLine ? straight : curved) = e;

  struct Case {
    const char* what;
    Point at;  // twips
    int32_t maxTwips;
    bool skipStraight;
    Edge** want;
    Point on;  // twips
  };
  const Case cases[] = {
      {"just above the line", {500, -3}, 5, false, &straight, {500, 0}},
      {"between them, nearer the line", {500, 80}, 200, false, &straight, {500, 0}},
      {"between them, nearer the curve", {500, 140}, 200, false, &curved, {500, 200}},
      {"the line skipped", {500, 80}, 200, true, &curved, {500, 200}},
      {"exactly at the distance: not closer", {500, -5}, 5, false, nullptr, {}},
      {"too far", {500, -50}, 5, false, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Point on{-1, -1};
    const Point at = {TwipsToMapUnits(c.at.x), TwipsToMapUnits(c.at.y)};
    Edge* found = FindNearestEdge(map, at, TwipsToMapUnits(c.maxTwips),
                                  c.skipStraight ? straight : nullptr, &on);
    EXPECT_EQ(found, c.want ? *c.want : nullptr);
    if (!c.want) continue;
    EXPECT_NEAR(on.x, c.on.x, 1);
    EXPECT_NEAR(on.y, c.on.y, 1);
  }
}

}  // namespace
}  // namespace penmoor
