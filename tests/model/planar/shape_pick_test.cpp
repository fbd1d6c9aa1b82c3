// Shape element picking: lines hit on their painted stroke, the line on
// top winning, corners grabbed but smooth joints not, and the fill under
// the point or beside the picked line.
#include "model/planar/shape_pick.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/geometry/matrix.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/map_check.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

Point MapPoint(Point twips) { return {TwipsToMapUnits(twips.x), TwipsToMapUnits(twips.y)}; }

Rect MapRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return {TwipsToMapUnits(x0), TwipsToMapUnits(x1), TwipsToMapUnits(y0), TwipsToMapUnits(y1)};
}

// A map for one case, with the pick run the way a shape's hit test runs it.
class PickMap {
 public:
  PickMap() {
    EXPECT_EQ(InitPlanarMap(map, nullptr), 0);
    Matrix::SetIdentity(matrix);
  }

  void Draw(const std::string& stroke, StrokeStyle style = {}) {
    SCOPED_TRACE("stroke " + stroke);
    ASSERT_EQ(AddStroke(map, stroke, style), 0);
    CommitEdit(map);
    ASSERT_EQ(CheckMapInvariants(map), "");
  }

  // The results of a pick at a point in document twips; they start out
  // as garbage so that a result left uncleared shows.
  ShapePickQuery Pick(Point at, int32_t tolerance, bool outlinesOnly = false) {
    ShapePickQuery query{};
    query.matrix = matrix;
    query.point = at;
    query.tolerance = tolerance;
    query.outlinesOnly = outlinesOnly ? 1 : 0;
    static Loop staleLoop;
    static Edge staleEdge;
    static Vertex staleVertex;
    query.fillLoop = &staleLoop;
    query.edge = &staleEdge;
    query.vertex = &staleVertex;
    EXPECT_EQ(PickShapeElement(map, query), 0);
    EXPECT_EQ(CheckMapInvariants(map), "");
    return query;
  }

  // The one edge drawn with this line style.
  Edge* EdgeWithLine(uint16_t line) {
    Edge* found = nullptr;
    for (Edge* e : MapEdges(map)) {
      if ((e->line & kStyleIndexMask) == line) {
        EXPECT_EQ(found, nullptr) << "one edge per line style in these fixtures";
        found = e;
      }
    }
    return found;
  }

  Vertex* VertexAt(Point twips) {
    for (Vertex* v : MapVertices(map)) {
      if (v->point == MapPoint(twips)) return v;
    }
    return nullptr;
  }

  // The outer loop whose tight bounds are the rect.
  Loop* FaceWithBounds(const Rect& bounds) {
    for (Loop* loop : MapLoops(map)) {
      if (IsOuter(*loop) && loop->bounds == bounds) return loop;
    }
    return nullptr;
  }

  PlanarMap map;
  Matrix matrix;
};

