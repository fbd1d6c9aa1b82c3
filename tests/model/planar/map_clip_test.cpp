// Clipping a brush map before it is merged: to the face of a drawing
// under the press point, to the paper outside every figure, or to the
// drawing's selected fills; and the marked outlines and frame the
// clipping builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "model/planar/tool_ops.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// Sets up a drawing and a brush map with known geometry, clips the brush to one face, the paper or
// the selected fills, and compares the areas that stay filled. The fixture rebuilds both maps for
// each test, and every stroke is committed and checked before the next is added. Clipping changes
// the brush, so a test that clips twice draws it again in between. The last two tests skip the
// brush and inspect the marked frame and outlines in a temporary map.
void Draw(PlanarMap& map, const std::string& stroke, StrokeStyle style) {
  SCOPED_TRACE("stroke " + stroke);
  ASSERT_EQ(AddStroke(map, stroke, style), 0);
  CommitEdit(map);
  ASSERT_EQ(CheckMapInvariants(map), "");
}

// Areas in square twips of the faces that keep a fill, ascending; no
// clipping marker may be left anywhere.
std::vector<double> FilledFaceAreas(PlanarMap& map) {
  // Both sides of every edge are checked, because a loop's fill is only the most frequent value
  // along it and could hide a marker left on a single side.
  for (const Edge* e : MapEdges(map)) {
    for (const HalfEdge& h : e->half) {
      EXPECT_NE(h.fill & kStyleIndexMask, ClipFillMarker) << e->curve;
    }
  }
  std::vector<double> areas;
  for (const Loop* loop : MapLoops(map)) {
    // The outside loop of a hole carries the fill of the face around it, so counting loops that
    // are not outer would report that face twice. The mask drops the selected bit, leaving zero
    // only for no fill.
    if (IsOuter(*loop) && (loop->fill & kStyleIndexMask)) areas.push_back(FaceArea(*loop));
  }
  std::sort(areas.begin(), areas.end());
  return areas;
}

//   y 0 +-----------+        +----+
//       |  ring     |        | sq |        +----+  far square
//   100 |   +---+   |        |    |        |    |  (x 2000)
//   120 | ==|===|== | ====== | == | ==     brush: x -100..700,
//   180 | ==|===|== | ====== | == | ==     y 120..180
//   200 |   +---+   |        |    |
//   300 +-----------+        +----+
//       0  100 200  300      500  600
class ClipTest : public testing::Test {
 protected:
  // Counterclockwise squares have their inside on fill0, so paint in fill1 makes the second square
  // an unfilled hole in the first. The brush must be initialised before DrawBrush, which starts by
  // freeing its contents.
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(drawing, nullptr), 0);
    ASSERT_EQ(InitPlanarMap(brush, nullptr), 0);
    const uint16_t paint = SolidFill(drawing, 0xFFFF0000);
    Draw(drawing, CounterclockwiseSquare(0, 0, 300, 300), {0, paint, 0});
    Draw(drawing, CounterclockwiseSquare(100, 100, 200, 200), {0, 0, paint});
    Draw(drawing, CounterclockwiseSquare(500, 0, 600, 300), {0, paint, 0});
    Draw(drawing, CounterclockwiseSquare(2000, 0, 2100, 100), {0, paint, 0});
    ASSERT_EQ(BuildLoops(drawing), 0);
    DrawBrush(-100, 700);
  }

  void DrawBrush(int32_t x0, int32_t x1) {
    FreePlanarMapContents(brush);
    ASSERT_EQ(InitPlanarMap(brush, nullptr), 0);
    Draw(brush, CounterclockwiseSquare(x0, 120, x1, 180), {0, SolidFill(brush, 0xFF00FF00), 0});
  }

  // Returns a reference, so a miss is reported with EXPECT and answered with a shared empty loop;
  // ASSERT cannot be used in a function that returns a value.
  Loop& FaceAt(int32_t x, int32_t y) {
    Loop* loop = FindLoopAtPoint(drawing, MapPoint(x, y));
    EXPECT_TRUE(loop && IsOuter(*loop)) << "no face at " << x << "," << y;
    static Loop none{};
    return loop ? *loop : none;
  }

  PlanarMap drawing;
  PlanarMap brush;
};

// The brush is 60 twips high, so each kept area is 60 times a surviving width: the ring keeps x
// 0..100 and 200..300, 6000 each, while the paper keeps -100..0, 300..500 and 600..700.
struct ClipCase {
  const char* name;
  int32_t brushX0, brushX1;
  Point faceAt;  // the face to clip to; outside every face: the paper
  std::vector<double> kept;
};

