// Normalisation and its steps: loose ends snapped onto nearby edges or
// dropped when too short, collinear edges joined with their fills on the
// right sides, invisible edges removed, each face's boundary given one
// fill, and no orphan vertex or pending edge left afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kBlue = 0xFFFF0000;
// One tolerance serves all three distance arguments of MendEdgeEnds, converted because the map
// stores its coordinates in map units while the strokes here are written in twips.
constexpr int32_t kFiveTwips = TwipsToMapUnits(5);

// An edge state that does not depend on the edge's direction: the curve
// runs from its smaller end, its fills following it.
EdgeState Undirected(EdgeState s) {
  const Point a = s.curve.start, b = s.curve.end;
  // Ends are ordered by x, then by y. An edge from 1000,1000 to 1000,0 has equal x and the smaller
  // y at its end, so it is turned to run from 1000,0 to 1000,1000. An edge whose two ends coincide
  // is left as it is.
  if (std::pair(b.x, b.y) < std::pair(a.x, a.y)) {
    Curve::Reverse(s.curve, s.curve);
    // Each fill belongs to a side relative to the direction, so turning the curve without swapping
    // them would put both fills on the wrong sides.
    std::swap(s.fill0, s.fill1);
  }
  return s;
}

// Sorting removes the order in which the map lists its edges, so two maps compare equal when they
// hold the same edges, however they were drawn, split or joined.
std::vector<EdgeState> UndirectedStates(const PlanarMap& map) {
  std::vector<EdgeState> states;
  for (const EdgeState& s : EdgeStates(map)) states.push_back(Undirected(s));
  std::sort(states.begin(), states.end());
  return states;
}

// A stroke in the twips notation with its styles.
struct Stroke {
  std::string path;
  StrokeStyle style;
};

// A rect for mending without a limit: the huge rect is scaled by kMapFracBits like any twips
// value, since MendEdgeEnds takes map units.
Rect HugeMapRect() {
  Rect r;
  Rect::SetHuge(r);
  Rect::Shift(r, kMapFracBits, r);
  return r;
}

class MapNormalizeTest : public testing::Test {
 protected:
  void SetUp() override { ResetMap(); }

  // SetUp calls this before the map has a root, so there is nothing to free. Later calls free the
  // old contents first. The styles are added in the same order each time, which lets strokes built
  // before a reset keep using their indices.
  void ResetMap() {
    if (map.index.root) FreePlanarMapContents(map);
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    line = SolidLine(map, 20, kBlack);
    otherLine = SolidLine(map, 40, kBlue);
    red = SolidFill(map, kRed);
    green = SolidFill(map, kGreen);
  }

  // A failed ASSERT leaves only this function and the calling test runs on. The invariants are
  // checked once, after the last stroke.
  void Draw(PlanarMap& into, const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) {
      SCOPED_TRACE("stroke " + s.path);
      ASSERT_EQ(AddStroke(into, s.path, s.style), 0);
    }
    ASSERT_EQ(CheckMapInvariants(into), "");
  }

  // The map a list of strokes makes, with this map's style indices.
  std::vector<EdgeState> StatesOf(const std::vector<Stroke>& strokes) {
    // No styles are added to this map. The strokes bring index numbers from the fixture's map, and
    // those numbers are what the states are compared by.
    PlanarMap expected;
    // ASSERT_EQ needs a function returning void, so this one that returns a value uses EXPECT_EQ.
    EXPECT_EQ(InitPlanarMap(expected, nullptr), 0);
    Draw(expected, strokes);
    return UndirectedStates(expected);
  }

  bool EveryVertexHasAnEdge() const {
    for (const Vertex* v : MapVertices(map)) {
      if (!v->firstHalf) return false;
    }
    return true;
  }

  PlanarMap map;
  uint16_t line = 0;
  uint16_t otherLine = 0;
  uint16_t red = 0;
  uint16_t green = 0;
};