// A line 100 twips wide is hit anywhere on its stroke, however small the
// tolerance (2 twips). Its reach is max(tolerance, half width), so past
// the painted outline the tolerance adds nothing.
TEST(ShapePickTest, WideLineIsHitWithinToleranceOfItsPaintedOutline) {
  PickMap m;
  const uint16_t wide = SolidLine(m.map, 100, 0xFF000000);
  m.Draw("0,1000 2000,1000", {.line = wide});
  Edge* line = m.EdgeWithLine(wide);
  ASSERT_NE(line, nullptr);

  struct Case {
    int32_t offset;  // twips from the centre line
    bool hit;
  };
  const Case cases[] = {{3, true}, {-3, true}, {49, true}, {50, false}, {51, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("offset " + std::to_string(c.offset));
    const ShapePickQuery q = m.Pick({1000, 1000 + c.offset}, 2);
    EXPECT_EQ(q.edge, c.hit ? line : nullptr);
    EXPECT_EQ(q.vertex, nullptr);
    EXPECT_EQ(q.fillLoop, nullptr);
  }
  // Outline display ignores the width: only the centre line counts.
  EXPECT_EQ(m.Pick({1000, 1003}, 2, true).edge, nullptr);
  EXPECT_EQ(m.Pick({1000, 1001}, 2, true).edge, line);
}

// Two parallel lines 40 twips apart, A above B. Under both (gap 0) the
// selected one wins, then the wider; otherwise the nearer outline.
TEST(ShapePickTest, OfLinesUnderThePointerTheOneOnTopWins) {
  struct Case {
    const char* name;
    int16_t widthA;
    bool selectedA;
    int16_t widthB;
    bool selectedB;
    int32_t clickY;
    int32_t tolerance;
    char expected;
  };
  const Case cases[] = {
      {"wider wins", 100, false, 60, false, 1020, 2, 'A'},
      {"wider wins, drawn first or not", 60, false, 100, false, 1020, 2, 'B'},
      {"selected beats wider", 100, false, 60, true, 1020, 2, 'B'},
      {"selected and wider", 100, true, 60, false, 1020, 2, 'A'},
      {"not under the pointer: nearer beats selected", 2, false, 2, true, 1010, 40, 'A'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PickMap m;
    const uint16_t lineA = SolidLine(m.map, c.widthA, 0xFF0000FF);
    const uint16_t lineB = SolidLine(m.map, c.widthB, 0xFF00FF00);
    m.Draw("0,1000 2000,1000", {.line = lineA});
    m.Draw("0,1040 2000,1040", {.line = lineB});
    Edge* a = m.EdgeWithLine(lineA);
    Edge* b = m.EdgeWithLine(lineB);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    if (c.selectedA) a->line |= kStyleSelectedBit;
    if (c.selectedB) b->line |= kStyleSelectedBit;
    EXPECT_EQ(m.Pick({1000, c.clickY}, c.tolerance).edge, c.expected == 'A' ? a : b);
  }
}

// Corners are grabbed within the tolerance or on the painted ends of
// their lines (step 2), or near the end of the picked line (step 4:
// tolerance plus half the width, at least twice the tolerance). A smooth
// joint of two curves is never grabbed: the click picks the line.
TEST(ShapePickTest, CornersAreGrabbedAndSmoothJointsAreNot) {
  const std::string corner = "0,1000 1000,1000 1000,2000";
  const std::string smooth = "0,1000 c 500,700 1000,1000 c 1500,1300 2000,1000";
  struct Case {
    const char* name;
    std::string stroke;
    int16_t width;  // 0 = no line
    int32_t tolerance;
    Point click;
    bool grabs;
    Point vertex;
  };
  const Case cases[] = {
      {"smooth joint: the line, not the joint", smooth, 20, 10, {1000, 1004}, false, {}},
      {"corner within the tolerance", corner, 0, 10, {1003, 1004}, true, {1000, 1000}},
      {"corner on its lines' painted ends", corner, 40, 2, {985, 1000}, true, {1000, 1000}},
      {"corner near the end of the picked line", corner, 20, 2, {989, 1000}, true, {1000, 1000}},
      {"past the end rule's reach", corner, 20, 2, {987, 1000}, false, {}},
      {"nearest of two corners", "1000,1000 1030,1000", 0, 50, {1020, 1000}, true, {1030, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PickMap m;
    const uint16_t line = c.width ? SolidLine(m.map, c.width, 0xFF000000) : 0;
    m.Draw(c.stroke, {.line = line});
    const ShapePickQuery q = m.Pick(c.click, c.tolerance);
    EXPECT_NE(q.edge, nullptr);
    EXPECT_EQ(q.vertex, c.grabs ? m.VertexAt(c.vertex) : nullptr);
    if (c.stroke == smooth) {
      const Vertex* joint = m.VertexAt({1000, 1000});
      ASSERT_NE(joint, nullptr);
      EXPECT_TRUE(joint->flags & kVertexSmoothJoint) << "the fixture must have a smooth joint";
    }
  }
}

// The end of a 40-twip line, 15 twips from the click, under a selected
// hairline that wins the line pick: the corner is still grabbed, by the
// painted end of its own line, which the picked line does not reach.
TEST(ShapePickTest, CornerReachesAsFarAsItsWidestLine) {
  PickMap m;
  const uint16_t wide = SolidLine(m.map, 40, 0xFF000000);
  const uint16_t hair = SolidLine(m.map, 2, 0xFF0000FF);
  m.Draw("0,1000 1000,1000", {.line = wide});
  m.Draw("1015,0 1015,2000", {.line = hair});
  Edge* selected = m.EdgeWithLine(hair);
  ASSERT_NE(selected, nullptr);
  selected->line |= kStyleSelectedBit;

  const ShapePickQuery q = m.Pick({1015, 1000}, 2);
  EXPECT_EQ(q.edge, selected);
  EXPECT_EQ(q.vertex, m.VertexAt({1000, 1000}));
}

// A filled square with a 20-twip outline on unfilled paper.
TEST(ShapePickTest, FillUnderThePointOrBesideThePickedOutline) {
  PickMap m;
  const uint16_t fill = SolidFill(m.map, 0xFF0000FF);
  const uint16_t line = SolidLine(m.map, 20, 0xFF000000);
  m.Draw(ClockwiseSquare(0, 0, 2000, 2000), {.line = line, .fill1 = fill});
  Loop* face = m.FaceWithBounds(MapRect(0, 0, 2000, 2000));
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->fill, fill);

  struct Case {
    const char* name;
    Point click;
    bool outlinesOnly;
    bool edge;
    bool fill;
  };
  const Case cases[] = {
      {"inside, away from lines: the fill, no edge", {1000, 1000}, false, false, true},
      {"outline mode inside: nothing", {1000, 1000}, true, false, false},
      {"on the outline from outside: fill and edge", {1000, -5}, false, true, true},
      {"on the outline from inside: fill and edge", {1000, 5}, false, true, true},
      {"outline mode on the outline: the line leads to the fill", {1000, -1}, true, true, true},
      {"empty paper: nothing", {5000, 5000}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShapePickQuery q = m.Pick(c.click, 2, c.outlinesOnly);
    EXPECT_EQ(q.fillLoop, c.fill ? face : nullptr);
    EXPECT_EQ(q.edge != nullptr, c.edge);
    if (q.edge) {
      EXPECT_EQ(q.edge->curve.start.y, 0) << "the top side";
    }
    EXPECT_EQ(q.vertex, nullptr);
  }
}

// A filled square with two unfilled holes. A click inside a hole next
// to its outline finds the hole's empty face, then the line, whose
// filled side is the hole's boundary loop (not outer): both holes lead
// to the ring's face, also the one the tree holds as a later sibling.
TEST(ShapePickTest, EveryHoleOutlineLeadsToTheFaceAroundIt) {
  PickMap m;
  const uint16_t fill = SolidFill(m.map, 0xFF0000FF);
  const uint16_t line = SolidLine(m.map, 20, 0xFF000000);
  m.Draw(ClockwiseSquare(0, 0, 3000, 3000), {.line = line, .fill1 = fill});
  m.Draw(ClockwiseSquare(500, 500, 1000, 1000), {.line = line, .fill0 = fill});
  m.Draw(ClockwiseSquare(2000, 2000, 2500, 2500), {.line = line, .fill0 = fill});
  Loop* ring = m.FaceWithBounds(MapRect(0, 0, 3000, 3000));
  ASSERT_NE(ring, nullptr);

  bool laterSiblingSeen = false;
  for (const Point click : {Point{750, 505}, Point{2250, 2005}}) {
    SCOPED_TRACE(testing::Message() << "click " << click);
    const ShapePickQuery q = m.Pick(click, 2);
    ASSERT_NE(q.edge, nullptr);
    const HalfEdge& side = q.edge->half[0].loop->fill ? q.edge->half[0] : q.edge->half[1];
    ASSERT_FALSE(IsOuter(*side.loop)) << "the fill comes from a hole's boundary";
    laterSiblingSeen |= side.loop->prev != nullptr;
    EXPECT_EQ(q.fillLoop, ring);
  }
  EXPECT_TRUE(laterSiblingSeen) << "one hole must be a later sibling for this test to mean much";
}

// The matrix takes the click and the tolerance into the shape: a shape
// drawn twice its size is picked through the half scale.
TEST(ShapePickTest, PointAndToleranceGoThroughTheMatrix) {
  PickMap m;
  m.Draw("0,1000 2000,1000");  // no line: the centre curve alone
  Edge* edge = MapEdges(m.map).at(0);
  Matrix::SetScale(kFixedHalf, kFixedHalf, m.matrix);
  // The line lies at document y 2000; 200 document twips of tolerance
  // are about 100 in the shape.
  EXPECT_EQ(m.Pick({2000, 2180}, 200).edge, edge);
  EXPECT_EQ(m.Pick({2000, 2220}, 200).edge, nullptr);
}

}  // namespace
}  // namespace penmoor
