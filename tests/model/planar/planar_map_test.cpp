/*
 * Checks the life of a planar map, from construction through freeing to reuse, its edit numbering,
 * and whether the invariant checker names each kind of damage. Most tests work on one hand-linked
 * triangle: vertices are filed in the index first, edges are then hung on the vertex rings, the
 * rings are sorted, and the two loops are attached last. Linking by hand keeps every pointer
 * known, so a breakage case can spoil a single link and expect one particular message. The fixture
 * rebuilds the triangle for each case and separately frees records that a case detached from the
 * map.
 */
#include "model/planar/planar_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/planar/edges.h"
#include "model/planar/map_check.h"
#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// A triangle built record by record, so the checker is tested on a map
// whose every link is known (y grows downward):
//
//     A ●─────AB─────▶● B      half 0 of each edge runs A->B, B->C, C->A
//       ▲           ╱          and forms the loop `around`; the halves 1
//       CA       BC            run the other way and form `inside`.
//       │      ╱
//       │   ╱
//     C ●◀
struct Triangle {
  // These pointers are borrowed: the records belong to the map and go away with its contents.
  Vertex* a;
  Vertex* b;
  Vertex* c;
  Edge* ab;
  Edge* bc;
  Edge* ca;
  Loop* around;
  Loop* inside;
};

// Files the vertex in the index under a rectangle made from its point alone. Its ring is filled
// later, by AddLine.
Vertex* AddVertex(PlanarMap& map, Point p) {
  Vertex* v = AllocVertex();
  v->point = p;
  Rect at;
  Rect::FromPoint(p, at);
  AddToCell(map, kQuadVertexItems, v->link, at);
  return v;
}

// Pushes at the head, so a ring runs from the latest half to the earliest and is not yet in angle
// order.
void PushOnRing(Vertex& v, HalfEdge& h) {
  h.vertex = &v;
  h.next = v.firstHalf;
  v.firstHalf = &h;
}

// Each half joins the ring of the vertex it starts from: half 0 at `from`, half 1 at `to`. Both
// vertices must therefore exist before the edge.
Edge* AddLine(PlanarMap& map, Vertex& from, Vertex& to) {
  Edge* e = AllocEdge();
  Curve::SetLine(from.point, to.point, e->curve);
  e->half[1].flags = kHalfEdgeIsSecond;
  PushOnRing(from, e->half[0]);
  PushOnRing(to, e->half[1]);
  Rect bounds;
  Curve::Bounds(e->curve, bounds);
  AddToCell(map, kQuadEdgeItems, e->link, bounds);
  // The edge is linked without LinkEdge, so the count is kept in step here; the checker compares
  // it with the edges found in the index.
  ++map.edgeCount;
  return e;
}

// Each ring here has two halves: put them in ascending angle order.
void SortTwoHalfRing(Vertex& v) {
  HalfEdge* first = v.firstHalf;
  HalfEdge* second = first->next;
  if (GetHalfEdgeAngle(*first) > GetHalfEdgeAngle(*second)) {
    v.firstHalf = second;
    second->next = first;
    // The old first half still points at the second. Left so, the two would point at each other
    // and the ring would never end.
    first->next = nullptr;
  }
  v.flags |= kVertexSorted;
}

// Only the first half and the count are stored in the loop, while all three halves point back to
// it. The new loop goes to the head of the top-level list.
Loop* AddLoop(PlanarMap& map, HalfEdge* halves[3]) {
  Loop* loop = AllocLoop();
  loop->map = &map;
  loop->firstHalf = halves[0];
  loop->edgeCount = 3;
  for (int i = 0; i < 3; ++i) halves[i]->loop = loop;
  Loop* first = map.loopRoot.firstChild;
  loop->next = first;
  if (first) first->prev = loop;
  map.loopRoot.firstChild = loop;
  return loop;
}

Triangle BuildTriangle(PlanarMap& map) {
  Triangle t{};
  t.a = AddVertex(map, {12800, 12800});
  t.b = AddVertex(map, {64000, 12800});
  t.c = AddVertex(map, {12800, 51200});
  t.ab = AddLine(map, *t.a, *t.b);
  t.bc = AddLine(map, *t.b, *t.c);
  t.ca = AddLine(map, *t.c, *t.a);
  // Sorting waits for all three edges, because A gets its second half only when CA is added.
  for (Vertex* v : {t.a, t.b, t.c}) SortTwoHalfRing(*v);
  HalfEdge* around[3] = {&t.ab->half[0], &t.bc->half[0], &t.ca->half[0]};
  // Half 1 runs against its edge, so the order is B->A, A->C, C->B, which closes at B.
  HalfEdge* inside[3] = {&t.ab->half[1], &t.ca->half[1], &t.bc->half[1]};
  t.around = AddLoop(map, around);
  t.inside = AddLoop(map, inside);
  return t;
}

