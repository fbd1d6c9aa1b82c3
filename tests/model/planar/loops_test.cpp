// Loops: the face walk, orientation, the loop tree and its walk, point
// containment (walked and through the index), fills, outlines and copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

std::vector<HalfEdge*> LoopHalves(const Loop& loop) {
  std::vector<HalfEdge*> halves;
  HalfEdge* h = loop.firstHalf;
  do {
    halves.push_back(h);
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
  return halves;
}

// Signed area in square map units, so rounding to twips cannot flip the
// sign of a thin face.
double MapUnitSignedArea(const Loop& loop) {
  Path path;
  for (const HalfEdge* h : LoopHalves(loop)) {
    Curve c;
    GetHalfEdgeCurve(*h, c);
    Path::AppendCurve(path, c);
  }
  return PathSignedArea(path);
}

std::vector<Loop*> Siblings(Loop* first) {
  std::vector<Loop*> loops;
  for (Loop* l = first; l; l = l->next) loops.push_back(l);
  return loops;
}

class LoopsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    x = SolidFill(map, 0xFF0000FF);
    y = SolidFill(map, 0xFF00FF00);
  }

  void Reset() {
    FreePlanarMapContents(map);
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    x = SolidFill(map, 0xFF0000FF);
    y = SolidFill(map, 0xFF00FF00);
  }

  void Draw(const std::string& stroke, StrokeStyle style = {}) {
    SCOPED_TRACE("stroke " + stroke);
    ASSERT_EQ(AddStroke(map, stroke, style), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  void Build() {
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  std::vector<Loop*> TopLoops() { return Siblings(map.loopRoot.firstChild); }

  PlanarMap map;
  uint16_t x = 0;
  uint16_t y = 0;
};

// ---- Building and orientation -------------------------------------------

struct ClosedShapeCase {
  const char* name;
  const char* path;
  bool insideOnLeft;  // counterclockwise drawing: the inside is fill0
  int halves;
};

TEST_F(LoopsTest, ClosedShapeGivesNonOuterTopLoopWithItsOuterPartnerAsChild) {
  const ClosedShapeCase cases[] = {
      {"square drawn clockwise", "0,0 1000,0 1000,1000 0,1000 0,0", false, 4},
      {"square drawn counterclockwise", "0,0 0,1000 1000,1000 1000,0 0,0", true, 4},
      // The lowest point lies inside the curve, not at a vertex.
      {"lens, lowest inside the curve", "0,0 c 500,800 1000,0 0,0", true, 2},
      {"lens drawn the other way", "1000,0 c 500,800 0,0 1000,0", false, 2},
      {"triangle with a vertex at the bottom", "0,0 1000,0 500,900 0,0", false, 3},
      {"triangle with a flat top, drawn up", "500,900 1000,0 0,0 500,900", true, 3},
  };
  for (const ClosedShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Draw(c.path, c.insideOnLeft ? StrokeStyle{.fill0 = x} : StrokeStyle{.fill1 = x});
    Build();

    const std::vector<Loop*> top = TopLoops();
    ASSERT_EQ(top.size(), 1u);
    const Loop& outside = *top[0];
    EXPECT_FALSE(outside.flags & (kLoopOuter | kLoopZeroArea));
    EXPECT_EQ(outside.fill, 0);
    EXPECT_EQ(outside.edgeCount, c.halves);
    EXPECT_LT(LoopSignedArea(outside), 0) << "the outside runs clockwise";

    ASSERT_NE(outside.firstChild, nullptr);
    const Loop& inside = *outside.firstChild;
    EXPECT_EQ(inside.parent, &outside);
    EXPECT_EQ(inside.next, nullptr);
    EXPECT_EQ(inside.firstChild, nullptr);
    EXPECT_TRUE(inside.flags & kLoopOuter);
    EXPECT_EQ(inside.fill, x);
    EXPECT_EQ(inside.edgeCount, c.halves);
    EXPECT_GT(LoopSignedArea(inside), 0) << "the outer loop runs counterclockwise";
    EXPECT_EQ(inside.bounds, outside.bounds);
  }
}

// The signed area of a loop's outline tells its orientation independently
// of the lowest-point rule, on whatever seeded strokes make of the plane.
TEST_F(LoopsTest, OrientationAgreesWithTheSignedAreaOnRandomStrokes) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Reset();
    StrokeGenerator strokes(seed, 2000, 10);
    std::string drawn;
    for (int i = 0; i < 5; ++i) {
      const std::string stroke = strokes.NextStroke(4);
      drawn += "\n  " + stroke;
      Draw(stroke);
    }
    Build();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", strokes:" + drawn);
    for (const Loop* loop : MapLoops(map)) {
      const double area = MapUnitSignedArea(*loop);
      if (loop->flags & kLoopZeroArea) {
        EXPECT_NEAR(area, 0, 1.0);
        EXPECT_FALSE(loop->flags & kLoopOuter);
      } else {
        EXPECT_EQ(IsOuter(*loop), area > 0)
            << "loop with bounds " << loop->bounds << " and area " << area;
      }
    }
  }
}

