// Whole-map scenarios: strokes drawn as the editor draws them, read back as
// edges, vertices, faces and outlines, with the invariants checked after
// every operation; and an edit undone and redone from its change logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

class MapScenarioTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitPlanarMap(map, nullptr), 0); }

  // Draws each stroke as its own committed edit.
  void Draw(const std::vector<std::string>& strokes, StrokeStyle style = {}) {
    for (const std::string& stroke : strokes) {
      SCOPED_TRACE("stroke " + stroke);
      ASSERT_EQ(AddStroke(map, stroke, style), 0);
      ASSERT_EQ(CheckMapInvariants(map), "");
      CommitEdit(map);
      ASSERT_EQ(CheckMapInvariants(map), "");
    }
  }

  void Build() {
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  PlanarMap map;
};

struct CrossingCase {
  const char* name;
  const char* first;
  const char* second;
  double crossingX;  // twips, worked out by hand
  double crossingY;
};

TEST_F(MapScenarioTest, TwoCrossingStrokesMeetAtOneVertexOfDegreeFour) {
  const CrossingCase cases[] = {
      {"two lines, crossing off the twip grid", "0,0 101,100", "0,100 100,0", 50.249, 49.751},
      {"line across a curve", "0,60 c 50,-40 100,60", "47,0 53,100", 47.607, 10.115},
      {"two curves", "0,0 c 100,0 100,100", "0,100 c 0,0 100,0", 50.0, 8.579},
  };
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreePlanarMapContents(map);
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    Draw({c.first, c.second});
    Build();

    EXPECT_EQ(MapEdges(map).size(), 4u);
    std::vector<Vertex*> crossings;
    for (Vertex* v : MapVertices(map)) {
      if (RingSize(*v) == 4) {
        crossings.push_back(v);
      } else {
        EXPECT_EQ(RingSize(*v), 1) << "at " << v->point;
      }
    }
    ASSERT_EQ(crossings.size(), 1u);
    const Vertex& x = *crossings[0];
    EXPECT_EQ(x.point.x % kHalfTwip, 0) << x.point;
    EXPECT_EQ(x.point.y % kHalfTwip, 0) << x.point;
    // Rounding to half a twip and the intersection tolerance stay within a twip.
    EXPECT_NEAR(x.point.x, c.crossingX * kMapUnitsPerTwip, kMapUnitsPerTwip);
    EXPECT_NEAR(x.point.y, c.crossingY * kMapUnitsPerTwip, kMapUnitsPerTwip);

    EXPECT_TRUE(x.flags & kVertexSorted);
    EXPECT_EQ((x.flags & kVertexDegreeMask) >> kVertexDegreeShift, 4);
    std::vector<int32_t> angles;
    for (const HalfEdge* h = x.firstHalf; h != nullptr; h = h->next) {
      EXPECT_EQ(h->vertex, &x);
      angles.push_back(GetHalfEdgeAngle(*h));
    }
    EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end())) << testing::PrintToString(angles);
  }
}

struct FacesCase {
  const char* name;
  std::vector<std::string> strokes;
  std::vector<double> areas;  // of the bounded faces, square twips, ascending
};