TEST(PlanarMapTest, ConstructedMapHasNoIndexUntilInitialised) {
  PlanarMap map;
  EXPECT_EQ(map.index.root, nullptr);
  EXPECT_EQ(map.editCounter, 0);
  EXPECT_NE(CheckMapInvariants(map), "");

  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  ASSERT_NE(map.index.root, nullptr);
  EXPECT_EQ(map.index.root->rect, kDefaultMapBounds);
  EXPECT_EQ(map.index.rootLevel, 1);
  EXPECT_EQ(map.index.lowestRootLevel, kQuadLowestRootLevel);
  EXPECT_EQ(map.index.targetDepth, kMapIndexDepth);
  EXPECT_EQ(map.editCounter, 1);
  EXPECT_TRUE(Rect::IsEmpty(map.changedArea));
  EXPECT_TRUE(Rect::IsEmpty(map.changedGeometry));
  EXPECT_TRUE(Rect::IsEmpty(map.rebuild));
  EXPECT_EQ(map.flags, 0);
  EXPECT_EQ(map.edgeCount, 0);
  EXPECT_EQ(map.fills.count, 0);
  EXPECT_EQ(map.lines.count, 0);
  EXPECT_EQ(CheckMapInvariants(map), "");

  const Rect page = {-0x10000, 0x10000, 0, 0x20000};
  PlanarMap small;
  ASSERT_EQ(InitPlanarMap(small, &page), 0);
  EXPECT_EQ(small.index.root->rect, page);
}

TEST(PlanarMapTest, FreeingReturnsEveryRecordAndTheMapCanStartAgain) {
  const MapPoolUsage before = GetMapPoolUsage();
  {
    PlanarMap scoped;
    ASSERT_EQ(InitPlanarMap(scoped, nullptr), 0);
    BuildTriangle(scoped);
  }
  EXPECT_EQ(GetMapPoolUsage(), before) << "the destructor frees the contents";

  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  BuildTriangle(map);
  FillStyle red{};
  red.colour = 0xFF0000FF;
  ASSERT_EQ(FindOrAddFillStyle(map, red), 1);
  // The counts must rise first; otherwise the equal usage after freeing would prove nothing.
  EXPECT_EQ(GetMapPoolUsage().edges, before.edges + 3);
  EXPECT_EQ(GetMapPoolUsage().loops, before.loops + 2);

  FreePlanarMapContents(map);
  EXPECT_EQ(GetMapPoolUsage(), before);
  EXPECT_EQ(map.index.root, nullptr);
  EXPECT_EQ(map.loopRoot.firstChild, nullptr);
  EXPECT_EQ(map.fills.items, nullptr);
  EXPECT_EQ(map.fills.count, 0);
  EXPECT_EQ(map.edgeCount, 0);

  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  BuildTriangle(map);
  EXPECT_EQ(CheckMapInvariants(map), "");
}

// Edit numbers must not wrap after 32767 edits: undo tells the edges of
// one edit from another by their stamps.
TEST(PlanarMapTest, EditNumbersKeepCountingPastSixteenBits) {
  PlanarMap map;
  ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
  // Each pass ends two edits, one for linking and one for deleting. The first edge is stamped
  // 32767, the second 32769, and the counter finishes at 32771.
  map.editCounter = INT16_MAX;
  int32_t stamps[2];
  for (int32_t& stamp : stamps) {
    Edge* edge = nullptr;
    ASSERT_EQ(NewEdge(CurveOf("12800,12800 64000,12800"), edge), 0);
    ASSERT_EQ(LinkEdge(map, *edge), 0);
    Rect oldArea, newArea;
    EndMapEdit(map, oldArea, newArea);
    // The stamp is read before DeleteEdge, while the edge is still in the map.
    stamp = edge->editStamp;
    ASSERT_EQ(DeleteEdge(map, *edge), 0);
    EndMapEdit(map, oldArea, newArea);
  }
  EXPECT_EQ(stamps[0], INT16_MAX);
  EXPECT_EQ(stamps[1], INT16_MAX + 2);
  EXPECT_EQ(map.editCounter, INT16_MAX + 4);
}