// The lowest vertex first met decides; on a flat bottom that is either
// corner, so rebuilding each loop from each of its half-edges must give the
// same orientation.
TEST_F(LoopsTest, OrientationDoesNotDependOnWhereTheWalkStarts) {
  Draw(ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = x});
  Draw("0,1000 1000,0");
  Draw("200,1000 500,1400 800,1000");  // a point below the flat bottom
  Build();
  for (Loop* loop : MapLoops(map)) {
    const int16_t flags = loop->flags;
    SCOPED_TRACE(testing::Message() << "loop with bounds " << loop->bounds);
    for (HalfEdge* start : LoopHalves(*loop)) {
      DiscardLoop(*loop);
      ASSERT_EQ(BuildLoopFromHalfEdge(map, *start, loop), 0);
      EXPECT_EQ(loop->flags, flags) << "from " << start->vertex->point;
      ASSERT_EQ(CheckMapInvariants(map), "");
    }
  }
}

TEST_F(LoopsTest, SquareWithItsDiagonalGivesTwoBoundedFaces) {
  Draw(ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = x});
  Draw("0,0 1000,1000");
  Build();

  const std::vector<Loop*> top = TopLoops();
  ASSERT_EQ(top.size(), 1u);
  const std::vector<Loop*> faces = Siblings(top[0]->firstChild);
  ASSERT_EQ(faces.size(), 2u);
  for (const Loop* face : faces) {
    EXPECT_TRUE(IsOuter(*face));
    EXPECT_EQ(face->edgeCount, 3);
    EXPECT_NEAR(LoopSignedArea(*face), 500000, 0.01);
  }
  EXPECT_EQ(faces[0]->parent, top[0]);
  EXPECT_EQ(faces[1]->parent, nullptr) << "only a first child records its parent";
  EXPECT_EQ(faces[1]->prev, faces[0]);
}

TEST_F(LoopsTest, DanglingStrokeIsOneZeroAreaLoopContainingNoPoint) {
  Draw("0,0 c 500,400 1000,0 1500,600");
  Build();

  const std::vector<Loop*> loops = MapLoops(map);
  ASSERT_EQ(loops.size(), 1u);
  const Loop& line = *loops[0];
  EXPECT_TRUE(line.flags & kLoopZeroArea);
  EXPECT_FALSE(line.flags & kLoopOuter);
  EXPECT_EQ(line.edgeCount, 2 * MapEdges(map).size());
  for (const Point p : {MapPoint(0, 0), MapPoint(500, 200), MapPoint(1000, 10), MapPoint(1500, 600),
                        MapPoint(700, 300)}) {
    EXPECT_FALSE(IsPointInLoop(line, p)) << p;
  }
  EXPECT_EQ(FindLoopAtPoint(map, MapPoint(500, 200)), nullptr);
}

