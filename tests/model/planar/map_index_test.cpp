#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

// Cells of the default page at the target depth (level 5) are 1/16 of
// the root on each side: the one at the origin spans x 0..207360,
// y 0..253440, with its centre at (103680, 126720).
constexpr Rect kOriginCellAtDepth = {0, 207360, 0, 253440};

struct QuadrantEdge {
  const char* curve;
  int quadrant;  // of kOriginCellAtDepth
};
const QuadrantEdge kTwoEdgesPerQuadrant[] = {
    {"10000,10000 20000,10000", 1},     {"30000,40000 50000,60000", 1},
    {"110000,10000 120000,20000", 0},   {"150000,50000 160000,50000", 0},
    {"10000,130000 20000,140000", 2},   {"50000,200000 60000,200000", 2},
    {"110000,130000 120000,140000", 3}, {"150000,200000 200000,250000", 3},
};
// Crosses both centre lines of kOriginCellAtDepth.
constexpr const char* kAcrossTheCentre = "100000,120000 110000,130000";

class MapIndexTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(InitPlanarMap(map, nullptr), 0); }

  Edge* AddEdge(const std::string& curve) {
    Edge* edge = AllocEdge();
    edge->curve = CurveOf(curve);
    Rect bounds;
    Curve::Bounds(edge->curve, bounds);
    AddToCell(map, kQuadEdgeItems, edge->link, bounds);
    return edge;
  }

  Vertex* AddVertex(Point p) {
    Vertex* vertex = AllocVertex();
    vertex->point = p;
    Rect at;
    Rect::FromPoint(p, at);
    AddToCell(map, kQuadVertexItems, vertex->link, at);
    return vertex;
  }

  void RemoveEdge(Edge* edge) {
    Rect::Union(map.emptiedCells, IndexedRect(kQuadEdgeItems, &edge->link), map.emptiedCells);
    RemoveEdgeFromCell(*edge);
    FreeEdgeRecord(edge);
  }

  // The cell whose list holds the item, searched through the whole tree.
  const QuadCell* Holding(const QuadLink& item, int kind) const {
    return Holding(*map.index.root, item, kind);
  }

  static const QuadCell* Holding(const QuadCell& cell, const QuadLink& item, int kind) {
    for (const QuadLink* link = cell.firstItem[kind]; link; link = link->next) {
      if (link == &item) return &cell;
    }
    for (const QuadCell* child : cell.children) {
      if (!child) continue;
      if (const QuadCell* found = Holding(*child, item, kind)) return found;
    }
    return nullptr;
  }

  PlanarMap map;
};

TEST_F(MapIndexTest, NinthEdgeSplitsACrowdedCellAndItsItemsSinkIntoChildren) {
  std::vector<Edge*> edges;
  for (const QuadrantEdge& e : kTwoEdgesPerQuadrant) edges.push_back(AddEdge(e.curve));
  Vertex* vertex = AddVertex({180000, 180000});  // in quadrant 3
  const QuadCell* cell = Holding(edges[0]->link, kQuadEdgeItems);
  ASSERT_NE(cell, nullptr);
  ASSERT_EQ(cell->rect, kOriginCellAtDepth);
  for (Edge* edge : edges) ASSERT_EQ(Holding(edge->link, kQuadEdgeItems), cell);
  EXPECT_EQ(cell->edgeCount, 8);
  EXPECT_FALSE(cell->hasChildren);
  EXPECT_FALSE(cell->overfull) << "eight edges do not crowd a cell";

  Edge* across = AddEdge(kAcrossTheCentre);

  EXPECT_TRUE(cell->overfull);
  EXPECT_TRUE(cell->hasChildren);
  EXPECT_EQ(Holding(across->link, kQuadEdgeItems), cell) << "a straddling edge stays";
  EXPECT_EQ(cell->edgeCount, 1);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    Rect child;
    GetChildCellRect(*cell, kTwoEdgesPerQuadrant[i].quadrant, child);
    const QuadCell* holder = Holding(edges[i]->link, kQuadEdgeItems);
    ASSERT_NE(holder, nullptr) << kTwoEdgesPerQuadrant[i].curve;
    EXPECT_EQ(holder->rect, child) << kTwoEdgesPerQuadrant[i].curve;
    EXPECT_EQ(holder->edgeCount, 2) << kTwoEdgesPerQuadrant[i].curve;
  }
  Rect quadrant3;
  GetChildCellRect(*cell, 3, quadrant3);
  ASSERT_NE(Holding(vertex->link, kQuadVertexItems), nullptr);
  EXPECT_EQ(Holding(vertex->link, kQuadVertexItems)->rect, quadrant3)
      << "vertices are re-added by their point too";
}

