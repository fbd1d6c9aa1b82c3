// The Paint Bucket and Faucet click on a map: filling the face under the
// click after its gaps are closed, the Faucet taking lines and fills off,
// a click on a selected fill restyling the whole selection, and clicks
// that must change nothing.
#include "editing/tools/fill_click.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editing/tools/fill_placement.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/editing/tools/fill_fixtures.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// Drives FillAt on small drawn maps and reads back fills and lines at points in twips. A test
// draws its outlines, may select faces or lines, then goes through Click, which also commits the
// edit, rebuilds the loops and checks the map's invariants. The lookups afterwards rely on those
// rebuilt loops. Fill and line values are style indices of the current map, so they must be
// fetched again after Reset.
constexpr int32_t kGap = TwipsToMapUnits(115);
// Colours hold alpha in the top byte, then blue, green and red, so 0xFF0000FF in the tests below
// is opaque red.
constexpr uint32_t kBlue = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

// Colour 0 has zero alpha; a click with this style is expected to leave style index 0, meaning no
// fill or no line.
const FillStyle kFaucet = SolidStyle(0);

class FillClickTest : public FillMapTest {
 protected:
  // A click at a point in twips with nothing hit but the map's faces.
  void Click(int32_t x, int32_t y, FillStyle fill, int32_t gap = kGap, FillClickHit hit = {},
             const PlaceFillHook& placeFill = {}) {
    // The clock stands still at 0, so the gap search cannot run past its deadline, however slow
    // the machine.
    const FillClick click{MapPoint(x, y), gap, kWholeDrawing, [] { return 0u; }};
    ASSERT_EQ(FillAt(map, hit, click, fill, placeFill), 0);
    CommitEdit(map);
    ASSERT_EQ(BuildLoops(map), 0);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  // Selects the fill of the face at a point. A failed ASSERT here leaves only this helper, and the
  // calling test carries on.
  void SelectFace(int32_t x, int32_t y) {
    Loop* face = FaceAt(x, y);
    ASSERT_NE(face, nullptr);
    SetLoopFillSelected(*face, true);
    CommitEdit(map);
  }

  void SelectLineAt(int32_t x, int32_t y) {
    Edge* edge = EdgeNear(x, y);
    ASSERT_NE(edge, nullptr);
    ASSERT_EQ(SetEdgeLineSelected(map, *edge, true), 0);
    CommitEdit(map);
  }

  // Masks off the selection bit, so selected and unselected lines compare equal. With no edge near
  // the point it gives 0xFFFF rather than 0, so a missing edge cannot pass for one whose line was
  // taken off.
  uint16_t LineAt(int32_t x, int32_t y) {
    const Edge* edge = EdgeNear(x, y);
    return edge ? edge->line & kStyleIndexMask : 0xFFFF;
  }

  uint16_t Red() { return SolidFill(map, 0xFF0000FF); }
};

TEST_F(FillClickTest, TheFaceUnderTheClickFillsOnceItsGapIsClosed) {
  struct Case {
    const char* what;
    int32_t openingTwips;
    int32_t gap;
    bool fills;
  } cases[] = {
      {"a gap narrower than the gap size", 40, kGap, true},
      {"a gap wider than the gap size", 200, kGap, false},
      {"gap size 0, no closing", 40, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // The opening is centred on the left side: 40 twips leaves it open from y 480 to 520, 200 from
    // y 400 to 600. Until it is bridged there is no face at (500, 500), and FillAtPoint gives 0.
    Draw({OpenSquare(0, 0, 1000, c.openingTwips)});
    Click(500, 500, SolidStyle(0xFF0000FF), c.gap);
    EXPECT_EQ(FillAtPoint(500, 500), c.fills ? Red() : 0);
    EXPECT_EQ(FillAtPoint(2000, 500), 0) << "the paper stays empty";
  }
}

TEST_F(FillClickTest, AFaceWithHolesFillsAroundThem) {
  Draw({ClockwiseSquare(0, 0, 1000, 1000), ClockwiseSquare(300, 300, 700, 700)});
  Click(100, 100, SolidStyle(0xFF0000FF));
  EXPECT_EQ(FillAtPoint(100, 100), Red());
  EXPECT_EQ(FillAtPoint(500, 500), 0);
}

TEST_F(FillClickTest, ClicksThatChangeNothing) {
  Draw({ClockwiseSquare(0, 0, 1000, 1000)});
  // Snapshot for the first two clicks only; the last one does fill the face.
  const std::vector<EdgeState> before = EdgeStates(map);
  SCOPED_TRACE("outside every loop");
  Click(2000, 500, SolidStyle(0xFF0000FF));
  EXPECT_EQ(EdgeStates(map), before);
  SCOPED_TRACE("on a child object");
  // The point lies in a closed square that would otherwise fill, so only the child-object flag in
  // the hit holds the click back.
  Click(500, 500, SolidStyle(0xFF0000FF), kGap, {true, nullptr});
  EXPECT_EQ(EdgeStates(map), before);
  SCOPED_TRACE("the Paint Bucket on a line fills the face beside it");
  Click(500, 0, SolidStyle(0xFF0000FF), kGap, {false, EdgeNear(500, 0)});
  EXPECT_EQ(LineAt(500, 0), line);
  EXPECT_EQ(FillAtPoint(500, 500), Red());
}

TEST_F(FillClickTest, TheFaucetEmptiesTheFaceUnderTheClick) {
  const uint16_t red = Red();
  // The third style member fills the inner side of a clockwise square, as the next assertion
  // confirms.
  Draw({ClockwiseSquare(0, 0, 1000, 1000)}, {line, 0, red});
  ASSERT_EQ(FillAtPoint(500, 500), red);
  Click(500, 500, kFaucet);
  EXPECT_EQ(FillAtPoint(500, 500), 0);
  EXPECT_EQ(LineAt(500, 0), line);
}

TEST_F(FillClickTest, TheFaucetOnALineTakesOffItsRunOfEdges) {
  const uint16_t red = Red();
  // The square's run goes round through its two-edge corners and stops
  // at the corner where the tail branches off.
  Draw({ClockwiseSquare(0, 0, 1000, 1000), "1000,1000 1500,1500"}, {line, 0, red});
  // From the top side the run goes both ways, right side one way, left and bottom the other, until
  // both meet the three-edge corner at (1000, 1000).
  Click(500, 0, kFaucet, kGap, {false, EdgeNear(500, 0)});
  EXPECT_EQ(LineAt(500, 0), 0);
  EXPECT_EQ(LineAt(0, 500), 0);
  EXPECT_EQ(LineAt(500, 1000), 0);
  EXPECT_EQ(LineAt(1250, 1250), line);
  // The edges stay in the map without a line and still bound the red face.
  EXPECT_EQ(FillAtPoint(500, 500), red);
}

TEST_F(FillClickTest, TheFaucetOnASelectedLineTakesOffEverySelectedLineAndFill) {
  const uint16_t red = Red();
  Draw({ClockwiseSquare(0, 0, 1000, 1000), ClockwiseSquare(2000, 0, 3000, 1000),
        ClockwiseSquare(4000, 0, 5000, 1000)},
       {line, 0, red});
  // The selection is spread over three squares: a line on the first, a line on the second and a
  // fill on the third. The click touches only the first, so changes on the others must come
  // through the selection.
  SelectLineAt(500, 0);
  SelectLineAt(2500, 1000);
  SelectFace(4500, 500);
  Click(500, 0, kFaucet, kGap, {false, EdgeNear(500, 0)});
  EXPECT_EQ(LineAt(500, 0), 0);
  EXPECT_EQ(LineAt(2500, 1000), 0);
  EXPECT_EQ(LineAt(2500, 0), line) << "not selected";
  EXPECT_EQ(FillAtPoint(4500, 500), 0);
  EXPECT_EQ(FillAtPoint(500, 500), red) << "not selected";
}

TEST_F(FillClickTest, AClickOnASelectedFillRestylesTheSelectionAndLeavesGaps) {
  const uint16_t red = Red();
  Draw({ClockwiseSquare(0, 0, 1000, 1000), ClockwiseSquare(2000, 0, 3000, 1000),
        ClockwiseSquare(4000, 0, 5000, 1000)},
       {line, 0, red});
  // Drawn separately to get the default style without a fill. Its 40-twip opening is narrower than
  // kGap, so an ordinary click would be able to bridge it.
  Draw({OpenSquare(0, 2000, 1000, 40)});
  SelectFace(500, 500);
  SelectFace(2500, 500);
  // Counted just before the click, as a bridge would add an edge.
  const uint32_t edges = map.edgeCount;
  Click(500, 500, SolidStyle(kBlue));
  const uint16_t blue = SolidFill(map, kBlue);
  EXPECT_EQ(FillAtPoint(500, 500), blue);
  EXPECT_EQ(FillAtPoint(2500, 500), blue);
  EXPECT_EQ(FillAtPoint(4500, 500), red) << "not selected";
  EXPECT_EQ(map.edgeCount, edges) << "no gap was closed";
  EXPECT_EQ(FaceAt(500, 2500), nullptr);
}

TEST_F(FillClickTest, TheFaucetOnASelectedFillAlsoTakesOffTheSelectedLines) {
  const uint16_t red = Red();
  Draw({ClockwiseSquare(0, 0, 1000, 1000), ClockwiseSquare(2000, 0, 3000, 1000)},
       {line, 0, red});
  SelectFace(500, 500);
  SelectLineAt(2500, 0);
  Click(500, 500, kFaucet);
  EXPECT_EQ(FillAtPoint(500, 500), 0);
  EXPECT_EQ(LineAt(2500, 0), 0);
  // Only the top line of the second square was selected, so its fill must survive.
  EXPECT_EQ(FillAtPoint(2500, 500), red);
}

TEST_F(FillClickTest, TheFillIsPlacedBeforeItIsStored) {
  Draw({ClockwiseSquare(0, 0, 1000, 1000), ClockwiseSquare(2000, 0, 4000, 1000)});
  FillStyle gradient = SolidStyle(kBlue);
  gradient.kind = kFillLinearGradient;
  gradient.secondColour = kGreen;
  const Loop* placedOn = nullptr;
  const FillDrag drag{true, {0, 500}, {1000, 500}};
  // The hook gets the clicked face as loop, which makes the third PlaceFill argument false and the
  // face's own bounds the area. A null loop would ask for the selected fills instead.
  Click(500, 500, gradient, kGap, {}, [&](PlanarMap& m, const Loop* loop, FillStyle& fill) {
    placedOn = loop;
    PlaceFill(m, loop, loop == nullptr, GradientMode::kClickPosition, &drag, fill);
  });
  ASSERT_NE(placedOn, nullptr);
  // Reads the style back from the map, since the local gradient never receives the placed matrix
  // if the hook works on a copy.
  FillStyle stored;
  GetFillStyle(map, FillAtPoint(500, 500), stored);
  // The ramp runs across the clicked face, not the wider one.
  Point start, end;
  // The ramp's ends in the fill's own space are (0, -8000) and (0, 8000). The rightward drag
  // should bring them to x 0 and x 1000; spanning the second square would give 2000 and 4000.
  Matrix::TransformPoint(stored.matrix, {0, -8000}, start);
  Matrix::TransformPoint(stored.matrix, {0, 8000}, end);
  EXPECT_NEAR(start.x, 0, 2);
  EXPECT_NEAR(end.x, 1000, 2);
}

}  // namespace
}  // namespace penmoor