TEST_F(MapScenarioTest, BoundedFacesAndTheirAreas) {
  const double lensHalf = 2.0 / 3.0 * (100.0 * 50.0 / 2);  // parabolic segment
  const std::string square = "0,0 100,0 100,100 0,100 0,0";
  const std::vector<FacesCase> cases = {
      {"square", {square}, {10000}},
      {"square and its diagonal", {square, "0,0 100,100"}, {5000, 5000}},
      {"square and both diagonals", {square, "0,0 100,100", "100,0 0,100"},
       {2500, 2500, 2500, 2500}},
      {"two overlapping squares", {square, "50,50 150,50 150,150 50,150 50,50"},
       {2500, 7500, 7500}},
      {"square with a loose line inside", {square, "20,20 40,45"}, {10000}},
      {"square with a square inside", {square, "30,30 60,30 60,60 30,60 30,30"}, {900, 9100}},
      {"lens of two curves", {"0,0 c 50,-50 100,0", "0,0 c 50,50 100,0"}, {2 * lensHalf}},
      {"open zigzag", {"0,0 50,80 100,0 150,80"}, {}},
  };
  for (const FacesCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreePlanarMapContents(map);
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    Draw(c.strokes);
    Build();

    EXPECT_EQ(CountBoundedFaces(map), static_cast<int>(c.areas.size()));
    const std::vector<double> areas = FaceAreas(map);
    ASSERT_EQ(areas.size(), c.areas.size()) << testing::PrintToString(areas);
    for (size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(areas[i], c.areas[i], 0.01);
  }
}

// A filled square ring around an unfilled square hole:
//
//   +-------------+      the ring's face: outer loop, fill X, one hole;
//   |  X          |      its bridged outline runs round the square, in
//   |    +---+    |      along a slit, round the hole and back out.
//   |    | 0 |    |
//   |    +---+    |
//   +-------------+
TEST_F(MapScenarioTest, FilledRingHasOneHoleAndOneBridgedOutline) {
  const uint16_t x = SolidFill(map, 0xFF0000FF);
  ASSERT_NE(x, 0);
  // Both squares run clockwise on screen: the outer one has its inside on
  // its right (fill1), the hole has the ring on its left (fill0).
  Draw({"0,0 100,0 100,100 0,100 0,0"}, {.fill1 = x});
  Draw({"30,30 60,30 60,60 30,60 30,30"}, {.fill0 = x});
  Build();

  Loop* ring = nullptr;
  Loop* hole = nullptr;
  for (Loop* loop : MapLoops(map)) {
    if (!IsOuter(*loop)) continue;
    (loop->fill == x ? ring : hole) = loop;
  }
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(CountBoundedFaces(map), 2);
  EXPECT_EQ(hole->fill, 0);
  EXPECT_NEAR(FaceArea(*hole), 900, 0.01);

  int holes = 0;
  for (const Loop* child = ring->firstChild; child != nullptr; child = child->next) {
    holes += !IsOuter(*child);
  }
  EXPECT_EQ(holes, 1);
  EXPECT_NEAR(FaceArea(*ring), 9100, 0.01);

  Path outline;
  ASSERT_EQ(AppendLoopToPathBridged(*ring, outline), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  SCOPED_TRACE("outline " + Describe(outline));
  ASSERT_GT(outline.count, 0);
  const PathEntry& first = outline.entries[0];
  const PathEntry& last = outline.entries[outline.count - 1];
  EXPECT_EQ(Point({first.x, first.y}), Point({last.x, last.y})) << "the outline is closed";
  // The slit adds nothing: the outline encloses the ring's area.
  EXPECT_NEAR(PathSignedArea(outline), 9100, 0.01);

  auto onHole = [](const PathEntry& e) { return e.x >= 30 && e.x <= 60 && e.y >= 30 && e.y <= 60; };
  int holeCorners = 0;
  int entries = 0;
  for (int i = 0; i < outline.count; ++i) {
    holeCorners += onHole(outline.entries[i]);
    entries += i > 0 && onHole(outline.entries[i]) && !onHole(outline.entries[i - 1]);
  }
  EXPECT_EQ(entries, 1) << "the outline enters the hole once";
  EXPECT_GE(holeCorners, 5) << "round all four corners of the hole, back to the first";
}

// The shape's undo cycle: the edit's log undoes it, the log recorded while
// undoing redoes it, and so on; each time the edges come back exactly.
TEST_F(MapScenarioTest, UndoAndRedoFromTheChangeLogsRestoreTheEdges) {
  UndoRecorder recorder(map);
  const uint16_t red = SolidFill(map, 0xFF0000FF);
  const uint16_t blue = SolidFill(map, 0xFFFF0000);
  const uint16_t thick = SolidLine(map, 40, 0xFF000000);
  Draw({"0,0 100,0 100,100 0,100 0,0"}, {.fill1 = red});
  const std::vector<EdgeState> before = EdgeStates(map);

  // One edit that splits two sides of the square and retraces a third,
  // so edges are unlinked, changed and created.
  ASSERT_EQ(AddStroke(map, "-20,50 120,40", {.line = thick, .fill0 = blue}), 0);
  ASSERT_EQ(AddStroke(map, "0,0 100,0", {.line = thick}), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  CommitEdit(map);
  const std::vector<EdgeState> after = EdgeStates(map);
  ASSERT_NE(after, before);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(recorder.ReplayLastLog(), 0);
    EXPECT_EQ(recorder.LastLog().direction, 1) << "recorded while undoing";
    ASSERT_EQ(CheckMapInvariants(map), "");
    EXPECT_EQ(EdgeStates(map), before) << "after undo";
    Build();

    ASSERT_EQ(recorder.ReplayLastLog(), 0);
    EXPECT_EQ(recorder.LastLog().direction, 0) << "recorded while redoing";
    ASSERT_EQ(CheckMapInvariants(map), "");
    EXPECT_EQ(EdgeStates(map), after) << "after redo";
    Build();
  }
}

// A dense drawing can hold more edges than 16 bits count.
TEST_F(MapScenarioTest, MapOfMoreThan65535EdgesCountsThemAll) {
  constexpr int kCells = 186;  // 69,564 edges
  ASSERT_EQ(LinkGridEdges(map, kCells, 50, {1000, 1000}, 0, 0), 0);
  CommitEdit(map);
  EXPECT_EQ(MapEdges(map).size(), 2u * kCells * (kCells + 1));
  EXPECT_EQ(CheckMapInvariants(map), "");
}

}  // namespace
}  // namespace penmoor
