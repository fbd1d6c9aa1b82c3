// The Pencil's shape drags: a drag too short adds nothing, a longer one
// adds the shape's lines, and the drag's snap offers square a nearly
// square box and line a Line up with its start.
#include "editing/tools/pencil_shapes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editing/tools/pencil_modes.h"
#include "editing/tools/snap_query.h"
#include "model/geometry/point.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// An inch is 1440 twips, so a hundredth is 14.4, cut to a whole 14. Five units then make a
// threshold of 70 twips, which the cases below are built around.
constexpr int32_t kUnit = 14;  // twips per 1/100 inch at 100% on a 96 dpi screen

constexpr LineStyle kPencilStyle{kLineSolid, 0, 0xFF000000, 20, 0, {}};

TEST(PencilShapesTest, ADragAddsItsShapeOnlyWhenLongerThanFiveUnits) {
  struct Case {
    std::string name;
    uint8_t mode;
    Point end;  // the drag starts at 1000,1000
    size_t edges;
    int faces;
  };
  const Case cases[] = {
      {"a click", kPencilRectangle, {1000, 1000}, 0, 0},
      // 42, 56 from the start: exactly 70 twips, five units.
      {"a rectangle of five units", kPencilRectangle, {1042, 1056}, 0, 0},
      {"a line of five units", kPencilLine, {1070, 1000}, 0, 0},
      {"a line just longer", kPencilLine, {1071, 1000}, 1, 0},
      {"a rectangle", kPencilRectangle, {2000, 1600}, 4, 1},
      {"a rectangle dragged up and left", kPencilRectangle, {400, 300}, 4, 1},
      {"an oval", kPencilOval, {2000, 1600}, 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own map, so the edge and face counts belong to one drag alone.
    PlanarMap map;
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    ASSERT_EQ(AddDraggedShape(c.mode, kPencilStyle, kUnit, {1000, 1000}, c.end, map), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
    EXPECT_EQ(MapEdges(map).size(), c.edges);
    EXPECT_EQ(CountBoundedFaces(map), c.faces);
    // Looks up the index the drag's edges should carry. Where the drag added nothing, the loop
    // below has no edges to check and the counts above carry the case.
    const uint16_t line = FindOrAddLineStyle(map, kPencilStyle);
    for (const Edge* e : MapEdges(map)) EXPECT_EQ(e->line, line);
  }
}

TEST(PencilShapesTest, ARectangleDraggedAcrossALineSplitsIt) {
  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  ASSERT_EQ(AddStroke(map, "0,500 3000,500", {SolidLine(map, 40, 0xFF0000FF), 0, 0}), 0);
  CommitEdit(map);
  // The box's left and right sides cross the line at 1000,500 and 2000,500. The line falls into
  // three pieces, both sides into two, and the top and bottom stay whole: 3 + 4 + 2 = 9 edges. The
  // line's middle piece divides the box into two faces.
  ASSERT_EQ(AddDraggedShape(kPencilRectangle, kPencilStyle, kUnit, {1000, 0}, {2000, 1000}, map),
            0);
  CommitEdit(map);
  ASSERT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(MapEdges(map).size(), 3u + 6u) << "the line in three, two sides in two";
  EXPECT_EQ(CountBoundedFaces(map), 2);
}

TEST(PencilShapesTest, TheSquareCornerTakesTheMeanSideOnTheDraggedSide) {
  struct Case {
    Point corner;
    Point square;
  };
  const Point start{1000, 1000};
  // For 1100,910 the sides are 100 and 90, so both become 95, with x going right and y going up:
  // 1095,905. A side of zero length still counts in the mean and grows to the positive side, as
  // 1000,1200 shows: (0 + 200) / 2 = 100.
  for (const Case& c : {Case{{1100, 1096}, {1098, 1098}}, Case{{900, 1096}, {902, 1098}},
                        Case{{1100, 910}, {1095, 905}}, Case{{1000, 1000}, {1000, 1000}},
                        Case{{1000, 1200}, {1100, 1100}}}) {
    EXPECT_EQ(SquareDragCorner(start, c.corner), c.square) << c.corner;
  }
}

TEST(PencilShapesTest, ANearlySquareBoxSnapsSquareAndAFarFromSquareOneDoesNot) {
  const Point start{0, 0};
  struct Case {
    uint8_t mode;
    Point cur;
    Point snapped;
  };
  // Reach 50: the square corner of 1000,960 lies 28 away, that of
  // 1000,800 141 away.
  for (const Case& c : {Case{kPencilRectangle, {1000, 960}, {980, 980}},
                        Case{kPencilOval, {-1000, 960}, {-980, 980}},
                        Case{kPencilRectangle, {1000, 800}, {1000, 800}},
                        Case{kPencilLine, {1000, 30}, {1000, 0}},
                        Case{kPencilLine, {1000, 960}, {1000, 960}}}) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode} << " at " << c.cur);
    SnapQuery q;
    InitSnapQuery(q, c.cur, 50);
    // Nothing else is offered, so best stays at the dragged point when no snap is in reach. A Line
    // at 1000,960 stays put because it gets no square corner, only alignment with its start.
    OfferShapeDragSnaps(q, c.mode, start);
    EXPECT_EQ(q.best, c.snapped);
  }
}

TEST(PencilShapesTest, ANearerVertexBeatsTheSquare) {
  SnapQuery q;
  InitSnapQuery(q, {1000, 960}, 50);
  const Point vertex{1010, 950};
  // The vertex lies 14 from the query and the square corner 28. The mean side is 980 for both
  // 1000,960 and 1010,950, so the square is 980,980 whichever point it is worked out from.
  ASSERT_TRUE(OfferSnapPoint(q, kSnapVertex, vertex));
  OfferShapeDragSnaps(q, kPencilRectangle, {0, 0});
  EXPECT_EQ(q.best, vertex) << "the square of the vertex's box is farther than the vertex";
}

}  // namespace
}  // namespace penmoor
