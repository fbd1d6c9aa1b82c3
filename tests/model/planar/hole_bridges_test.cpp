// Hole bridges and bridged outlines: each hole of a filled face joined to
// the boundary (or to a hole already joined) at the nearest vertices, the
// face emitted as one closed outline with a slit per hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// A directed straight piece in twips.
using Segment = std::tuple<int32_t, int32_t, int32_t, int32_t>;

Segment SegmentOf(const Curve& c) { return {c.start.x, c.start.y, c.end.x, c.end.y}; }

class HoleBridgesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    x = SolidFill(map, 0xFF0000FF);
  }

  void Reset() {
    FreePlanarMapContents(map);
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    x = SolidFill(map, 0xFF0000FF);
  }

  void Draw(const std::string& stroke, StrokeStyle style = {}) {
    SCOPED_TRACE("stroke " + stroke);
    ASSERT_EQ(AddStroke(map, stroke, style), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  // The filled face drawn first: the outer loop whose fill is x.
  Loop* FilledFace() {
    EXPECT_EQ(BuildLoops(map), 0);
    for (Loop* loop : MapLoops(map)) {
      if (IsOuter(*loop) && loop->fill == x) return loop;
    }
    ADD_FAILURE() << "no face filled x";
    return nullptr;
  }

  // Pieces of the outline that are no edge of the map: the slits, each
  // once in each direction.
  std::multiset<Segment> Slits(const Path& outline) {
    std::set<Segment> edges;
    for (const Edge* e : MapEdges(map)) {
      Curve c;
      Curve::Shift(e->curve, -kMapFracBits, c);
      edges.insert(SegmentOf(c));
      Curve reversed;
      Curve::Reverse(c, reversed);
      edges.insert(SegmentOf(reversed));
    }
    std::multiset<Segment> slits;
    for (const Curve& c : CurvesOf(outline)) {
      if (!edges.count(SegmentOf(c))) slits.insert(SegmentOf(c));
    }
    return slits;
  }

  static std::multiset<Segment> SlitBothWays(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return {{x0, y0, x1, y1}, {x1, y1, x0, y0}};
  }

  int CountBridgeLinks() {
    int links = 0;
    for (const Edge* e : MapEdges(map)) {
      for (const HalfEdge& h : e->half) {
        if (!h.bridge) continue;
        ++links;
        EXPECT_EQ(h.bridge->bridge, &h) << "bridge partners point at each other";
      }
    }
    return links;
  }

  static bool IsClosed(const Path& path) {
    if (path.count == 0) return false;
    const PathEntry& first = path.entries[0];
    const PathEntry& last = path.entries[path.count - 1];
    return first.x == last.x && first.y == last.y;
  }

  PlanarMap map;
  uint16_t x = 0;
};

TEST_F(HoleBridgesTest, RingOutlineEntersTheHoleOnceAtTheNearestCorners) {
  Draw(ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = x});
  Draw(ClockwiseSquare(600, 600, 900, 900), {.fill0 = x});
  Loop* face = FilledFace();
  ASSERT_NE(face, nullptr);

  Path outline;
  ASSERT_EQ(AppendLoopToPathBridged(*face, outline), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  SCOPED_TRACE("outline " + Describe(outline));
  EXPECT_TRUE(face->flags & kLoopBridged);
  EXPECT_TRUE(IsClosed(outline));
  EXPECT_EQ(CurvesOf(outline).size(), 4u + 4u + 2u);
  EXPECT_EQ(Slits(outline), SlitBothWays(900, 900, 1000, 1000));
  EXPECT_NEAR(PathSignedArea(outline), 1000.0 * 1000 - 300.0 * 300, 0.01);
  EXPECT_EQ(CountBridgeLinks(), 2);

  Path again;
  ASSERT_EQ(AppendLoopToPathBridged(*face, again), 0);
  EXPECT_EQ(Describe(again), Describe(outline)) << "bridges are built once";
}

// Hole B lies nearer to hole A than to the boundary: A is tied first, and
// B to A.
//
//   +------------------------+
//   |                        |
//   |           +---+        |
//   |      +--+ | A |        |
//   |      | B|-+---+\       |
//   |      +--+       \      |
//   +------------------------+
TEST_F(HoleBridgesTest, HoleNearerAnotherHoleIsTiedToIt) {
  Draw(ClockwiseSquare(0, 0, 2000, 2000), {.fill1 = x});
  Draw(ClockwiseSquare(1500, 1500, 1800, 1800), {.fill0 = x});  // A
  Draw(ClockwiseSquare(1000, 1560, 1300, 1800), {.fill0 = x});  // B
  Loop* face = FilledFace();
  ASSERT_NE(face, nullptr);

  Path outline;
  ASSERT_EQ(AppendLoopToPathBridged(*face, outline), 0);
  SCOPED_TRACE("outline " + Describe(outline));
  EXPECT_TRUE(IsClosed(outline));
  std::multiset<Segment> expected = SlitBothWays(1800, 1800, 2000, 2000);
  expected.merge(SlitBothWays(1300, 1800, 1500, 1800));
  EXPECT_EQ(Slits(outline), expected);
  EXPECT_NEAR(PathSignedArea(outline), 2000.0 * 2000 - 300.0 * 300 - 300.0 * 240, 0.01);
}

TEST_F(HoleBridgesTest, OnlyFilledFacesAreBridgedAndLinesInsideAreLeftOut) {
  struct Case {
    const char* name;
    bool filled;
  };
  for (const Case c : {Case{"filled", true}, Case{"unfilled", false}}) {
    SCOPED_TRACE(c.name);
    Reset();
    const uint16_t fill = c.filled ? x : 0;
    Draw(ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = fill});
    Draw(ClockwiseSquare(600, 600, 900, 900), {.fill0 = fill});
    Draw("100,100 300,200", {.fill0 = fill, .fill1 = fill});  // a loose line
    ASSERT_EQ(BuildLoops(map), 0);
    Loop* face = nullptr;
    for (Loop* loop : MapLoops(map)) {
      if (IsOuter(*loop) && loop->bounds.xmin == 0) face = loop;
    }
    ASSERT_NE(face, nullptr);

    Path outline;
    ASSERT_EQ(AppendLoopToPathBridged(*face, outline), 0);
    SCOPED_TRACE("outline " + Describe(outline));
    EXPECT_EQ(bool(face->flags & kLoopBridged), c.filled);
    EXPECT_EQ(CurvesOf(outline).size(), c.filled ? 10u : 4u) << "never the line";
    EXPECT_EQ(CountBridgeLinks(), c.filled ? 2 : 0);
  }
}

