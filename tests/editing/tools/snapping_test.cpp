// Snapping: how candidates compete in a query, the sources (maps, objects,
// the grid, the dragged vertex's neighbours, a path's own points) and the
// tools' entry points.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editing/tools/snap_assistant.h"
#include "editing/tools/snap_entry.h"
#include "editing/tools/snap_query.h"
#include "editing/tools/snap_sources.h"
#include "editing/tools/snap_view.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "platform/input/input_source.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/object_fixtures.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// Values() hands out a copy of the current values at each call, so a test changes the settings by
// writing to the field, even after the assistant has been installed.
class FixedAssistant : public SnapAssistant {
 public:
  SnapAssistantValues Values() const override { return values; }
  SnapAssistantValues values{6, 0, 1};
};

// Only the modifiers matter to snapping.
class ModifierSource : public InputSource {
 public:
  bool PrimaryButtonDown() override { return false; }
  QPoint CursorPos() override { return {}; }
  uint32_t TickCount() override { return 0; }
  Qt::KeyboardModifiers Modifiers() override { return modifiers; }
  void DiscardViewInput(QWidget&) override {}
  void WaitForInput() override {}
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Holds its document and group by value and returns references to them, so what a test draws or
// sets is what the snapping code sees. A new TestView therefore starts without the strokes of an
// earlier case.
class TestView : public SnapView {
 public:
  CTabloDoc& Document() override { return doc; }
  CPicShape& EditedGroup() override { return group; }
  int32_t UnitsPerHundredth() const override { return unitsPerHundredth; }

  CTabloDoc doc;
  CPicShape group;
  int32_t unitsPerHundredth = 1;
};

Matrix Translation(int32_t dx, int32_t dy) {
  Matrix m;
  Matrix::SetTranslation(dx, dy, m);
  return m;
}

// Finds an edge by its two ends in twips, in either direction, since the stored direction need not
// be the drawn one. The stored ends carry kMapFracBits fraction bits, which the shift drops before
// comparing. Returns null when no single edge joins the points, for example after another stroke
// has split it.
Edge* EdgeBetween(const PlanarMap& map, Point a, Point b) {
  for (Edge* e : MapEdges(map)) {
    Point s, t;
    Point::Shift(e->curve.start, -kMapFracBits, s);
    Point::Shift(e->curve.end, -kMapFracBits, t);
    if ((s == a && t == b) || (s == b && t == a)) return e;
  }
  return nullptr;
}

// Compares in map units, so the vertex must lie exactly on the given twip position; otherwise the
// result is null.
Vertex* VertexAt(const PlanarMap& map, Point twips) {
  for (Vertex* v : MapVertices(map)) {
    if (v->point == MapPoint(twips.x, twips.y)) return v;
  }
  return nullptr;
}

class SnapTest : public ::testing::Test {
 protected:
  // The assistant is installed globally by pointer. The destructor's body runs before the members
  // are destroyed, so the pointer is cleared while the assistant still exists and no later test
  // finds a dangling one.
  SnapTest() { SetSnapAssistant(&assistant); }
  ~SnapTest() override { SetSnapAssistant(nullptr); }

  void Draw(PlanarMap& map, const std::vector<std::string>& strokes) {
    const uint16_t line = SolidLine(map, 20, 0xFF000000);
    for (const std::string& s : strokes) ASSERT_EQ(AddStroke(map, s, {line, 0, 0}), 0);
    CommitEdit(map);
  }
  void Draw(const std::vector<std::string>& strokes) { Draw(view.group.map, strokes); }

  // Sets the three inputs of the grid, which live in three places: the axes in the document, the
  // factor in the assistant and the zoom in the view. The grid's reach is factor times zoom, so 4
  // and 10 give 40 twips.
  void UseGrid(int32_t flags, int32_t gridFactor, int32_t unitsPerHundredth) {
    view.doc.gridFlags = flags;
    assistant.values.gridFactor = gridFactor;
    view.unitsPerHundredth = unitsPerHundredth;
  }