// Public: the breakage table's functions take the fixture.
class MapCheckTest : public testing::Test {
 public:
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    t = BuildTriangle(map);
    ASSERT_EQ(CheckMapInvariants(map), "") << "the intact triangle is consistent";
  }

  // Records a case took out of the map are not freed with it.
  void TearDown() override {
    // An edge outside any cell list has a null prevLink. This has to be read before the map's
    // contents are freed, as the linked edges are gone afterwards.
    std::vector<Edge*> loose;
    for (Edge* e : {t.ab, t.bc, t.ca}) {
      if (!e->link.prevLink) loose.push_back(e);
    }
    FreePlanarMapContents(map);
    for (Edge* e : loose) FreeEdgeRecord(e);
    if (detachedLoop) FreeLoopRecord(detachedLoop);
    // TearDown runs again for the next case, and a stale pointer here would free the loop twice.
    detachedLoop = nullptr;
  }

  static void DropFromRing(Vertex& v, HalfEdge& h) {
    // The half must be in this ring, since the walk stops only on finding it. Holding the address
    // of the link lets the first half be removed like any other.
    HalfEdge** link = &v.firstHalf;
    while (*link != &h) link = &(*link)->next;
    *link = h.next;
    h.next = nullptr;
  }

  PlanarMap map;
  Triangle t{};
  Loop* detachedLoop = nullptr;
};

TEST_F(MapCheckTest, EachBrokenInvariantIsReported) {
  struct Case {
    const char* breakage;
    // A plain function pointer takes only lambdas without captures, so the fixture is passed in as
    // an argument.
    void (*apply)(MapCheckTest&);
    const char* expected;  // part of the message
  };
  const Case cases[] = {
      {"an edge unlinked from its cell list", [](MapCheckTest& f) { RemoveFromCell(f.t.ab->link); },
       "not in the index"},
      {"an edge in the wrong cell",
       [](MapCheckTest& f) {
         // The edge stays properly linked, but in the root's list rather than in the cell its
         // bounds call for, so only its placement is wrong.
         RemoveFromCell(f.t.bc->link);
         LinkIntoCell(*f.map.index.root, kQuadEdgeItems, f.t.bc->link);
       },
       "belongs in the cell"},
      {"a vertex in the wrong cell",
       [](MapCheckTest& f) {
         RemoveFromCell(f.t.c->link);
         LinkIntoCell(*f.map.index.root, kQuadVertexItems, f.t.c->link);
       },
       "belongs in the cell"},
      {"a broken back link in a cell list",
       [](MapCheckTest& f) { f.t.ca->link.prevLink = &f.t.ca->link.next; }, "back link"},
      {"a wrong edge count", [](MapCheckTest& f) { f.map.edgeCount = 4; },
       "counts 4 edges but its index holds 3"},
      {"a half-edge missing from its vertex's ring",
       [](MapCheckTest& f) { DropFromRing(*f.t.b, f.t.ab->half[1]); }, "missing from the ring"},
      {"a half-edge without the second-half flag",
       [](MapCheckTest& f) { f.t.bc->half[1].flags = 0; }, "second-half flag"},
      {"a vertex away from its half-edges", [](MapCheckTest& f) { f.t.a->point.x += 128; },
       "starts away from its vertex"},
      {"an unsorted ring marked sorted",
       [](MapCheckTest& f) {
         // Moves the first half behind the other one and leaves kVertexSorted set, so the flag no
         // longer matches the order.
         HalfEdge* first = f.t.a->firstHalf;
         DropFromRing(*f.t.a, *first);
         f.t.a->firstHalf->next = first;
       },
       "is marked sorted"},
      {"a loop half pointing at another loop",
       [](MapCheckTest& f) { f.t.bc->half[0].loop = f.t.inside; }, "does not point at it"},
      {"a loop counting too many halves", [](MapCheckTest& f) { f.t.around->edgeCount = 4; },
       "closes after 3 half-edges but counts 4"},
      {"a loop counting too few halves", [](MapCheckTest& f) { f.t.inside->edgeCount = 2; },
       "does not close"},
      {"a half-edge pointing at a loop outside the tree",
       [](MapCheckTest& f) {
         // `inside` went in last, so it heads the top-level list.
         f.map.loopRoot.firstChild = f.t.around;
         f.t.around->prev = nullptr;
         // The map can no longer reach this loop, so TearDown has to free it.
         f.detachedLoop = f.t.inside;
       },
       "not in the map's loop tree"},
  };
  for (const Case& c : cases) {
    // The first pass discards the triangle the framework has already set up, so every case starts
    // from an intact one.
    TearDown();
    SetUp();
    c.apply(*this);
    std::string message = CheckMapInvariants(map);
    EXPECT_NE(message.find(c.expected), std::string::npos)
        << c.breakage << ": got \"" << message << "\"";
  }
}

TEST_F(MapCheckTest, ReportsTheCoordinatesOfTheFault) {
  t.a->point.x += 128;
  // 12800 + 128 is 12928, so the message must give the vertex's moved position, not the edge's
  // unchanged start at 12800.
  EXPECT_NE(CheckMapInvariants(map).find("(12928,12800)"), std::string::npos)
      << CheckMapInvariants(map);
}

}  // namespace
}  // namespace penmoor
