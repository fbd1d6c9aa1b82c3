// Edges entering and leaving the index, and the edit bracket around every
// change of a map: the first change of an edge in an edit logs its old
// state and adds its old area to the changed area; the edit's close
// reports the old and the new areas in twips.
#include <new>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/changed_bands.h"
#include "model/planar/edges.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

bool IsIndexed(const Edge& edge) { return edge.link.prevLink != nullptr; }

void GrowRect(Rect& target, const Rect& by) { Rect::Union(target, by, target); }

// Hull bounds widened by half the painted line, in map units.
Rect EdgePaintedBox(const PlanarMap& map, const Edge& edge) {
  LineStyle style;
  GetLineStyle(map, edge.line, style);
  Rect painted;
  Curve::HullBounds(edge.curve, painted);
  Rect::Inset(-TwipsToMapUnits(GetLineHalfWidth(style)), painted);
  return painted;
}

// Beyond this many changed edges the pieces would collapse into the box
// anyway, so the boxes are no longer kept.
constexpr std::size_t kMaxKeptBoxes = 4096;

void KeepChangedBox(PlanarMap& map, const Rect& box) {
  if (!map.changedBoxesComplete) return;
  if (map.changedBoxes.size() >= kMaxKeptBoxes) {
    map.changedBoxesComplete = false;
    return;
  }
  try {
    map.changedBoxes.push_back(box);
  } catch (const std::bad_alloc&) {
    map.changedBoxesComplete = false;
  }
}

// Cuts the closing edit's pieces in map units from its old boxes and the
// boxes of the changed edges now in the map; false when the boxes are not
// all known.
bool CutEditPieces(PlanarMap& map, RectPieces& pieces) {
  ChangedLink& head = map.changedEdges;
  for (ChangedLink* link = head.next; link != &head && map.changedBoxesComplete; link = link->next) {
    const Edge& edge = *EdgeOfChangedLink(link);
    if (IsIndexed(edge) && (edge.flags & kEdgeChanged)) KeepChangedBox(map, EdgePaintedBox(map, edge));
  }
  if (!map.changedBoxesComplete) return false;
  CutChangedBands(map, map.changedBoxes, pieces);
  return true;
}

// Empties the kept boxes; a large edit's room is given back.
void ForgetChangedBoxes(PlanarMap& map) {
  constexpr std::size_t kKeptRoom = 256;
  if (map.changedBoxes.capacity() > kKeptRoom) {
    std::vector<Rect>().swap(map.changedBoxes);
  } else {
    map.changedBoxes.clear();
  }
  map.changedBoxesComplete = true;
}

// Flags the edge and puts it at the end of the map's changed ring (moving
// it from another map's ring, should it come from one).
void MarkEdgeChanged(PlanarMap& map, Edge& edge) {
  edge.flags |= kEdgeChanged;
  LeaveChangedRing(edge);
  ChangedLink& head = map.changedEdges;
  edge.changed.next = &head;
  edge.changed.prev = head.prev;
  head.prev->next = &edge.changed;
  head.prev = &edge.changed;
}

}  // namespace

int NewEdge(const Curve& curve, Edge*& edge) {
  edge = AllocEdge();
  if (!edge) return -1;
  *edge = Edge{};
  edge->curve = curve;
  edge->half[1].flags = kHalfEdgeIsSecond;
  return 0;
}

// New edges are counted in the edit without logging: undo finds them by
// their edit stamp.
void IndexEdge(PlanarMap& map, Edge& edge) {
  BeginMapChange(map);
  MarkEdgeChanged(map, edge);
  edge.editStamp = map.editCounter;
  edge.restoreStamp = 0;
  // Replaying the open log must find the edge again.
  if (map.openLog) NoteStampedEdge(*map.openLog, edge);
  Rect bounds;
  Curve::Bounds(edge.curve, bounds);
  AddToCell(map, kQuadEdgeItems, edge.link, bounds);
  ++map.edgeCount;
  GrowRect(map.changedGeometry, bounds);
  GrowRect(map.rebuild, bounds);
}

