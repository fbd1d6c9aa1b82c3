// The map's layer over the quadtree core: edges count toward their cell,
// a crowded cell splits so its edges can sink deeper, a cell crowded with
// straddling edges is striped so they can sink into its strips, edge
// scans refresh the counts, and empty cells are pruned after an edit.
#include <cassert>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// A childless cell holding more edges than this splits below the target
// depth: sparse drawings stay shallow, dense ones stay searchable.
constexpr uint16_t kCellEdgeLimit = 8;

// A cell holding more straddling edges than this is striped. A few are
// cheaper to read than strip nodes are to visit; a grid's many lines
// across a large cell's centre are not.
constexpr uint16_t kStraddlingEdgeLimit = 16;

bool ShouldSplit(const QuadCell& cell) {
  return cell.edgeCount > kCellEdgeLimit && !cell.hasChildren && !cell.overfull;
}

// A cell that descends holds only edges that straddle its centre lines.
bool ShouldStripe(const QuadCell& cell) {
  return cell.edgeCount > kStraddlingEdgeLimit && cell.node == kQuadCellNode && !cell.striped;
}

// Takes a cell's list of one kind and leaves the cell's list empty.
QuadLink* DetachList(QuadCell& cell, int kind) {
  QuadLink* first = cell.firstItem[kind];
  cell.firstItem[kind] = nullptr;
  if (kind == kQuadEdgeItems) cell.linkedEdges = 0;
  return first;
}

// Unlinks the item (its list is already detached) and returns the next.
QuadLink* TakeItem(QuadLink& item) {
  QuadLink* next = item.next;
  item.next = nullptr;
  item.prevLink = nullptr;
  item.cell = nullptr;
  return next;
}

// A reach restarts with the first edge of an empty list, so edges that
// left do not widen it for ever.
void AddEdgeReach(QuadCell& cell, const Edge& edge) {
  Rect hull;
  Curve::HullBounds(edge.curve, hull);
  if (cell.linkedEdges == 0) {
    cell.edgeReach = hull;
  } else {
    Rect::Union(cell.edgeReach, hull, cell.edgeReach);
  }
  ++cell.linkedEdges;
}

// Empties the cell's list of one kind and adds its items again from the
// root.
void AddItemsAgain(PlanarMap& map, QuadCell& cell, int kind) {
  if (kind == kQuadEdgeItems) cell.edgeCount = 0;
  for (QuadLink* link = DetachList(cell, kind); link;) {
    QuadLink& item = *link;
    const Rect rect = IndexedRect(kind, &item);
    link = TakeItem(item);
    AddToCell(map, kind, item, rect);
  }
}

// The edge the scan holds next, counted toward the cell being read.
Edge* CountScanEdge(IndexScan& scan) {
  QuadLink* link = scan.item;
  scan.item = link->next;
  ++scan.cell->edgeCount;
  return EdgeOfLink(link);
}

}  // namespace

Rect IndexedRect(int kind, QuadLink* link) {
  Rect r;
  if (kind == kQuadEdgeItems) {
    Curve::Bounds(EdgeOfLink(link)->curve, r);
  } else {
    Rect::FromPoint(VertexOfLink(link)->point, r);
  }
  return r;
}

void AddToCell(PlanarMap& map, int kind, QuadLink& item, const Rect& rect) {
  QuadCell* cell = FindCell(map.index, rect, true);
  if (kind == kQuadEdgeItems) AddEdgeReach(*cell, *EdgeOfLink(&item));
  LinkIntoCell(*cell, kind, item);
  if (kind != kQuadEdgeItems) return;
  ++cell->edgeCount;
  if (ShouldSplit(*cell)) {
    SplitOverfullCell(map, *cell);
  } else if (ShouldStripe(*cell)) {
    // Vertices never straddle: they stay where they are.
    cell->striped = 1;
    AddItemsAgain(map, *cell, kQuadEdgeItems);
  }
}

// Marked overfull, the cell lets the descent continue below the target
// depth (down to kQuadMaxLevel); every item is added again from the root
// and sinks as deep as its Rect fits. Straddling items come back here.
void SplitOverfullCell(PlanarMap& map, QuadCell& cell) {
  cell.overfull = 1;
  AddItemsAgain(map, cell, kQuadEdgeItems);
  AddItemsAgain(map, cell, kQuadVertexItems);
}

Edge* NextEdge(IndexScan& scan) {
  assert(scan.kind == kQuadEdgeItems && "NextEdge needs a scan over edges.");
  if (!scan.item) {
    if (!NextIndexCell(scan)) return nullptr;
    scan.cell->edgeCount = 0;
  }
  return CountScanEdge(scan);
}

Edge* NextEdgeNear(IndexScan& scan, const PlanarMap& map) {
  // A curve moved in place may have left the reach of its cell.
  if (scan.item || (map.flags & kMapAwaitsReinsertion)) return NextEdge(scan);
  while (NextIndexCell(scan)) {
    QuadCell& cell = *scan.cell;
    if (Rect::Overlaps(cell.edgeReach, scan.query)) {
      cell.edgeCount = 0;
      return CountScanEdge(scan);
    }
    // Reading the cell would have counted every edge in it.
    cell.edgeCount = static_cast<uint16_t>(cell.linkedEdges);
  }
  return nullptr;
}

void RemoveEdgeFromCell(Edge& edge) {
  if (edge.link.cell) --edge.link.cell->linkedEdges;
  RemoveFromCell(edge.link);
}

Vertex* NextVertex(IndexScan& scan) {
  assert(scan.kind == kQuadVertexItems && "NextVertex needs a scan over vertices.");
  QuadLink* link = NextIndexItem(scan);
  return link ? VertexOfLink(link) : nullptr;
}

// The root stays even when empty: the map keeps its index.
void PruneMapIndex(PlanarMap& map) {
  if (map.index.root && !Rect::IsEmpty(map.emptiedCells)) PruneEmptyCells(*map.index.root, &map.emptiedCells);
  Rect::SetEmpty(map.emptiedCells);
}

}  // namespace penmoor