// Bridges last until a ring or the face's child list changes. Clearing
// walks the bridged outline, so it must cross every bridge to reach the
// holes beyond it.
TEST_F(HoleBridgesTest, ChangesToTheFaceClearItsBridges) {
  Draw(ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = x});
  const std::string holes[] = {ClockwiseSquare(600, 600, 900, 900), ClockwiseSquare(100, 100, 300, 300),
                               ClockwiseSquare(100, 600, 300, 900)};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(testing::Message() << n << " holes");
    Draw(holes[n - 1], {.fill0 = x});
    Loop* face = FilledFace();
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->flags & kLoopBridged) << "the new hole cleared the bridges";
    EXPECT_EQ(CountBridgeLinks(), 0);
    Path outline;
    ASSERT_EQ(AppendLoopToPathBridged(*face, outline), 0);
    EXPECT_EQ(Slits(outline).size(), 2u * n);
    EXPECT_EQ(CountBridgeLinks(), 2 * n);
  }

  // A hole's loop discarded by a fill change.
  Loop* face = FilledFace();
  Loop* holeOutside = nullptr;
  for (Loop* child = face->firstChild; child; child = child->next) {
    if (child->bounds.xmin == TwipsToMapUnits(600)) holeOutside = child;
  }
  ASSERT_NE(holeOutside, nullptr);
  SetHalfEdgeFill(*holeOutside->firstHalf, 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  EXPECT_FALSE(face->flags & kLoopBridged);
  EXPECT_EQ(CountBridgeLinks(), 0);
}

// Seeded layouts of square holes in a grid of cells: whatever the ties,
// every hole is entered once, partners pair up, and the outline closes
// around the face's area.
TEST_F(HoleBridgesTest, RandomHolesAreEachTiedOnce) {
  constexpr int kCells = 6;
  constexpr int kCell = 500;
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    Reset();
    std::mt19937 gen(seed);
    Draw(ClockwiseSquare(0, 0, kCells * kCell, kCells * kCell), {.fill1 = x});
    std::string layout;
    double area = double(kCells * kCell) * (kCells * kCell);
    int holes = 0;
    int holeEdges = 0;
    for (int cell = 0; cell < kCells * kCells; ++cell) {
      if (gen() % 3) continue;
      const int32_t x0 = cell % kCells * kCell + 20 + int32_t(gen() % 200);
      const int32_t y0 = cell / kCells * kCell + 20 + int32_t(gen() % 200);
      const int32_t size = 50 + int32_t(gen() % 200);
      layout += "\n  " + ClockwiseSquare(x0, y0, x0 + size, y0 + size);
      Draw(ClockwiseSquare(x0, y0, x0 + size, y0 + size), {.fill0 = x});
      area -= double(size) * size;
      ++holes;
      holeEdges += 4;
    }
    SCOPED_TRACE("seed " + std::to_string(seed) + ", holes:" + layout);
    Loop* face = FilledFace();
    ASSERT_NE(face, nullptr);
    Path outline;
    ASSERT_EQ(AppendLoopToPathBridged(*face, outline), 0);
    EXPECT_TRUE(IsClosed(outline));
    EXPECT_EQ(CountBridgeLinks(), 2 * holes);
    EXPECT_EQ(CurvesOf(outline).size(), size_t(4 + holeEdges + 2 * holes));
    EXPECT_EQ(Slits(outline).size(), size_t(2 * holes));
    EXPECT_NEAR(PathSignedArea(outline), area, 0.01);
  }
}

}  // namespace
}  // namespace penmoor