// Each split hands all nine edges to one child, which splits in turn,
// until the deepest level keeps them: 1/2048 of the root on each side.
TEST_F(MapIndexTest, CoincidentEdgesSinkToTheDeepestLevelAndStayThere) {
  std::vector<Edge*> edges;
  for (int i = 0; i < 10; ++i) edges.push_back(AddEdge("256,256 384,256"));
  const QuadCell* cell = Holding(edges[0]->link, kQuadEdgeItems);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->rect, (Rect{0, 0x32A000 >> 11, 0, 0x3DE000 >> 11}));
  for (Edge* edge : edges) EXPECT_EQ(Holding(edge->link, kQuadEdgeItems), cell);
  EXPECT_EQ(cell->edgeCount, 10);
  EXPECT_FALSE(cell->hasChildren);
}

TEST_F(MapIndexTest, ACellWithChildrenNeverSplits) {
  AddEdge("10000,10000 20000,10000");  // gives the root children
  // Root centre (1658880, 2027520): these straddle it and stay in the root.
  for (int i = 0; i < 9; ++i) {
    int32_t x = 1658000 + i * 128;
    AddEdge(std::to_string(x) + ",2027000 " + std::to_string(x + 1000) + ",2028000");
  }
  EXPECT_EQ(map.index.root->edgeCount, 9);
  EXPECT_FALSE(map.index.root->overfull);
}

TEST_F(MapIndexTest, EdgeScansRefreshCellCountsAndVertexScansReturnVertices) {
  Edge* kept = AddEdge("10000,10000 20000,10000");
  Edge* removed = AddEdge("30000,40000 50000,60000");
  AddEdge("110000,10000 120000,20000");
  Vertex* vertex = AddVertex({10000, 10000});
  QuadCell* cell = FindCell(map.index, Rect{10000, 20000, 10000, 10000}, false);
  ASSERT_EQ(Holding(kept->link, kQuadEdgeItems), cell);
  RemoveEdge(removed);
  EXPECT_EQ(cell->edgeCount, 3) << "removal leaves the count to the next edge scan";

  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  int returned = 0;
  while (Edge* edge = NextEdge(scan)) {
    EXPECT_NE(edge, removed);
    ++returned;
  }
  EXPECT_EQ(returned, 2);
  EXPECT_EQ(cell->edgeCount, 2);

  // A second scan counts again from zero rather than adding on.
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (NextEdge(scan)) {
  }
  EXPECT_EQ(cell->edgeCount, 2);

  StartIndexScan(scan, map.index, kQuadVertexItems, nullptr);
  EXPECT_EQ(NextVertex(scan), vertex);
  EXPECT_EQ(NextVertex(scan), nullptr);
}