// Walk order of one loop's half-edges, fills set on them, and the fill
// the loop gets when built again from the first: the most frequent value,
// all 16 bits compared, the first met on a tie.
TEST_F(LoopsTest, LoopFillIsTheMostFrequentFullValue) {
  const uint16_t xSelected = x | kStyleSelectedBit;
  struct Case {
    const char* name;
    std::vector<uint16_t> fills;  // in walk order from the first half-edge
    uint16_t expected;
  };
  const std::vector<Case> cases = {
      {"three to one", {y, x, x, x}, x},
      {"tie: the first met", {y, x, x, y}, y},
      {"tie the other way", {x, y, y, x}, x},
      {"selected counts apart", {x, xSelected, y, y}, y},
      {"selected wins alone", {x, xSelected, xSelected, 0}, xSelected},
  };
  Draw(ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = x});
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loop* inside = TopLoops()[0]->firstChild;
    const std::vector<HalfEdge*> halves = LoopHalves(*inside);
    ASSERT_EQ(halves.size(), c.fills.size());
    for (size_t i = 0; i < halves.size(); ++i) halves[i]->fill = c.fills[i];
    DiscardLoop(*inside);
    Loop* rebuilt = nullptr;
    ASSERT_EQ(BuildLoopFromHalfEdge(map, *halves[0], rebuilt), 0);
    EXPECT_EQ(rebuilt->fill, c.expected);
    ASSERT_EQ(CheckMapInvariants(map), "");
    ASSERT_EQ(TopLoops()[0]->firstChild, rebuilt);
  }
}

// ---- The loop tree ------------------------------------------------------

// A ring: the big square filled, the small one a hole left unfilled.
//
//   outside (top) ─ ring face (outer, fill X) ─ hole's outside ─ hole face
class RingTest : public LoopsTest {
 protected:
  void DrawRing(bool holeFirst) {
    if (holeFirst) Draw(ClockwiseSquare(400, 400, 700, 700), {.fill0 = x});
    if (holeFirst) Build();  // the later loops then find these in the tree
    Draw(ClockwiseSquare(0, 0, 1000, 1000), {.fill1 = x});
    if (!holeFirst) Build();
    if (!holeFirst) Draw(ClockwiseSquare(400, 400, 700, 700), {.fill0 = x});
    Build();
  }

  // The chain of first children from the top, checking each level.
  void ExpectRingTree() {
    const std::vector<Loop*> top = TopLoops();
    ASSERT_EQ(top.size(), 1u);
    const Loop* outside = top[0];
    const Loop* ring = outside->firstChild;
    ASSERT_NE(ring, nullptr);
    const Loop* holeOutside = ring->firstChild;
    ASSERT_NE(holeOutside, nullptr);
    const Loop* hole = holeOutside->firstChild;
    ASSERT_NE(hole, nullptr);

    EXPECT_FALSE(IsOuter(*outside));
    EXPECT_TRUE(IsOuter(*ring));
    EXPECT_FALSE(IsOuter(*holeOutside));
    EXPECT_TRUE(IsOuter(*hole));
    EXPECT_EQ(ring->fill, x);
    EXPECT_EQ(holeOutside->fill, x) << "a hole takes the fill of the face around it";
    EXPECT_EQ(hole->fill, 0);
    for (const Loop* l : {outside, ring, holeOutside, hole}) EXPECT_EQ(l->next, nullptr);
    EXPECT_EQ(hole->firstChild, nullptr);
  }
};

TEST_F(RingTest, NestsTheSameWhicheverSquareCameFirst) {
  for (const bool holeFirst : {false, true}) {
    SCOPED_TRACE(holeFirst ? "hole first" : "outline first");
    Reset();
    DrawRing(holeFirst);
    ExpectRingTree();
  }
}

TEST_F(RingTest, FindLoopAtPointGivesTheInnermostLoop) {
  DrawRing(false);
  Loop* ring = TopLoops()[0]->firstChild;
  Loop* hole = ring->firstChild->firstChild;
  EXPECT_EQ(FindLoopAtPoint(map, MapPoint(200, 500)), ring);
  EXPECT_EQ(FindLoopAtPoint(map, MapPoint(550, 550)), hole);
  EXPECT_EQ(FindLoopAtPoint(map, MapPoint(1200, 500)), nullptr);
}