TEST_F(MapNormalizeTest, MendingLooseEndsAndCollinearJoints) {
  struct Case {
    const char* name;
    // The strokes to be mended. Those in after are drawn into a fresh map and never mended, so
    // they must spell out the final pieces, including the halves of a split edge.
    std::vector<Stroke> before;
    std::vector<Stroke> after;
  };
  // Style indices stay the same every time the map is reset.
  const StrokeStyle plain{.line = line};
  const StrokeStyle other{.line = otherLine};
  const StrokeStyle sided{.line = line, .fill0 = red, .fill1 = green};  // red above
  // The distances sit close to the 5 twip limit. The curve with control 1000,-1000 peaks at
  // 1000,-500, so an end at 1000,-496 is 4 away. The end at 1003,3 is about 4.2 from the corner,
  // the root of 9 + 9. The edge to 3,4 is exactly 5 long and stays, so only shorter ones go. The
  // loose curve bulges far more than 5 twips, yet goes because its ends are 4 apart.
  const Case cases[] = {
      {"a loose end 4 twips off another edge is snapped onto it, splitting it",
       {{"0,0 2000,0", plain}, {"1000,1000 1000,4", plain}},
       {{"0,0 1000,0", plain}, {"1000,0 2000,0", plain}, {"1000,1000 1000,0", plain}}},
      {"a loose end 4 twips off a curve is snapped onto it",
       {{"0,0 c 1000,-1000 2000,0", plain}, {"1000,1000 1000,-496", plain}},
       {{"0,0 c 500,-500 1000,-500", plain},
        {"1000,-500 c 1500,-500 2000,0", plain},
        {"1000,1000 1000,-500", plain}}},
      {"a loose end 4.2 twips off a corner joins it there",
       {{"0,0 1000,0 1000,-1000", plain}, {"1003,3 2000,1000", plain}},
       {{"0,0 1000,0 1000,-1000", plain}, {"1000,0 2000,1000", plain}}},
      {"a loose end 6 twips off stays loose",
       {{"0,0 2000,0", plain}, {"1000,1000 1000,6", plain}},
       {{"0,0 2000,0", plain}, {"1000,1000 1000,6", plain}}},
      {"a loose edge shorter than 5 twips goes", {{"0,0 4,0", plain}}, {}},
      {"a loose curve with ends 4 twips apart goes", {{"0,0 c 100,100 4,0", plain}}, {}},
      {"a loose edge of 5 twips stays", {{"0,0 3,4", plain}}, {{"0,0 3,4", plain}}},
      {"collinear edges with one line become one, fills on their sides",
       {{"0,0 1000,0 2000,0", sided}},
       {{"0,0 2000,0", sided}}},
      {"a bend of a twip is straightened", {{"0,0 1000,1 2000,0", plain}},
       {{"0,0 2000,0", plain}}},
      {"a bend of ten twips is a corner", {{"0,0 1000,10 2000,0", plain}},
       {{"0,0 1000,10 2000,0", plain}}},
      {"different lines keep their joint",
       {{"0,0 1000,0", plain}, {"1000,0 2000,0", other}},
       {{"0,0 1000,0", plain}, {"1000,0 2000,0", other}}},
      {"a curve keeps its joint", {{"0,0 1000,0 c 1500,100 2000,0", plain}},
       {{"0,0 1000,0 c 1500,100 2000,0", plain}}},
      {"three edges at a vertex are a junction",
       {{"0,0 1000,0 2000,0", plain}, {"1000,0 1000,1000", plain}},
       {{"0,0 1000,0 2000,0", plain}, {"1000,0 1000,1000", plain}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetMap();
    Draw(map, c.before);

    // Mending runs alone here, not through NormalizePlanarMap, so no other step can remove an edge
    // or change a fill and hide its result.
    ASSERT_EQ(MendEdgeEnds(map, kFiveTwips, kFiveTwips, kFiveTwips, HugeMapRect()), 0);
    // Vertices without edges are freed by a separate step. The comparison below reads edges only
    // and would not notice them.
    FreeOrphanVertices(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
    EXPECT_EQ(UndirectedStates(map), StatesOf(c.after));
  }
}

TEST_F(MapNormalizeTest, MendingStaysInsideItsRect) {
  // Both edges are 4 twips long and loose, so either would go if mended. Only the first lies
  // within the 100 twips around the origin that the rect covers.
  Draw(map, {{"0,0 4,0", {.line = line}}, {"5000,0 5004,0", {.line = line}}});
  Rect left;
  Rect::FromCoords(TwipsToMapUnits(-100), TwipsToMapUnits(-100), TwipsToMapUnits(100),
                   TwipsToMapUnits(100), left);

  ASSERT_EQ(MendEdgeEnds(map, kFiveTwips, kFiveTwips, kFiveTwips, left), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(UndirectedStates(map), StatesOf({{"5000,0 5004,0", {.line = line}}}));
}

TEST_F(MapNormalizeTest, RemovesOnlyEdgesWithoutLineAndOneFillOnBothSides) {
  // The same fill index with the selected bit added. An edge with red on one side and this on the
  // other must stay, so the two fills have to be compared with the bit included, not by index
  // alone.
  const uint16_t redSelected = red | kStyleSelectedBit;
  Draw(map, {
                {"0,0 1000,0", {.fill0 = red, .fill1 = red}},                // goes
                {"0,100 1000,100", {}},                                      // goes
                {"0,200 1000,200", {.line = line, .fill0 = red, .fill1 = red}},
                {"0,300 1000,300", {.fill0 = red, .fill1 = green}},
                {"0,400 1000,400", {.fill0 = red, .fill1 = redSelected}},
                {"5000,0 6000,0", {.fill0 = red, .fill1 = red}},  // outside the rect
            });
  Rect rect;
  // The rect ends at x 1000, so the last stroke, starting at x 5000, survives although its styles
  // match those of the first, which goes.
  Rect::FromCoords(0, 0, TwipsToMapUnits(1000), TwipsToMapUnits(1000), rect);

  ASSERT_EQ(RemoveRedundantEdges(map, rect), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(UndirectedStates(map),
            StatesOf({{"0,200 1000,200", {.line = line, .fill0 = red, .fill1 = red}},
                      {"0,300 1000,300", {.fill0 = red, .fill1 = green}},
                      {"0,400 1000,400", {.fill0 = red, .fill1 = redSelected}},
                      {"5000,0 6000,0", {.fill0 = red, .fill1 = red}}}));
}

// A square with a stray fill on one side (green inside, blue outside)
// and an invisible divider: the inside becomes red throughout, the
// outside empty, the divider goes, and the sides it split join again.
TEST_F(MapNormalizeTest, AFaceEndsWithOneFillAndNoInvisibleEdges) {
  const uint16_t blue = SolidFill(map, kBlue);
  // The sides run clockwise on a y-down page, so fill1 faces the inside and fill0 the outside. The
  // divider cuts the top and bottom sides in half, giving each of the two faces three red edges
  // and one green.
  Draw(map, {
                {"0,0 1000,0 1000,1000", {.line = line, .fill1 = red}},
                {"1000,1000 0,1000", {.line = line, .fill0 = blue, .fill1 = green}},
                {"0,1000 0,0", {.line = line, .fill1 = red}},
                {"500,0 500,1000", {.fill0 = red, .fill1 = red}},
            });
  ASSERT_EQ(CountBoundedFaces(map), 2);

  ASSERT_EQ(NormalizePlanarMap(map), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  // The sides carry no fill0 here, so the blue outside the bottom side must be gone as well as the
  // green inside it.
  EXPECT_EQ(UndirectedStates(map), StatesOf({{"0,0 1000,0 1000,1000 0,1000 0,0",
                                               {.line = line, .fill1 = red}}}));
  EXPECT_EQ(CountBoundedFaces(map), 1);
  EXPECT_TRUE(EveryVertexHasAnEdge());
  // Just the corners: the vertices the divider made at 500,0 and 500,1000 go once the halves of
  // the top and bottom sides are joined.
  EXPECT_EQ(MapVertices(map).size(), 4u);
  EXPECT_TRUE(Rect::IsEmpty(map.changedGeometry));
}

// A hole's boundary takes the fill of the face around it, not its own.
TEST_F(MapNormalizeTest, AHoleTakesTheFillOfTheFaceAroundIt) {
  // The inner square also runs clockwise, so its fill0 faces the ring between the squares and its
  // fill1 its own inside. Both start green, while the outer square gives the ring red.
  Draw(map, {
                {"0,0 3000,0 3000,3000 0,3000 0,0", {.line = line, .fill1 = red}},
                {"1000,1000 2000,1000 2000,2000 1000,2000 1000,1000",
                 {.line = line, .fill0 = green, .fill1 = green}},
            });

  ASSERT_EQ(NormalizePlanarMap(map), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  // Only the inner square's fill0 turns red. Its fill1 bounds a separate face and stays green, and
  // its line keeps its edges from being removed.
  EXPECT_EQ(UndirectedStates(map),
            StatesOf({{"0,0 3000,0 3000,3000 0,3000 0,0", {.line = line, .fill1 = red}},
                      {"1000,1000 2000,1000 2000,2000 1000,2000 1000,1000",
                       {.line = line, .fill0 = red, .fill1 = green}}}));
}

}  // namespace
}  // namespace penmoor