TEST_F(MapIndexTest, PruningFreesEmptyBranchesAndKeepsTheRoot) {
  Edge* nearOrigin = AddEdge("10000,10000 20000,10000");
  Edge* farCorner = AddEdge("3000000,3900000 3010000,3900000");
  QuadCell* root = map.index.root;
  ASSERT_NE(Holding(farCorner->link, kQuadEdgeItems), root);

  RemoveEdge(farCorner);
  PruneMapIndex(map);
  EXPECT_EQ(root->children[3], nullptr) << "the far corner's branch is freed";
  EXPECT_EQ(Holding(nearOrigin->link, kQuadEdgeItems)->rect, kOriginCellAtDepth);

  RemoveEdge(nearOrigin);
  PruneMapIndex(map);
  EXPECT_EQ(map.index.root, root);
  EXPECT_FALSE(root->hasChildren);
  for (const QuadCell* child : root->children) EXPECT_EQ(child, nullptr);
  EXPECT_EQ(root->rect, kDefaultMapBounds);

  Edge* again = AddEdge("10000,10000 20000,10000");
  EXPECT_EQ(Holding(again->link, kQuadEdgeItems)->rect, kOriginCellAtDepth);
}

// Root centre (1658880, 2027520). Twelve lines across each centre line
// only, one across both: 25 straddlers crowd the root.
TEST_F(MapIndexTest, ARootCrowdedWithStraddlingEdgesSendsThoseAcrossOneLineDownItsStrips) {
  std::vector<Edge*> acrossX;  // horizontal, across the vertical centre line
  std::vector<Edge*> acrossY;  // vertical, across the horizontal centre line
  for (int i = 0; i < 12; ++i) {
    const std::string y = std::to_string(100000 + i * 160000);
    acrossX.push_back(AddEdge("1650000," + y + " 1670000," + y));
    const std::string x = std::to_string(1700000 + i * 130000);  // right of the centre
    acrossY.push_back(AddEdge(x + ",2020000 " + x + ",2035000"));
  }
  Edge* both = AddEdge("1650000,2020000 1670000,2035000");
  const QuadCell* root = map.index.root;

  EXPECT_TRUE(root->striped);
  EXPECT_EQ(Holding(both->link, kQuadEdgeItems), root) << "across both lines it stays";
  for (const auto& [edges, node] : {std::pair{acrossX, kStripHalvingY}, std::pair{acrossY, kStripHalvingX}}) {
    for (Edge* edge : edges) {
      const QuadCell* holder = Holding(edge->link, kQuadEdgeItems);
      ASSERT_NE(holder, nullptr);
      EXPECT_EQ(holder->node, node);
      Rect bounds;
      Curve::Bounds(edge->curve, bounds);
      EXPECT_EQ(FindCell(map.index, bounds, false), holder) << "found where it is";
    }
  }

  // A query near one line reads one strip node, not all 25 straddlers.
  const Rect nearFirst = {1655000, 1656000, 99000, 101000};
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &nearFirst);
  std::vector<Edge*> read;
  while (Edge* edge = NextEdge(scan)) read.push_back(edge);
  EXPECT_NE(std::find(read.begin(), read.end(), acrossX[0]), read.end());
  EXPECT_LE(read.size(), 8u);

  for (Edge* edge : acrossX) RemoveEdge(edge);
  for (Edge* edge : acrossY) RemoveEdge(edge);
  PruneMapIndex(map);
  EXPECT_EQ(root->children[kStripOfXStraddlers], nullptr);
  EXPECT_EQ(root->children[kStripOfYStraddlers], nullptr);
  EXPECT_EQ(Holding(both->link, kQuadEdgeItems), root);
}