// A discarded loop's children move up one level and its half-edges lose
// their loop; the next build puts everything back in place.
TEST_F(RingTest, DiscardedLoopIsRebuiltInPlace) {
  DrawRing(false);
  Loop* ring = TopLoops()[0]->firstChild;
  Loop* holeOutside = ring->firstChild;
  Loop* hole = holeOutside->firstChild;
  const std::vector<HalfEdge*> halves = LoopHalves(*holeOutside);
  Rect::SetEmpty(map.rebuild);

  DiscardLoop(*holeOutside);
  EXPECT_EQ(ring->firstChild, hole);
  EXPECT_EQ(hole->parent, ring);
  for (const HalfEdge* h : halves) EXPECT_EQ(h->loop, nullptr);
  EXPECT_EQ(map.rebuild, Rect({TwipsToMapUnits(400), TwipsToMapUnits(700), TwipsToMapUnits(400),
                               TwipsToMapUnits(700)}));
  ASSERT_EQ(CheckMapInvariants(map), "");

  Build();
  ExpectRingTree();
}

TEST_F(RingTest, SetHalfEdgeFillDiscardsOnlyWhenTheFillChanges) {
  DrawRing(false);
  Loop* hole = TopLoops()[0]->firstChild->firstChild->firstChild;
  HalfEdge* h = hole->firstHalf;
  SetHalfEdgeFill(*h, h->fill);
  EXPECT_EQ(h->loop, hole);
  SetHalfEdgeFill(*h, y);
  EXPECT_EQ(h->loop, nullptr);
  EXPECT_EQ(h->fill, y);
  ASSERT_EQ(CheckMapInvariants(map), "");
  Build();
  ASSERT_NE(h->loop, nullptr);
  EXPECT_TRUE(IsOuter(*h->loop));
  EXPECT_EQ(h->loop->parent->parent->fill, x) << "back below the ring";
}

// ---- Walking the tree ----------------------------------------------------

// Each ring nests two levels deeper: 150 squares make a tree 300 deep,
// beyond any fixed ancestor stack of 200.
TEST_F(LoopsTest, WalkVisitsEveryLoopOfOneHundredFiftyConcentricSquares) {
  constexpr int kSquares = 150;
  for (int i = 0; i < kSquares; ++i) {
    Draw(ClockwiseSquare(10 * i, 10 * i, 4000 - 10 * i, 4000 - 10 * i), {.fill1 = i % 2 ? x : y});
  }
  LoopWalk walk;
  ASSERT_EQ(StartLoopWalk(walk, map), 0);
  ASSERT_EQ(CheckMapInvariants(map), "");
  int visited = 0;
  int deepest = 0;
  while (Loop* loop = NextLoop(walk)) {
    ++visited;
    EXPECT_EQ(walk.current, loop);
    Loop* treeParent = ParentLoop(*loop);
    EXPECT_EQ(walk.parent, treeParent == &map.loopRoot ? nullptr : treeParent);
    int depth = 0;
    for (Loop* p = treeParent; p != &map.loopRoot; p = ParentLoop(*p)) ++depth;
    deepest = std::max(deepest, depth);
  }
  EXPECT_FALSE(walk.outOfMemory);
  EXPECT_EQ(visited, 2 * kSquares);
  EXPECT_EQ(deepest, 2 * kSquares - 1) << "the innermost face sits below all other loops";
}

// ---- Containment through the index ----------------------------------------

// The sum of crossings over the loop's curves, the way a short loop is
// tested: the reference for the index path of long loops.
bool InsideByWalk(const Loop& loop, const Point& p) {
  if ((loop.flags & kLoopZeroArea) || !Rect::ContainsPoint(loop.bounds, p)) return false;
  int32_t crossings = 0;
  for (HalfEdge* h : LoopHalves(loop)) crossings += Curve::CountCrossings(EdgeOf(h)->curve, p, 0);
  return crossings & 1;
}

