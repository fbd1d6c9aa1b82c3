// The life of a map: constructed empty, initialised with its index, and
// freed with every record it owns.
#include "model/planar/planar_map.h"

#include <cassert>

#include "model/geometry/mem.h"
#include "model/geometry/quad_tree.h"
#include "model/planar/edges.h"
#include "model/planar/loop_child_index.h"
#include "model/planar/loops.h"

namespace penmoor {

namespace {

template <class Style>
void ClearTable(StyleTable<Style>& table) {
  table = StyleTable<Style>{};
}

template <class Style>
void FreeTable(StyleTable<Style>& table) {
  MemFree(table.items);
  ClearTable(table);
}

// Every field zero, as a constructed map; the index must hold no cells.
void ClearMapFields(PlanarMap& map) {
  map.index.root = nullptr;
  map.index.rootLevel = 1;
  map.index.lowestRootLevel = kQuadLowestRootLevel;
  map.index.targetDepth = 0;
  map.loopRoot = Loop{};
  map.firstUnsettledLoop = nullptr;
  map.firstRegion = nullptr;
  map.changeCallback = nullptr;
  map.callbackOwner = nullptr;
  map.changedArea = Rect{};
  map.changedBoxes.clear();
  map.changedBoxesComplete = true;
  map.changedGeometry = Rect{};
  map.rebuild = Rect{};
  map.unsortedVertices = Rect{};
  map.orphanVertices = Rect{};
  map.emptiedCells = Rect{};
  map.changedEdges = {&map.changedEdges, &map.changedEdges};
  map.flags = 0;
  map.paintMark = 0;
  map.editCounter = 0;
  map.openLog = nullptr;
  ClearTable(map.fills);
  ClearTable(map.lines);
  map.edgeCount = 0;
}

// Every edge and vertex of the index back to its pool. The scan reads
// one item ahead, so the item it returned may be freed at once.
void FreeIndexedRecords(PlanarMap& map) {
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (QuadLink* link = NextIndexItem(scan)) FreeEdgeRecord(EdgeOfLink(link));
  StartIndexScan(scan, map.index, kQuadVertexItems, nullptr);
  while (QuadLink* link = NextIndexItem(scan)) FreeVertexRecord(VertexOfLink(link));
}

}  // namespace

PlanarMap::PlanarMap() { ClearMapFields(*this); }

PlanarMap::~PlanarMap() {
  if (index.root) FreePlanarMapContents(*this);
}

int InitPlanarMap(PlanarMap& map, const Rect* bounds) {
  assert(!map.index.root && "InitPlanarMap needs a new or freed map; free the old contents first.");
  ClearMapFields(map);
  map.editCounter = 1;
  Rect::SetEmpty(map.changedArea);
  Rect::SetEmpty(map.changedGeometry);
  Rect::SetEmpty(map.rebuild);
  Rect::SetEmpty(map.unsortedVertices);
  Rect::SetEmpty(map.orphanVertices);
  Rect::SetEmpty(map.emptiedCells);
  ForgetVertexAttachCache();
  return InitQuadTree(map.index, bounds ? *bounds : kDefaultMapBounds, kMapIndexDepth);
}

void FreePlanarMapContents(PlanarMap& map) {
  FreeLoopTree(map.loopRoot.firstChild);
  FreeLoopChildIndex(map.loopRoot);
  // A merge or lasso that failed half way leaves its regions behind.
  FreeRegions(map);
  if (map.index.root) FreeIndexedRecords(map);
  // Edges taken out of the map but not freed leave its changed ring.
  while (map.changedEdges.next != &map.changedEdges) {
    LeaveChangedRing(*EdgeOfChangedLink(map.changedEdges.next));
  }
  FreeQuadTree(map.index);
  FreeTable(map.fills);
  FreeTable(map.lines);
  // The cache may name vertices just freed.
  ForgetVertexAttachCache();
  ClearMapFields(map);
}

}  // namespace penmoor
