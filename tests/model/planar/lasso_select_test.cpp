// Lasso selection: what lies inside the lasso is selected and nothing
// else; the lasso's outline stays only where it cuts a fill in two.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/path.h"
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

bool Selected(uint16_t index) { return index & kStyleSelectedBit; }

class LassoSelectTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    line = SolidLine(map, 20, 0xFF000000);
    fill = SolidFill(map, 0xFF0000FF);
  }

  void Draw(const std::string& stroke, StrokeStyle style) {
    SCOPED_TRACE("stroke " + stroke);
    ASSERT_EQ(AddStroke(map, stroke, style), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  void Lasso(const std::string& twipsPath) {
    Path path;
    ParsePath(twipsPath, path);
    const int32_t regionsBefore = GetMapPoolUsage().regions;
    ASSERT_EQ(LassoSelect(map, path), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
    EXPECT_EQ(map.firstRegion, nullptr);
    EXPECT_EQ(GetMapPoolUsage().regions, regionsBefore) << "regions handed back";
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  PlanarMap map;
  uint16_t line = 0;
  uint16_t fill = 0;
};

// A filled band with an unlined stroke in it and a loose stroke below
// each half; the lasso (dotted) takes the left half:
//
//          -200     0          1000        2000
//    -200   . . . . . . . . . . .
//           .       +----------:-----------+
//           .       |   \  sel :   fill    |
//           .       |    \     :           |
//    1000   .       +----------:-----------+
//           .          \       .        \   (loose strokes)
//    1700   . . . . . . . . . . .
//
// Lines are selected where their midpoints lie inside, the left half of
// the fill is selected, and of the lasso only the cut at x = 1000 stays.
// The same holds when the lasso is left open: its closing chord counts.
TEST_F(LassoSelectTest, ALassoOverHalfADrawingSelectsExactlyWhatItEncloses) {
  const char* lassos[] = {
      "-200,-200 1000,-200 1000,1700 -200,1700 -200,-200",
      "-200,-200 1000,-200 1000,1700 -200,1700",
  };
  for (const char* lasso : lassos) {
    SCOPED_TRACE(std::string("lasso ") + lasso);
    FreePlanarMapContents(map);
    SetUp();
    Draw(ClockwiseSquare(0, 0, 2000, 1000), {.line = line, .fill1 = fill});
    Draw("300,300 700,700", {.fill0 = fill, .fill1 = fill});  // no line: only fills change
    Draw("200,1300 800,1500", {.line = line});
    Draw("1200,1300 1800,1500", {.line = line});
    UndoRecorder undo(map);
    const std::vector<EdgeState> before = EdgeStates(map);

    Lasso(lasso);

    EXPECT_TRUE(MapHasSelection(map));
    EXPECT_EQ(MapEdges(map).size(), 10u) << "six sides of the band, three strokes, one cut";
    for (const Edge* e : MapEdges(map)) {
      const Point m = MidpointTwips(*e);
      SCOPED_TRACE(testing::Message() << "edge " << e->curve);
      const bool inside = m.x > -200 && m.x < 1000;
      if (m.x != 1000) {
        EXPECT_EQ(IsEdgeLineSelected(*e), inside && e->line);
        if (e->half[0].fill) {
          EXPECT_EQ(Selected(e->half[0].fill), inside);
        }
        if (e->half[1].fill) {
          EXPECT_EQ(Selected(e->half[1].fill), inside);
        }
        continue;
      }
      // The one lasso edge left divides the fill: selected on its left.
      EXPECT_EQ(e->line, 0);
      EXPECT_EQ(m.y, 500);
      const bool downward = e->curve.start.y < e->curve.end.y;
      const HalfEdge& west = e->half[downward ? 1 : 0];  // left of a downward edge is east
      const HalfEdge& east = e->half[downward ? 0 : 1];
      EXPECT_EQ(west.fill, fill | kStyleSelectedBit);
      EXPECT_EQ(east.fill, fill);
    }
    int faces = 0;
    for (const Loop* loop : MapLoops(map)) {
      if (!IsOuter(*loop)) continue;
      ++faces;
      const bool left = loop->bounds.xmax <= TwipsToMapUnits(1000);
      EXPECT_EQ(loop->fill, left ? (fill | kStyleSelectedBit) : fill) << loop->bounds;
    }
    EXPECT_EQ(faces, 2);

    // Selecting is an edit like any other.
    CommitEdit(map);
    ASSERT_EQ(undo.ReplayLastLog(), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
    EXPECT_EQ(EdgeStates(map), before);
  }
}

// A lasso wholly inside a fill cuts out a selected piece of it, its
// outline kept all round; over empty paper, or enclosing no area (a
// click, a drag along a line), it leaves the map as it was.
TEST_F(LassoSelectTest, ALassoInsideAFillCutsOutASelectedPiece) {
  Draw(ClockwiseSquare(0, 0, 2000, 1000), {.line = line, .fill1 = fill});
  const std::vector<EdgeState> before = EdgeStates(map);

  Path ellipse;
  ASSERT_EQ(MakeEllipsePath(ellipse, Rect{1300, 1700, 300, 700}), 0);
  Lasso(Describe(ellipse));
  const std::vector<Edge*> edges = MapEdges(map);
  EXPECT_EQ(edges.size(), 4u + CurvesOf(ellipse).size());
  for (const Edge* e : edges) {
    if (e->line) {
      EXPECT_FALSE(EdgeHasSelection(*e)) << "the band's outline lies outside the lasso";
      continue;
    }
    EXPECT_EQ(e->half[0].fill & kStyleIndexMask, fill);
    EXPECT_EQ(e->half[1].fill & kStyleIndexMask, fill);
    EXPECT_NE(Selected(e->half[0].fill), Selected(e->half[1].fill)) << "selected inside only";
  }
  std::vector<double> selectedAreas, otherAreas;
  for (const Loop* loop : MapLoops(map)) {
    if (IsOuter(*loop)) (IsLoopFillSelected(*loop) ? selectedAreas : otherAreas).push_back(FaceArea(*loop));
  }
  ASSERT_EQ(selectedAreas.size(), 1u);
  ASSERT_EQ(otherAreas.size(), 1u);
  EXPECT_NEAR(selectedAreas[0], 3.14159 * 200 * 200, 0.01 * 3.14159 * 200 * 200);
  EXPECT_NEAR(otherAreas[0] + selectedAreas[0], 2000.0 * 1000, 1.0);

  for (const std::string& lasso :
       {ClockwiseSquare(3000, 0, 4000, 1000), std::string("500,500"), std::string("500,500 800,500")}) {
    SCOPED_TRACE("lasso " + lasso);
    FreePlanarMapContents(map);
    SetUp();
    Draw(ClockwiseSquare(0, 0, 2000, 1000), {.line = line, .fill1 = fill});
    Lasso(lasso);
    EXPECT_EQ(EdgeStates(map), before);
    EXPECT_FALSE(MapHasSelection(map));
  }
}

}  // namespace
}  // namespace penmoor