// A comb of 8 teeth (curved tips) makes loops of 34 half-edges; squares in
// the gaps and inside a tooth add edges the index scan meets and must skip.
TEST_F(LoopsTest, LongLoopAnswersThroughTheIndexAsTheWalkWould) {
  std::string comb = "0,1000";
  for (int t = 0; t < 8; ++t) {
    const int left = 200 * t;
    comb += " " + std::to_string(left) + ",0 c " + std::to_string(left + 50) + ",-80 " +
            std::to_string(left + 100) + ",0 " + std::to_string(left + 100) + ",700 " +
            std::to_string(left + 200) + ",700";
  }
  comb += " 1600,1000 0,1000";
  Draw(comb, {.fill1 = x});
  Draw(ClockwiseSquare(120, 100, 180, 300), {.fill1 = y});  // in a gap, outside the comb
  Draw(ClockwiseSquare(20, 200, 80, 500), {.fill1 = y});    // inside a tooth
  Build();

  std::vector<const Loop*> longLoops;
  for (const Loop* loop : MapLoops(map)) {
    if (loop->edgeCount > 20) longLoops.push_back(loop);
  }
  ASSERT_EQ(longLoops.size(), 2u) << "the comb's two sides";

  std::mt19937 gen(7);
  std::vector<Point> points;
  for (int i = 0; i < 400; ++i) {
    points.push_back({static_cast<int32_t>(gen() % TwipsToMapUnits(1700)) - TwipsToMapUnits(50),
                      static_cast<int32_t>(gen() % TwipsToMapUnits(1200)) - TwipsToMapUnits(100)});
  }
  // Rays through vertices and along horizontal edges are the hard cases.
  for (const Vertex* v : MapVertices(map)) {
    points.push_back({v->point.x - TwipsToMapUnits(30), v->point.y});
    points.push_back(v->point);
  }
  int inside = 0;
  for (const Loop* loop : longLoops) {
    for (const Point& p : points) {
      const bool expected = InsideByWalk(*loop, p);
      EXPECT_EQ(IsPointInLoop(*loop, p), expected)
          << "at " << p << ", loop bounds " << loop->bounds;
      inside += expected;
    }
  }
  EXPECT_GT(inside, 100) << "the points should probe the inside too";
}

// ---- Fills ---------------------------------------------------------------

TEST_F(RingTest, SetLoopFillTouchesTheHalfEdgesThatDiffer) {
  DrawRing(false);
  Loop* ring = TopLoops()[0]->firstChild;
  ring->firstHalf->fill = y;  // one side out of step
  SetLoopFill(*ring, y);
  EXPECT_TRUE(ring->flags & kLoopFillSet);
  EXPECT_EQ(ring->fill, y);
  for (const HalfEdge* h : LoopHalves(*ring)) EXPECT_EQ(h->fill, y);
  EXPECT_TRUE(map.flags & kMapEditOpen) << "the changed half-edges were touched";
  int changed = 0;
  for (const Edge* e : MapEdges(map)) changed += (e->flags & kEdgeChanged) != 0;
  EXPECT_EQ(changed, 3) << "the side already holding the fill is left alone";
  EXPECT_EQ(ring->firstChild->fill, x) << "the hole keeps its fill";
  ASSERT_EQ(CheckMapInvariants(map), "");
}

TEST_F(RingTest, SetLoopFillWithHolesAlsoFillsHolesOutsidesAndLines) {
  DrawRing(false);
  Draw("100,100 200,150", {.fill0 = x, .fill1 = x});  // a loose line in the ring
  Build();
  Loop* ring = TopLoops()[0]->firstChild;
  Loop* holeOutside = nullptr;
  Loop* line = nullptr;
  for (Loop* child : Siblings(ring->firstChild)) {
    (child->flags & kLoopZeroArea ? line : holeOutside) = child;
  }
  ASSERT_NE(holeOutside, nullptr);
  ASSERT_NE(line, nullptr);
  Loop* hole = holeOutside->firstChild;
  SetLoopFillWithHoles(*ring, y);
  for (const HalfEdge* h : LoopHalves(*ring)) EXPECT_EQ(h->fill, y);
  for (const HalfEdge* h : LoopHalves(*holeOutside)) EXPECT_EQ(h->fill, y);
  for (const HalfEdge* h : LoopHalves(*line)) EXPECT_EQ(h->fill, y);
  for (const HalfEdge* h : LoopHalves(*hole)) EXPECT_EQ(h->fill, 0) << "the hole's face is another";
  ASSERT_EQ(CheckMapInvariants(map), "");
}