// Long and short lines at random, so that cells of every level are
// striped: a scan returns exactly the edges a look at every edge finds.
TEST_F(MapIndexTest, ScansOfAStripedIndexFindWhatAFullLookFinds) {
  std::mt19937 gen(20);
  std::uniform_int_distribution<int32_t> coordinate(0, 3300000);
  std::uniform_int_distribution<int32_t> length(1, 400000);
  std::vector<Edge*> edges;
  for (int i = 0; i < 3000; ++i) {
    const int32_t x = coordinate(gen);
    const int32_t y = coordinate(gen);
    const int32_t d = length(gen) >> (i % 4 * 3);
    const bool horizontal = i % 2 == 0;
    edges.push_back(AddEdge(std::to_string(x) + "," + std::to_string(y) + " " +
                            std::to_string(horizontal ? x + d : x) + "," +
                            std::to_string(horizontal ? y : y + d)));
  }
  for (int q = 0; q < 200; ++q) {
    const int32_t x = coordinate(gen);
    const int32_t y = coordinate(gen);
    const int32_t d = length(gen) >> (q % 3 * 4);
    const Rect query = {x, x + d, y, y + d};
    std::vector<Edge*> expected;
    for (Edge* edge : edges) {
      Rect bounds;
      Curve::Bounds(edge->curve, bounds);
      if (Rect::Overlaps(bounds, query)) expected.push_back(edge);
    }
    std::vector<Edge*> found;
    IndexScan scan;
    StartIndexScan(scan, map.index, kQuadEdgeItems, &query);
    while (Edge* edge = NextEdge(scan)) {
      Rect bounds;
      Curve::Bounds(edge->curve, bounds);
      if (Rect::Overlaps(bounds, query)) found.push_back(edge);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found, expected) << "query " << query;
  }
  for (Edge* edge : edges) {
    Rect bounds;
    Curve::Bounds(edge->curve, bounds);
    ASSERT_EQ(FindCell(map.index, bounds, false), Holding(edge->link, kQuadEdgeItems));
  }
}

// Cells below the root holding nothing, however deep.
int EmptyCellsBelow(const QuadCell& cell) {
  int empty = 0;
  for (const QuadCell* child : cell.children) {
    if (!child) continue;
    if (!child->hasChildren && !child->firstItem[kQuadEdgeItems] && !child->firstItem[kQuadVertexItems]) ++empty;
    empty += EmptyCellsBelow(*child);
  }
  return empty;
}

// Pruning looks only where items left the index; after seeded random
// strokes, their undos and normalisation no empty cell is left anywhere.
TEST_F(MapIndexTest, EditsAndUndosLeaveNoEmptyCellOncePruned) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlanarMap drawing;
    ASSERT_EQ(InitPlanarMap(drawing, nullptr), 0);
    // Lined, so that normalisation keeps the strokes rather than removing
    // them as redundant and leaving the index nearly empty.
    const uint16_t line = SolidLine(drawing, 10, 0xFF000000);
    UndoRecorder undo(drawing);
    StrokeGenerator generator(seed, 12000, 100);
    for (int i = 0; i < 12; ++i) {
      ASSERT_EQ(AddStroke(drawing, generator.NextStroke(4), {line, 0, 0}), 0);
      ASSERT_EQ(NormalizePlanarMap(drawing), 0);
      CommitEdit(drawing);
      if (i % 3 == 1) {
        ASSERT_EQ(undo.ReplayLastLog(), 0);
        ASSERT_EQ(NormalizePlanarMap(drawing), 0);
      }
      ASSERT_EQ(EmptyCellsBelow(*drawing.index.root), 0) << "after stroke " << i;
    }
    EXPECT_GT(MapEdges(drawing).size(), 40u);
  }
}

bool HullMeets(const Edge& edge, const Rect& query) {
  Rect hull;
  Curve::HullBounds(edge.curve, hull);
  return Rect::Overlaps(hull, query);
}

void CollectCells(QuadCell& cell, std::vector<QuadCell*>& cells) {
  cells.push_back(&cell);
  for (QuadCell* child : cell.children) {
    if (child) CollectCells(*child, cells);
  }
}

std::vector<uint16_t> EdgeCounts(const std::vector<QuadCell*>& cells) {
  std::vector<uint16_t> counts;
  for (const QuadCell* cell : cells) counts.push_back(cell->edgeCount);
  return counts;
}

void SetEdgeCounts(const std::vector<QuadCell*>& cells, const std::vector<uint16_t>& counts) {
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->edgeCount = counts[i];
}

