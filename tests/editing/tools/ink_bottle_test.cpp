// The Ink Bottle on a map: a click on a line restyles its run or, when
// it is selected, every selected line; a click on a fill restyles its
// outline with its holes or, when it is selected, every selected fill's.
#include "editing/tools/ink_bottle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// Blue and wide, unlike the black lines the map starts with.
constexpr LineStyle kPencilStyle{kLineSolid, 0, 0xFF0000FF, 60, 0, {}};

class InkBottleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    oldLine = SolidLine(map, 20, 0xFF000000);
    fill = SolidFill(map, 0xFF00FF00);
  }

  void Draw(const std::vector<std::string>& strokes, uint16_t fill0 = 0) {
    for (const std::string& stroke : strokes) {
      ASSERT_EQ(AddStroke(map, stroke, {oldLine, fill0, 0}), 0);
      CommitEdit(map);
    }
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  Edge* EdgeAt(int32_t x, int32_t y) {
    Edge* edge = FindNearestEdge(map, MapPoint(x, y), TwipsToMapUnits(4), nullptr, nullptr);
    EXPECT_NE(edge, nullptr) << "no edge at " << x << "," << y;
    return edge;
  }

  Loop* FaceAt(int32_t x, int32_t y) {
    Loop* loop = FindLoopAtPoint(map, MapPoint(x, y));
    EXPECT_TRUE(loop && IsOuter(*loop)) << "no face at " << x << "," << y;
    return loop;
  }

  void Click(InkBottleHit hit) {
    ASSERT_EQ(ApplyInkBottle(map, kPencilStyle, hit), 0);
    CommitEdit(map);
    EXPECT_EQ(CheckMapInvariants(map), "");
  }

  uint16_t NewLine() { return FindOrAddLineStyle(map, kPencilStyle); }

  // Edges now in the Pencil's style, selected or not.
  int CountRestyled(bool selected) {
    int n = 0;
    const uint16_t want = NewLine() | (selected ? kStyleSelectedBit : 0);
    for (const Edge* e : MapEdges(map)) n += e->line == want;
    return n;
  }

  PlanarMap map;
  uint16_t oldLine = 0;
  uint16_t fill = 0;
};

TEST_F(InkBottleTest, AClickOnASelectedLineRestylesEverySelectedLineAndKeepsThemSelected) {
  Draw({ClockwiseSquare(0, 0, 100, 100), ClockwiseSquare(300, 0, 400, 100)});
  ASSERT_EQ(SetEdgeLineSelected(map, *EdgeAt(50, 0), true), 0);
  ASSERT_EQ(SetEdgeLineSelected(map, *EdgeAt(400, 50), true), 0);
  CommitEdit(map);

  Click({EdgeAt(50, 0), nullptr});
  EXPECT_EQ(EdgeAt(50, 0)->line, NewLine() | kStyleSelectedBit);
  EXPECT_EQ(EdgeAt(400, 50)->line, NewLine() | kStyleSelectedBit);
  EXPECT_EQ(CountRestyled(false) + CountRestyled(true), 2) << "unselected lines stay";
}

TEST_F(InkBottleTest, AClickOnAnUnselectedLineRestylesOnlyItsRun) {
  // A bent line up to a branch point, two more lines from there, and a
  // square apart with one selected side.
  Draw({"0,0 100,0 200,50", "200,50 300,50", "200,50 200,150", ClockwiseSquare(400, 0, 500, 100)});
  ASSERT_EQ(SetEdgeLineSelected(map, *EdgeAt(450, 0), true), 0);
  CommitEdit(map);

  Click({EdgeAt(50, 0), nullptr});
  EXPECT_EQ(EdgeAt(50, 0)->line, NewLine());
  EXPECT_EQ(EdgeAt(150, 25)->line, NewLine()) << "a corner does not end the run";
  EXPECT_EQ(CountRestyled(false), 2) << "the branch point ends it";
  EXPECT_EQ(CountRestyled(true), 0) << "the selected line stays as it was";
  EXPECT_EQ(EdgeAt(450, 0)->line, oldLine | kStyleSelectedBit);
}

TEST_F(InkBottleTest, AClickOnAFillRestylesItsOutlineAndItsHolesOnly) {
  // Three nested squares: the outer ring's face has the middle square as
  // its hole; the inner square lies inside the hole and is not restyled.
  Draw({ClockwiseSquare(0, 0, 600, 600), ClockwiseSquare(100, 100, 500, 500),
        ClockwiseSquare(200, 200, 400, 400)});
  Click({nullptr, FaceAt(50, 50)});
  for (const Edge* e : MapEdges(map)) {
    const Point m = MidpointTwips(*e);
    const bool inner = m.x >= 200 && m.x <= 400 && m.y >= 200 && m.y <= 400;
    EXPECT_EQ(e->line, inner ? oldLine : NewLine()) << m;
  }
}

TEST_F(InkBottleTest, AClickOnASelectedFillRestylesEverySelectedFillsOutlineAsSelected) {
  Draw({ClockwiseSquare(0, 0, 100, 100), ClockwiseSquare(200, 0, 300, 100),
        ClockwiseSquare(400, 0, 500, 100)});
  for (int32_t x : {50, 250, 450}) SetLoopFill(*FaceAt(x, 50), fill);
  SetLoopFillSelected(*FaceAt(50, 50), true);
  SetLoopFillSelected(*FaceAt(250, 50), true);
  CommitEdit(map);
  ASSERT_EQ(BuildLoops(map), 0);

  Click({nullptr, FaceAt(50, 50)});
  EXPECT_EQ(CountRestyled(true), 8) << "both selected squares, their lines selected";
  EXPECT_EQ(CountRestyled(false), 0);
  EXPECT_EQ(EdgeAt(450, 0)->line, oldLine);
}

TEST_F(InkBottleTest, AClickOnNothingChangesNothing) {
  Draw({ClockwiseSquare(0, 0, 100, 100)});
  const std::vector<EdgeState> before = EdgeStates(map);
  Click({});
  EXPECT_EQ(EdgeStates(map), before);
}

TEST_F(InkBottleTest, AnOutlineRestyleIsUndoneAsOneEdit) {
  Draw({ClockwiseSquare(0, 0, 600, 600), ClockwiseSquare(100, 100, 500, 500)});
  const std::vector<EdgeState> before = EdgeStates(map);
  UndoRecorder undo(map);
  Click({nullptr, FaceAt(50, 50)});
  ASSERT_NE(EdgeStates(map), before);
  ASSERT_EQ(undo.ReplayLastLog(), 0);
  EXPECT_EQ(CheckMapInvariants(map), "");
  EXPECT_EQ(EdgeStates(map), before);
}

}  // namespace
}  // namespace penmoor