TEST_F(ClipTest, ClippingToALoopKeepsTheBrushFillOnlyInItsFace) {
  const ClipCase cases[] = {
      {"the ring: not in its hole, not outside it", -100, 700, {50, 50}, {6000, 6000}},
      {"the paper: only outside every figure", -100, 700, {400, 50}, {6000, 6000, 12000}},
      {"a face away from the brush: nothing", -100, 700, {2050, 50}, {}},
      {"a brush wholly inside the face: all of it", 520, 580, {550, 50}, {3600}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    DrawBrush(c.brushX0, c.brushX1);
    Loop* face = FindLoopAtPoint(drawing, MapPoint(c.faceAt.x, c.faceAt.y));
    // No face lies under the point, so the first top loop stands for the paper. It is the outside
    // of just one figure, yet the expected areas also leave out the brush over the other figures.
    if (!face) face = drawing.loopRoot.firstChild;
    ASSERT_EQ(ClipMapToLoop(brush, *face), 0);
    EXPECT_EQ(CheckMapInvariants(brush), "");
    EXPECT_EQ(CheckMapInvariants(drawing), "");
    EXPECT_EQ(FilledFaceAreas(brush), c.kept);
  }
}

TEST_F(ClipTest, ClippingAnEmptyBrushMapDoesNothing) {
  PlanarMap empty;
  ASSERT_EQ(InitPlanarMap(empty, nullptr), 0);
  // Taken after the empty map is initialised, so the comparison covers only what the clipping
  // itself takes and gives back.
  const MapPoolUsage pools = GetMapPoolUsage();
  ASSERT_EQ(ClipMapToLoop(empty, FaceAt(50, 50)), 0);
  EXPECT_EQ(empty.edgeCount, 0u);
  EXPECT_EQ(GetMapPoolUsage(), pools) << "the temporary map is freed";
}

TEST_F(ClipTest, ClippingToTheSelectionKeepsTheBrushFillOnSelectedFills) {
  ASSERT_EQ(ClipMapToSelection(brush, drawing), 0);
  EXPECT_EQ(CheckMapInvariants(brush), "");
  EXPECT_EQ(FilledFaceAreas(brush), std::vector<double>{}) << "nothing selected: nothing kept";

  // The first clip removed all the brush's fill, so a fresh brush is needed. The hole stays
  // unselected, leaving x 0..100, 200..300 and 500..600, each 100 by 60.
  DrawBrush(-100, 700);
  SetLoopFillSelected(FaceAt(50, 50), true);
  SetLoopFillSelected(FaceAt(550, 50), true);
  ASSERT_EQ(ClipMapToSelection(brush, drawing), 0);
  EXPECT_EQ(CheckMapInvariants(brush), "");
  EXPECT_EQ(CheckMapInvariants(drawing), "");
  EXPECT_EQ(FilledFaceAreas(brush), (std::vector<double>{6000, 6000, 6000}));
}

// ---- The marked temporary map --------------------------------------------

TEST_F(ClipTest, TheFrameIsMarkedInsideAndStandsOffByAQuarterOfItsSize) {
  PlanarMap temp;
  ASSERT_EQ(InitPlanarMap(temp, nullptr), 0);
  ASSERT_EQ(AddMarkedFrame(temp, Rect{0, 400, 0, 800}), 0);
  EXPECT_EQ(CheckMapInvariants(temp), "");
  Rect bounds;
  GetMapBounds(temp, false, &bounds, nullptr);
  // Every side moves out by the same 200 units, a quarter of the 800 height, even though a quarter
  // of the 400 width is only 100.
  EXPECT_EQ(bounds, (Rect{-200, 600, -200, 1000}));
  const std::vector<Loop*> loops = MapLoops(temp);
  ASSERT_EQ(loops.size(), 2u);
  for (const Loop* loop : loops) EXPECT_EQ(loop->fill, IsOuter(*loop) ? ClipFillMarker : 0);
}

TEST_F(ClipTest, AMarkedOutlineLeavesOutLinesWithTheFaceOnBothSides) {
  // A face with a line dangling into it from a corner, and a hole.
  PlanarMap figure;
  ASSERT_EQ(InitPlanarMap(figure, nullptr), 0);
  const uint16_t paint = SolidFill(figure, 0xFFFF0000);
  Draw(figure, CounterclockwiseSquare(0, 0, 300, 300), {0, paint, 0});
  // Starting at the corner joins this line to the square's outline, so the face's walk passes
  // along both of its sides and it is not a separate child loop.
  Draw(figure, "0,0 50,50", {0, paint, paint});
  Draw(figure, CounterclockwiseSquare(100, 100, 200, 200), {0, 0, paint});
  Loop* face = FindLoopAtPoint(figure, MapPoint(250, 250));
  ASSERT_TRUE(face && IsOuter(*face));

  PlanarMap temp;
  ASSERT_EQ(InitPlanarMap(temp, nullptr), 0);
  ASSERT_EQ(AddMarkedLoopOutline(temp, *face), 0);
  // The face's first child is the outside of the hole, whose half-edges also face into the ring;
  // the marker therefore lands on the hole's side.
  ASSERT_EQ(AddMarkedLoopOutline(temp, *face->firstChild), 0);
  EXPECT_EQ(CheckMapInvariants(temp), "");
  EXPECT_EQ(temp.edgeCount, 8u) << "two squares, the dangling line left out";
  // The face's side is unmarked; the hole and the paper around are marked.
  const Loop* inFace = FindLoopAtPoint(temp, MapPoint(250, 250));
  const Loop* inHole = FindLoopAtPoint(temp, MapPoint(150, 150));
  const Loop* paper = temp.loopRoot.firstChild;
  ASSERT_TRUE(inFace && inHole && paper);
  EXPECT_EQ(inFace->fill, 0);
  EXPECT_EQ(inHole->fill, ClipFillMarker);
  EXPECT_FALSE(IsOuter(*paper));
  EXPECT_EQ(paper->fill, ClipFillMarker);
}

}  // namespace
}  // namespace penmoor