// The edges of a scan of the map over query whose hulls meet it, and the
// cell counts the scan leaves behind when every count starts at 999.
template <class Next>
std::vector<Edge*> ScanFromMarkedCounts(PlanarMap& map, const Rect& query, const std::vector<QuadCell*>& cells,
                                        std::vector<uint16_t>& counts, Next next) {
  SetEdgeCounts(cells, std::vector<uint16_t>(cells.size(), 999));
  std::vector<Edge*> met;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &query);
  while (Edge* edge = next(scan)) {
    if (HullMeets(*edge, query)) met.push_back(edge);
  }
  counts = EdgeCounts(cells);
  return met;
}


// Every cell counts the edges in its list and its reach covers their
// hulls.
void ExpectReachesCoverTheirEdges(const std::vector<QuadCell*>& cells) {
  for (const QuadCell* cell : cells) {
    uint32_t edges = 0;
    for (QuadLink* link = cell->firstItem[kQuadEdgeItems]; link; link = link->next) {
      ++edges;
      Rect hull;
      Curve::HullBounds(EdgeOfLink(link)->curve, hull);
      Rect joined;
      Rect::Union(cell->edgeReach, hull, joined);
      EXPECT_EQ(joined, cell->edgeReach) << "cell " << cell->rect;
      EXPECT_EQ(link->cell, cell);
    }
    EXPECT_EQ(cell->linkedEdges, edges) << "cell " << cell->rect;
  }
}

// Scans that pass over cells whose edges all miss the query meet the
// edges a full scan keeps, in its order, and leave the cell counts a
// full scan leaves, through strokes, undos and normalisation.
TEST_F(MapIndexTest, NearScansMeetWhatFullScansKeepAndCountAsTheyDo) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlanarMap drawing;
    ASSERT_EQ(InitPlanarMap(drawing, nullptr), 0);
    const uint16_t line = SolidLine(drawing, 10, 0xFF000000);
    ASSERT_EQ(LinkGridEdges(drawing, 60, 150, {1000, 1000}, SolidFill(drawing, 0xFF00C0FF),
                            SolidFill(drawing, 0xFFFFC000)),
              0);
    CommitEdit(drawing);
    UndoRecorder undo(drawing);
    StrokeGenerator generator(seed, 12000, 100);
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int32_t> coordinate(0, 12000 << 8);
    std::uniform_int_distribution<int32_t> size(0, 600 << 8);
    for (int i = 0; i < 10; ++i) {
      ASSERT_EQ(AddStroke(drawing, generator.NextStroke(3), {line, 0, 0}), 0);
      ASSERT_EQ(NormalizePlanarMap(drawing), 0);
      CommitEdit(drawing);
      if (i % 3 == 1) {
        ASSERT_EQ(undo.ReplayLastLog(), 0);
        ASSERT_EQ(NormalizePlanarMap(drawing), 0);
      }
      std::vector<QuadCell*> cells;
      CollectCells(*drawing.index.root, cells);
      ExpectReachesCoverTheirEdges(cells);
      for (int q = 0; q < 20; ++q) {
        const int32_t x = coordinate(gen);
        const int32_t y = coordinate(gen);
        const int32_t d = size(gen) >> (q % 3 * 4);
        const Rect query = {x, x + d, y, y + d};
        const std::vector<uint16_t> before = EdgeCounts(cells);
        std::vector<uint16_t> nearCounts, fullCounts;
        const std::vector<Edge*> near = ScanFromMarkedCounts(
            drawing, query, cells, nearCounts, [&](IndexScan& scan) { return NextEdgeNear(scan, drawing); });
        const std::vector<Edge*> full =
            ScanFromMarkedCounts(drawing, query, cells, fullCounts, [](IndexScan& scan) { return NextEdge(scan); });
        ASSERT_EQ(near, full) << "query " << query;
        ASSERT_EQ(nearCounts, fullCounts) << "query " << query;
        SetEdgeCounts(cells, before);
      }
    }
  }
}

}  // namespace
}  // namespace penmoor