int LinkEdge(PlanarMap& map, Edge& edge) {
  IndexEdge(map, edge);
  if (AttachHalfEdge(map, edge.half[0]) != 0) return -1;
  return AttachHalfEdge(map, edge.half[1]);
}

// The changed bit is set only once the log holds the edge, so a failed
// attempt is logged on the next one.
int TouchEdge(PlanarMap& map, Edge& edge) {
  if (!(edge.flags & kEdgeChanged)) {
    BeginMapChange(map);
    if (map.openLog && LogEdge(*map.openLog, edge) != 0) return -1;
    const Rect painted = EdgePaintedBox(map, edge);
    GrowRect(map.changedArea, painted);
    KeepChangedBox(map, painted);
    MarkEdgeChanged(map, edge);
  }
  Rect hull;
  Curve::HullBounds(edge.curve, hull);
  GrowRect(map.changedGeometry, hull);
  return 0;
}

int UnlinkEdge(PlanarMap& map, Edge& edge) {
  if (!IsIndexed(edge)) return 0;
  if (TouchEdge(map, edge) != 0) return -1;
  for (HalfEdge& half : edge.half) {
    if (!half.vertex) continue;
    NoteVertexChange(map, *half.vertex);
    RemoveHalfEdgeFromVertex(half);
  }
  --map.edgeCount;
  Rect::Union(map.emptiedCells, IndexedRect(kQuadEdgeItems, &edge.link), map.emptiedCells);
  RemoveEdgeFromCell(edge);
  return 0;
}

int DeleteEdge(PlanarMap& map, Edge& edge) {
  if (UnlinkEdge(map, edge) != 0) return -1;
  FreeEdgeRecord(&edge);
  return 0;
}

void AddEdgeChangedArea(const PlanarMap& map, const Edge& edge, Rect& area) {
  GrowRect(area, EdgePaintedBox(map, edge));
}

void BeginMapChange(PlanarMap& map) {
  if (map.flags & kMapEditOpen) return;
  if (map.changeCallback) map.changeCallback(map.callbackOwner);
  map.flags |= kMapEditOpen;
  map.flags &= ~kMapSelectionKnown;
}

void ForgetEdgeChange(Edge& edge) {
  edge.flags &= ~kEdgeChanged;
  LeaveChangedRing(edge);
}

void EndMapEdit(PlanarMap& map, Rect& oldArea, Rect& newArea, RectPieces* pieces) {
  oldArea = map.changedArea;
  Rect::SetEmpty(map.changedArea);
  Rect::SetEmpty(newArea);
  RectPieces mapPieces;
  const bool cut = pieces != nullptr && CutEditPieces(map, mapPieces);
  ForgetChangedBoxes(map);
  // Only edges still in the map count; one taken out keeps its flag, as
  // it did when only the index was looked at.
  ChangedLink& head = map.changedEdges;
  while (head.next != &head) {
    Edge* edge = EdgeOfChangedLink(head.next);
    LeaveChangedRing(*edge);
    if (!IsIndexed(*edge) || !(edge->flags & kEdgeChanged)) continue;
    AddEdgeChangedArea(map, *edge, newArea);
    edge->flags &= ~kEdgeChanged;
  }
  if (!cut) {
    mapPieces.Add(oldArea);
    mapPieces.Add(newArea);
  }
  Rect::Shift(oldArea, -kMapFracBits, oldArea);
  Rect::Shift(newArea, -kMapFracBits, newArea);
  for (int i = 0; pieces != nullptr && i < mapPieces.count; ++i) {
    Rect twips;
    Rect::Shift(mapPieces.rects[i], -kMapFracBits, twips);
    pieces->Add(twips);
  }
  ++map.editCounter;
  map.flags &= ~kMapEditOpen;
  map.openLog = nullptr;
}

}  // namespace penmoor