TEST_F(LoopsTest, ReplaceLoopFillKeepsEachLoopsSelection) {
  const uint16_t z = SolidFill(map, 0xFFFF0000);
  const uint16_t xSelected = x | kStyleSelectedBit;
  Draw(ClockwiseSquare(0, 0, 100, 100), {.fill1 = x});
  Draw(ClockwiseSquare(200, 0, 300, 100), {.fill1 = xSelected});
  Draw(ClockwiseSquare(400, 0, 500, 100), {.fill1 = y});
  Build();
  auto facesFills = [&] {
    std::vector<uint16_t> fills;
    for (const Loop* loop : MapLoops(map)) {
      if (IsOuter(*loop)) fills.push_back(loop->fill);
    }
    std::sort(fills.begin(), fills.end());
    return fills;
  };

  ReplaceLoopFill(map, x, z);
  std::vector<uint16_t> expected = {y, z, static_cast<uint16_t>(z | kStyleSelectedBit)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(facesFills(), expected);

  ReplaceLoopFill(map, z, 0);
  expected = {0, 0, y};
  EXPECT_EQ(facesFills(), expected) << "no fill drops the selection too";
  for (const Edge* e : MapEdges(map)) {
    EXPECT_EQ(e->half[0].fill, 0) << "the outsides carried no fill";
    EXPECT_TRUE(e->half[1].fill == 0 || e->half[1].fill == y);
  }
  ASSERT_EQ(CheckMapInvariants(map), "");
}

// ---- Outlines and copies ----------------------------------------------------

TEST_F(LoopsTest, OutlineFollowsTheLoopInTwips) {
  Draw("0,0 c 500,800 1000,0 0,0", {.fill0 = x});
  Build();
  Loop* inside = TopLoops()[0]->firstChild;
  Path path;
  ASSERT_EQ(AppendLoopToPath(*inside, path), 0);
  const std::vector<Curve> curves = CurvesOf(path);
  ASSERT_EQ(curves.size(), 2u) << Describe(path);
  // Counterclockwise: along the curve to the right, back along the chord.
  const Curve* arc = curves[0].isLine ? &curves[1] : &curves[0];
  EXPECT_EQ(*arc, CurveOf("0,0 500,800 1000,0"));
  EXPECT_NEAR(PathSignedArea(path), 2.0 / 3.0 * 1000 * 400, 0.5);

  Path outside;
  ASSERT_EQ(AppendLoopToPath(*TopLoops()[0], outside), 0);
  EXPECT_NEAR(PathSignedArea(outside), -2.0 / 3.0 * 1000 * 400, 0.5);
}

TEST_F(RingTest, CopiesEachEdgeOnceWithItsStyles) {
  const uint16_t line = SolidLine(map, 20, 0xFF000000);
  DrawRing(false);
  Draw("100,100 200,150", {.line = line, .fill0 = x, .fill1 = x});  // a line inside the ring
  Build();

  PlanarMap copy;
  ASSERT_EQ(InitPlanarMap(copy, nullptr), 0);
  SolidFill(copy, 0xFF123456);  // so the fill indices differ between the maps
  ASSERT_EQ(CopyLoopTreeEdges(*TopLoops()[0], copy), 0);
  CommitEdit(copy);
  ASSERT_EQ(CheckMapInvariants(copy), "");
  ASSERT_EQ(MapEdges(copy).size(), MapEdges(map).size());
  FillStyle xStyle;
  GetFillStyle(map, x, xStyle);
  const uint16_t copiedX = FindOrAddFillStyle(copy, xStyle);
  EXPECT_NE(copiedX, x);
  LineStyle lineStyle;
  GetLineStyle(map, line, lineStyle);
  const uint16_t copiedLine = FindOrAddLineStyle(copy, lineStyle);
  std::vector<EdgeState> expected = EdgeStates(map);
  for (EdgeState& s : expected) {
    for (uint16_t* f : {&s.fill0, &s.fill1}) *f = *f == x ? copiedX : *f;
    if (s.line) s.line = copiedLine;
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(EdgeStates(copy), expected);

  PlanarMap holeOnly;
  ASSERT_EQ(InitPlanarMap(holeOnly, nullptr), 0);
  Loop* hole = TopLoops()[0]->firstChild->firstChild->firstChild;
  ASSERT_EQ(CopyLoopTreeEdges(*hole, holeOnly), 0);
  CommitEdit(holeOnly);
  EXPECT_EQ(MapEdges(holeOnly).size(), 4u) << "a subtree copies only its own edges";
}

}  // namespace
}  // namespace penmoor
