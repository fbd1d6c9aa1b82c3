// The Arrow reshaping the edited drawing: dragging the point where lines
// meet, and bending lines, each drag one undo step.
#include <cmath>
#include <cstdlib>

#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"
#include "tests/editing/toolbox/arrow_fixture.h"
#include "tests/support/assistant_fixtures.h"

namespace penmoor {
namespace {

class ArrowReshapeTest : public ArrowTest {
 protected:
  void Draw(const std::string& stroke) {
    Change([&] {
      PlanarMap& map = Group().map;
      RequireSuccess(AddStroke(map, stroke, {SolidLine(map, 20, kBlack), 0, 0}));
    });
  }
  // Returns the first edge that starts or ends at the point, so the answer is unambiguous only
  // where a single edge ends. The point is given in twips and converted to the units of the map.
  Edge* EdgeEndingAt(Point end) {
    for (Edge* edge : MapEdges(Group().map)) {
      if (edge->curve.start == MapPoint(end.x, end.y) || edge->curve.end == MapPoint(end.x, end.y)) return edge;
    }
    return nullptr;
  }
  // The edge with an end at each point (twips), or null.
  Edge* EdgeBetween(Point a, Point b) {
    const Point ma = MapPoint(a.x, a.y);
    const Point mb = MapPoint(b.x, b.y);
    for (Edge* edge : MapEdges(Group().map)) {
      const Curve& c = edge->curve;
      // Both directions are tried, so a caller need not know which way the map stores the edge.
      if ((c.start == ma && c.end == mb) || (c.start == mb && c.end == ma)) return edge;
    }
    return nullptr;
  }
};

TEST_F(ArrowReshapeTest, DraggingACornerMovesItWithItsLines) {
  Draw("1005,1005 2010,1005 2010,2010");
  const int steps = UndoSteps();
  Drag({2010, 1005}, {2310, 810});
  EXPECT_NE(EdgeBetween({1005, 1005}, {2310, 810}), nullptr);
  EXPECT_NE(EdgeBetween({2310, 810}, {2010, 2010}), nullptr);
  // Still two edges: the corner was moved, with no line split and no piece left behind at the old
  // place.
  EXPECT_EQ(Group().map.edgeCount, 2u);
  EXPECT_EQ(UndoSteps(), steps + 1);
  view.OnEditUndo();
  EXPECT_NE(EdgeBetween({1005, 1005}, {2010, 1005}), nullptr);
}

TEST_F(ArrowReshapeTest, ADraggedCornerSnapsToAPointInReach) {
  const NormalAssistant assistant;
  Draw("1005,1005 2010,1005 2010,2010");
  Draw("3000,3000 4000,3000");
  // The drop is 45 twips from (3000, 3000) on each axis, about 64 twips or four pixels in all, yet
  // the edge must end exactly on that point.
  Drag({2010, 1005}, {2955, 3045});
  EXPECT_NE(EdgeBetween({1005, 1005}, {3000, 3000}), nullptr);
}

TEST_F(ArrowReshapeTest, ASlightBendStraightensAgainAndALargerOneStaysCurved) {
  struct Case {
    const char* what;
    int32_t lift;  // twips the middle of the line is dragged up
    bool curved;
  };
  // A lift of 15 twips is one pixel and must leave a straight line; 300 twips is 20 pixels and
  // must leave a curve.
  const Case cases[] = {{"slight", 15, false}, {"larger", 300, true}};
  for (const Case& c : cases) {
    Draw("1000,2000 3000,2000");
    // The press is held first so that even the one-pixel case counts as a drag and not as a click.
    Drag({2000, 2000}, {2000, 2000 - c.lift}, Qt::NoModifier, true);
    Edge* edge = EdgeBetween({1000, 2000}, {3000, 2000});
    ASSERT_NE(edge, nullptr) << c.what;
    EXPECT_EQ(edge->curve.isLine == 0, c.curved) << c.what;
    if (c.curved) {
      const Point middle = MidpointTwips(*edge);
      EXPECT_NEAR(middle.y, 2000 - c.lift, 2) << "the grabbed middle follows the pointer";
    }
    // The line is removed because the next case draws between the same two ends, and EdgeBetween
    // could return the old edge.
    Change([&] { RequireSuccess(SelectAllInMap(Group().map, true)); });
    view.DeleteSelection();
  }
}

// Bending one curve of a smooth pair moves the other curve's control so
// that the joint stays on the line between the two controls.
TEST_F(ArrowReshapeTest, BendingNextToASmoothJointKeepsTheNeighbourTangent) {
  // Seen from the joint at (2000, 2000) the controls lie at (-500, -400) and (500, 400), exactly
  // opposite, which makes the joint smooth.
  Draw("1000,2000 c 1500,1600 2000,2000 c 2500,2400 3000,2000");
  Edge* neighbourBefore = EdgeBetween({2000, 2000}, {3000, 2000});
  ASSERT_NE(neighbourBefore, nullptr);
  // Copied by value, since the drag may alter or replace the edge; for the same reason both edges
  // are looked up afresh afterwards.
  const Point neighbourControl = neighbourBefore->curve.control;

  // (1750, 1850) lies on the first curve three quarters of the way along: y is 2000/16 + 1600 *
  // 6/16 + 2000 * 9/16 = 1850.
  Drag({1750, 1850}, {1750, 1650});
  ASSERT_EQ(Group().map.edgeCount, 2u);
  const Edge* first = EdgeEndingAt({1000, 2000});
  const Edge* second = EdgeEndingAt({3000, 2000});
  ASSERT_TRUE(first != nullptr && second != nullptr);
  // The joint is read from the end of the first curve away from (1000, 2000), not assumed to have
  // stayed at (2000, 2000).
  const Point joint = first->curve.start == MapPoint(1000, 2000) ? first->curve.end : first->curve.start;
  EXPECT_NE(second->curve.control, neighbourControl) << "the neighbour follows";
  const Point a = first->curve.control - joint;
  const Point b = second->curve.control - joint;
  // The cross product divided by both lengths is the sine of the angle between the two arms, so
  // 0.01 allows about 0.6 degrees. The products are taken in double to keep them from overflowing
  // an integer.
  const double cross = double(a.x) * b.y - double(a.y) * b.x;
  const double lengths = std::hypot(double(a.x), double(a.y)) * std::hypot(double(b.x), double(b.y));
  EXPECT_LT(std::abs(cross) / lengths, 0.01) << "the joint stays between the controls";
  // The sine is also near zero when both controls lie on the same side of the joint; only a
  // negative dot product rules that out.
  EXPECT_LT(double(a.x) * b.x + double(a.y) * b.y, 0) << "on opposite sides";
}

}  // namespace
}  // namespace penmoor