  // Goes to SnapToView directly instead of through SnapPoint, so that a test can read the winning
  // priority as well as the point.
  SnapQuery QueryView(Point at, int32_t tolerance) {
    SnapQuery q;
    InitSnapQuery(q, at, tolerance);
    SnapToView(q, view);
    return q;
  }

  FixedAssistant assistant;
  TestView view;
};

// ---- The query -------------------------------------------------------

struct Offer {
  uint16_t priority;
  Point p;
  // The expected return of OfferSnapPoint at this place in the sequence; it depends on the offers
  // made before it.
  bool taken;
};

struct OfferCase {
  const char* name;
  std::vector<Offer> offers;
  Point best;
};

TEST(SnapQuery, BetterPriorityWinsAnywhereInReachAndNearerWinsATie) {
  const OfferCase cases[] = {
      {"vertex at 10 beats edge point at 2",
       {{kSnapEdgePoint, {2, 0}, true}, {kSnapVertex, {0, 10}, true}, {kSnapEdgePoint, {1, 0}, false}},
       {0, 10}},
      {"nearer of two vertices",
       {{kSnapVertex, {30, 0}, true}, {kSnapVertex, {0, 20}, true}, {kSnapVertex, {25, 0}, false}},
       {0, 20}},
      {"equal distance keeps the first", {{kSnapVertex, {20, 0}, true}, {kSnapVertex, {0, 20}, false}},
       {20, 0}},
      {"at the tolerance is out of reach", {{kSnapVertex, {50, 0}, false}}, {0, 0}},
      {"worse priority refused however near",
       {{kSnapGrid, {40, 0}, true}, {kSnapVertex, {45, 0}, true}, {kSnapEdgePoint, {1, 0}, false}},
       {45, 0}},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    SnapQuery q;
    InitSnapQuery(q, {0, 0}, 50);
    // The offers run in order against one query. In the last case the grid point at 40 is taken,
    // the vertex at 45 replaces it by priority although farther, and the edge point at 1 is then
    // refused. Reach is exclusive: 50 away with a tolerance of 50 is out, and best stays at the
    // query point.
    for (const Offer& o : c.offers) EXPECT_EQ(OfferSnapPoint(q, o.priority, o.p), o.taken) << o.p;
    EXPECT_EQ(q.best, c.best);
  }
}

TEST(SnapQuery, AlignmentsPinOneAxisEachAndCombineBeyondTheTolerance) {
  SnapQuery q;
  InitSnapQuery(q, {100, 100}, 20);
  // The point is 12 off on x and 800 off on y, so it pins x alone. The next one is 16 off on y and
  // pins that. Together they lie 20 from the query, which as a single snap point would be refused,
  // because each axis is held to the tolerance separately.
  OfferAlignment(q, kSnapNeighbourAlignment, {112, 900});  // nearer on x
  EXPECT_EQ(q.best, (Point{112, 100}));
  OfferAlignment(q, kSnapNeighbourAlignment, {-700, 116});  // nearer on y
  EXPECT_EQ(q.best, (Point{112, 116})) << "20 away on the diagonal, yet taken";
  OfferAlignment(q, kSnapNeighbourAlignment, {105, 900});   // a nearer x of the same priority
  OfferAlignment(q, kSnapNeighbourAlignment, {-700, 119});  // a farther y
  OfferAlignment(q, kSnapNeighbourAlignment, {130, 900});   // beyond the tolerance
  EXPECT_EQ(q.best, (Point{105, 116}));
  EXPECT_EQ(q.bestPriority, kSnapNeighbourAlignment);
}

// A better alignment replaces a nearer worse one (the grid is always
// offered first), as a better snap point does.
TEST(SnapQuery, BetterAlignmentReplacesANearerWorseOne) {
  SnapQuery q;
  InitSnapQuery(q, {100, 100}, 40);
  // The line at x = 105 is 5 from the query's 100. The neighbour's x at 130 is 30 away but within
  // 40 and of better priority, so it takes the axis; the grid cannot win it back even from a
  // distance of 1.
  ASSERT_TRUE(AlignAxis(q, SnapAxis::kX, kSnapGrid, 5, 105, 40));
  OfferAlignment(q, kSnapNeighbourAlignment, {130, 900});
  EXPECT_EQ(q.alignment.x, 130);
  EXPECT_EQ(q.alignPriorityX, kSnapNeighbourAlignment);
  EXPECT_FALSE(AlignAxis(q, SnapAxis::kX, kSnapGrid, 1, 101, 40));
}

TEST(SnapQuery, BoxPointsAreTheNineHandlesOfANonEmptyRect) {
  SnapQuery q;
  InitSnapQuery(q, {48, 3}, 10);
  // Rects are given as xmin, xmax, ymin, ymax, so this box is 100 wide and 60 high. The nine
  // points are its corners, the midpoints of its sides and its centre.
  OfferRectSnapPoints(q, kSnapVertex, {0, 100, 0, 60});
  EXPECT_EQ(q.best, (Point{50, 0}));  // handle 6, the midpoint of ymin
  InitSnapQuery(q, {52, 28}, 10);
  OfferRectSnapPoints(q, kSnapVertex, {0, 100, 0, 60});
  EXPECT_EQ(q.best, (Point{50, 30}));  // the centre
  Rect empty;
  Rect::SetEmpty(empty);
  InitSnapQuery(q, {0, 0}, 10);
  OfferRectSnapPoints(q, kSnapVertex, empty);
  EXPECT_EQ(q.bestPriority, kSnapNothing);
}

// ---- One map and the entry point -------------------------------------

struct PointCase {
  const char* name;
  std::vector<std::string> strokes;
  Point query;
  bool found;
  Point expected;
};

TEST_F(SnapTest, SnapPointTakesTheBestTargetOfTheMap) {
  const PointCase cases[] = {
      {"nothing in reach", {"0,0 1000,0"}, {500, 300}, false, {500, 300}},
      {"vertex at 10 beats edge point at 2",
       {"110,100 200,100", "102,50 102,150"},
       {100, 100},
       true,
       {110, 100}},
      {"nearer of two vertices", {"130,100 300,100", "100,80 100,-300"}, {100, 100}, true, {100, 80}},
      {"edge point", {"0,0 1000,0"}, {300, 7}, true, {300, 0}},
      {"straight edge midpoint beats a nearer edge point", {"0,0 200,0"}, {110, 5}, true, {100, 0}},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestView fresh;
    CPicShape& group = fresh.group;
    Draw(group.map, c.strokes);
    Point p = c.query;
    // The null stands for no dragged vertex. When nothing is in reach, the call returns false and
    // leaves p as it was. In the midpoint case the edge point 110,0 is only 5 away and the
    // midpoint 100,0 is 11, yet the midpoint wins.
    EXPECT_EQ(SnapPoint(nullptr, p, fresh, 40), c.found);
    EXPECT_EQ(p, c.expected);
  }
}

TEST_F(SnapTest, SmoothJointIsNoVertexTarget) {
  // The controls 100,-100 and 300,100 lie on one straight line through 200,0, so the two curves
  // meet there without a corner. The query is 6 from the joint, well in reach, but may only find
  // the edge.
  Draw({"0,0 c 100,-100 200,0 c 300,100 400,0"});
  ASSERT_EQ(SortVertexRings(view.group.map), 0);  // as normalising a shape's map does
  ASSERT_TRUE(VertexAt(view.group.map, {200, 0})->flags & kVertexSmoothJoint);
  const SnapQuery q = QueryView({200, 6}, 40);
  EXPECT_EQ(q.bestPriority, kSnapEdgePoint);
}

struct SelectionCase {
  const char* name;
  Point query;
  int32_t tolerance;
  int32_t skipSelected;
  int32_t onlySelected;
  Point expected;  // the query point itself when nothing is a target
};

// The edge 0,0-100,0 is selected, so are its ends; 100,0-100,200 is not,
// but has a selected end; 200,200-300,200 is neither.
TEST_F(SnapTest, SelectionFlagsChooseWhichVerticesAndEdgesAreTargets) {
  // From 130,80 the vertex 100,0 is 85 away, 100,200 is 124 and 200,200 is 139, so skipping the
  // selected ends moves the choice to 100,200. From 105,150 only the edge x = 100 is within 20,
  // since its ends and its midpoint are at least 50 away.
  Draw({"0,0 100,0", "100,0 100,200", "200,200 300,200"});
  PlanarMap& map = view.group.map;
  BeginMapChange(map);
  ASSERT_EQ(SetEdgeLineSelected(map, *EdgeBetween(map, {0, 0}, {100, 0}), true), 0);
  CommitEdit(map);
  const SelectionCase cases[] = {
      {"all vertices", {130, 80}, 150, 0, 0, {100, 0}},
      {"skip-selected vertices", {130, 80}, 150, 1, 0, {100, 200}},
      {"only-selected vertices", {130, 80}, 150, 0, 1, {100, 0}},
      {"all edges", {105, 150}, 20, 0, 0, {100, 150}},
      {"skip-selected: an edge with a selected end", {105, 150}, 20, 1, 0, {105, 150}},
      {"only-selected: an unselected edge", {105, 150}, 20, 0, 1, {105, 150}},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SnapQuery q;
    InitSnapQuery(q, c.query, c.tolerance);
    q.skipSelected = c.skipSelected;
    q.onlySelected = c.onlySelected;
    SnapToView(q, view);
    EXPECT_EQ(q.best, c.expected);
  }
}

// ---- The grid --------------------------------------------------------

struct GridCase {
  const char* name;
  int32_t flags;
  int32_t gridFactor;
  int32_t unitsPerHundredth;
  Point query;
  bool found;
  Point expected;
};

// The grid lines are 360 twips apart from the page's corner at 0,0.
TEST_F(SnapTest, GridReachIsTheGridFactorInHundredthsOfAnInch) {
  const int32_t both = kGridVertical | kGridHorizontal;
  const GridCase cases[] = {
      {"level 0 never acts", both, 0, 10, {1081, 1081}, false, {1081, 1081}},
      {"always snap: 100 hundredths", both, 100, 1, {1179, 981}, true, {1080, 1080}},
      {"beyond 100 hundredths", both, 100, 1, {1181, 979}, false, {1181, 979}},
      {"reach follows the zoom", both, 4, 10, {1119, 1041}, true, {1080, 1080}},
      {"just beyond", both, 4, 10, {1121, 1039}, false, {1121, 1039}},
      {"one axis has its grid", kGridHorizontal, 10, 10, {1070, 1070}, true, {1070, 1080}},
      {"no axis has a grid", 0, 100, 10, {1070, 1070}, false, {1070, 1070}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    UseGrid(c.flags, c.gridFactor, c.unitsPerHundredth);
    Point p = c.query;
    // The tolerance of 40 does not limit the grid, which has its own reach: 1179 still snaps to
    // 1080 from 99 away. Each axis is decided by itself, and one snapped axis is enough for a
    // result of true.
    EXPECT_EQ(SnapPoint(nullptr, p, view, 40), c.found);
    EXPECT_EQ(p, c.expected);
  }
}

// The dragged vertex 2000,2000 has a straight neighbour at 1030,500. The
// query 1060,1110 is 30 off the neighbour's x and 30 off the grid's y, so
// the combination lies 42 away, beyond the tolerance of 40; the grid's x,
// 20 away, is nearer than the neighbour's but of worse priority.
TEST_F(SnapTest, NeighbourAlignmentCombinesWithTheGridBeyondTheTolerance) {
  UseGrid(kGridVertical | kGridHorizontal, 10, 10);
  Draw({"1030,500 2000,2000"});
  const Vertex* dragged = VertexAt(view.group.map, {2000, 2000});
  Point p{1060, 1110};
  EXPECT_TRUE(SnapPoint(dragged, p, view, 40));
  EXPECT_EQ(p, (Point{1030, 1080}));
}

// The vertical grid line x = 360 crosses the edge y = 0.6 x at 360,216.
TEST_F(SnapTest, GuideCrossingWithAnEdgeBeatsTheEdgeAndTheGrid) {
  UseGrid(kGridVertical, 10, 10);
  Draw({"0,0 1000,600"});
  // The edge passes about 6 from the query and the crossing is 10 away, so the crossing wins by
  // priority and not by distance.
  const SnapQuery q = QueryView({370, 215}, 40);
  EXPECT_EQ(q.bestPriority, kSnapGuideCrossing);
  EXPECT_EQ(q.best, (Point{360, 216}));
}

// ---- The neighbours of a dragged vertex ------------------------------

// The dragged vertex 200,700 joins 0,0 and 1000,600 by straight edges; the
// line between them is y = 0.6 x, its midpoint 500,300.
TEST_F(SnapTest, DraggedVertexSnapsToTheLineThroughItsNeighbours) {
  Draw({"0,0 200,700 1000,600"});
  const Vertex* dragged = VertexAt(view.group.map, {200, 700});
  ASSERT_NE(dragged, nullptr);

  // The foot on the line through the neighbours is under 3 away and the midpoint 5, so the
  // midpoint is preferred to a nearer point on the line.
  Point nearMiddle{505, 300};
  EXPECT_TRUE(SnapPoint(dragged, nearMiddle, view, 40));
  EXPECT_EQ(nearMiddle, (Point{500, 300}));

  Point onTheLine{300, 170};  // the foot is 295.6,177.4
  EXPECT_TRUE(SnapPoint(dragged, onTheLine, view, 40));
  EXPECT_NEAR(onTheLine.x, 296, 1) << onTheLine;
  EXPECT_NEAR(onTheLine.y, 177, 1) << onTheLine;

  Point withoutVertex{300, 170};
  EXPECT_FALSE(SnapPoint(nullptr, withoutVertex, view, 40)) << "no dragged vertex, no line";
}

TEST_F(SnapTest, DraggedVertexsOwnEdgesAreNoTarget) {
  Draw({"0,0 200,700 1000,600"});
  const Vertex* dragged = VertexAt(view.group.map, {200, 700});
  Point p{150, 520};  // 5 off the edge 0,0-200,700
  // The two calls differ only in the dragged vertex. The edge ends at that vertex and would move
  // with it, so it is left out while the vertex is dragged and is an ordinary target otherwise.
  EXPECT_FALSE(SnapPoint(dragged, p, view, 40));
  EXPECT_TRUE(SnapPoint(nullptr, p, view, 40));
}

// ---- Objects of the edited group -------------------------------------

TEST_F(SnapTest, ChildrenSnapThroughTheirPlacementAndBoxes) {
  auto* placed = new CPicShape();
  Draw(placed->map, {"0,0 100,0"});
  // The strokes are in the child's own coordinates; the matrix puts the line's start at 1000,0,
  // where the first query finds it. The second child has no strokes and is met through its box:
  // the centre 2050,50 and the corner 2000,100.
  placed->matrix = Translation(1000, 0);
  view.group.InsertChild(placed, InsertWhere::kFrontmost);
  auto* boxed = new CountedObject("box", {2000, 2100, 0, 100});
  view.group.InsertChild(boxed, InsertWhere::kFrontmost);

  const struct {
    Point query;
    Point expected;
  } cases[] = {{{1010, 5}, {1000, 0}}, {{2048, 45}, {2050, 50}}, {{2003, 97}, {2000, 100}}};
  for (const auto& c : cases) {
    Point p = c.query;
    EXPECT_TRUE(SnapPoint(nullptr, p, view, 20)) << c.query;
    EXPECT_EQ(p, c.expected);
  }
}

// A selected child is what is being moved; the selection inside a child's
// map is not.
TEST_F(SnapTest, SkipSelectedLeavesOutSelectedChildrenButNotSelectionInsideThem) {
  auto* selected = new CountedObject("selected", {0, 100, 0, 100});
  view.group.InsertChild(selected, InsertWhere::kFrontmost);
  selected->flags |= kObjSelected;
  auto* shape = new CPicShape();
  Draw(shape->map, {"500,0 600,0"});
  BeginMapChange(shape->map);
  ASSERT_EQ(SetEdgeLineSelected(shape->map, *MapEdges(shape->map)[0], true), 0);
  CommitEdit(shape->map);
  view.group.InsertChild(shape, InsertWhere::kFrontmost);

  for (const Point at : {Point{5, 5}, Point{505, 5}}) {
    SnapQuery q;
    InitSnapQuery(q, at, 20);
    // In the edited group's own map this flag leaves out selected edges and vertices. For children
    // it looks at the child's own selected flag, so the corner at 0,0 is dropped, while 500,0
    // remains a target although its edge is selected within the shape.
    q.skipSelected = 1;
    SnapToView(q, view);
    EXPECT_EQ(q.bestPriority, at.x == 5 ? kSnapNothing : kSnapVertex) << at;
  }
}

TEST_F(SnapTest, EditedGroupsMapIsPlacedByItsMatrix) {
  Draw({"0,0 100,0"});
  view.group.matrix = Translation(0, 500);
  Point p{3, 497};
  EXPECT_TRUE(SnapPoint(nullptr, p, view, 20));
  EXPECT_EQ(p, (Point{0, 500}));
}

// ---- Paths and rectangles --------------------------------------------

TEST_F(SnapTest, PolylineSnapsToEarlierPointsAndAlignsWithNeighbours) {
  Draw({"2000,0 2000,1000"});
  Path path;
  // 30,20 is within reach of 0,0 but its neighbour: it only aligns. The
  // last point closes onto the first; the control beside it stays.
  ParsePath("0,0 30,20 1000,20 1990,500 c 5,5 8,12", path);
  // Points are handled in order and align with neighbours that have already moved: 30,20 becomes
  // 30,0, and 1000,20 then follows it to y = 0. Only the nearer axis is aligned, so 30 keeps its
  // x. The point 1990,500 goes to the midpoint of the drawn line.
  SnapPolyline(path, view, 40);
  EXPECT_EQ(Describe(path), "0,0 30,0 1000,0 2000,500 c 5,5 0,0");
}

// Across a control point the neighbouring on-curve point is still a
// neighbour: snapping onto it would collapse the curve.
TEST_F(SnapTest, PolylineDoesNotCollapseACurveOntoItsStart) {
  Path path;
  ParsePath("0,0 c 20,-40 30,5", path);
  // The end is 30 from the start, within the tolerance of 40, but only its y is aligned, from 5 to
  // 0.
  SnapPolyline(path, view, 40);
  EXPECT_EQ(Describe(path), "0,0 c 20,-40 30,0");
}

struct RectCase {
  const char* name;
  std::vector<std::string> strokes;
  int32_t gridFlags;
  Rect rect;
  Rect expected;
};

TEST_F(SnapTest, RectangleSidesFollowTheBetterCornerAndNearSquaresStaySquare) {
  // Corner 0 is xmin,ymax, corner 2 xmax,ymin and corner 3 xmin,ymin. In the tie, corner 3 sets
  // ymin to 10 against corner 2's 3, while corner 2 still sets xmax to 1005. The width is then
  // 995, so the free ymax becomes 10 + 995 = 1005.
  const RectCase cases[] = {
      {"one corner snaps", {"10,8 -300,8"}, 0, {0, 1000, 0, 600}, {10, 1000, 8, 600}},
      {"vertex at corner 0 beats edge point at corner 3",
       {"12,605 12,900", "-7,-100 -7,300"},
       0,
       {0, 1000, 0, 600},
       {12, 1000, 0, 605}},
      {"near square: free sides grow the smaller axis",
       {"10,10 -300,10"},
       0,
       {0, 1000, 0, 980},
       {10, 1000, 10, 1000}},
      {"tie between corners 2 and 3 takes 3",
       {"10,10 -300,10", "1005,3 1300,3"},
       0,
       {0, 1000, 0, 980},
       {10, 1005, 10, 1005}},
      {"y snapped to the grid, both x sides free grow", {}, kGridHorizontal, {0, 700, 0, 730},
       {-10, 710, 0, 720}},
      {"y snapped to the grid, a wider x shrinks", {}, kGridHorizontal, {0, 740, 0, 730},
       {10, 730, 0, 720}},
      {"not near square: no squaring", {}, kGridHorizontal, {0, 800, 0, 730}, {0, 800, 0, 720}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestView fresh;
    fresh.doc.gridFlags = c.gridFlags;
    // With the view's zoom of 1 the grid reaches 100 twips, so ymax 730 snaps to 720. A width of
    // 700 or 740 is then 20 from square, and each free x side moves by 10. A width of 800 is 80
    // off, beyond the tolerance of 40, and stays.
    assistant.values.gridFactor = 100;
    Draw(fresh.group.map, c.strokes);
    Rect r = c.rect;
    SnapRectangle(r, fresh, 40);
    EXPECT_EQ(r, c.expected);
  }
}

TEST(SquareRectangle, EvensOutSidesAboutTheCentreWithinTheTolerance) {
  const struct {
    Rect rect;
    int32_t tolerance;
    bool squared;
    Rect expected;
  } cases[] = {
      {{0, 100, 0, 96}, 10, true, {1, 99, -1, 97}},
      {{0, 100, 0, 96}, 4, false, {0, 100, 0, 96}},
      {{-50, 46, 10, 110}, 10, true, {-51, 47, 11, 109}},
      {{0, 101, 0, 96}, 10, true, {1, 100, -1, 97}},  // halves truncate toward zero
  };
  for (const auto& c : cases) {
    // Each side moves by a quarter of the difference, the longer axis inward and the shorter
    // outward: 100 by 96 becomes 98 by 98. The difference must be below the tolerance, so 4
    // against 4 is refused and the rectangle stays unchanged. With 101 by 96 the rounding leaves
    // 99 by 98, and the result is still true.
    Rect r = c.rect;
    EXPECT_EQ(SquareRectangle(r, c.tolerance), c.squared) << c.rect;
    EXPECT_EQ(r, c.expected) << c.rect;
  }
}

// ---- The switch --------------------------------------------------------

TEST(IsSnapActive, ShiftInvertsTheSnapSwitch) {
  FixedAssistant assistant;
  ModifierSource keys;
  SetSnapAssistant(&assistant);
  SetInputSource(&keys);
  for (const int32_t enabled : {0, 1}) {
    for (const bool shift : {false, true}) {
      assistant.values.snapEnabled = enabled;
      // Control is held in all four combinations, which shows that Shift alone inverts the switch.
      keys.modifiers = shift ? Qt::ShiftModifier | Qt::ControlModifier : Qt::ControlModifier;
      EXPECT_EQ(IsSnapActive(), (enabled != 0) != shift) << enabled << shift;
    }
  }
  // Both objects are locals installed by pointer, so they must be taken out before the test
  // returns. The loop uses EXPECT, which does not leave the test on a failure, so these lines are
  // still reached.
  SetInputSource(nullptr);
  SetSnapAssistant(nullptr);
}

}  // namespace
}  // namespace penmoor
