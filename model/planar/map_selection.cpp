// The selection state of a map: bit 15 of a line index marks the line
// selected, bit 15 of a fill index the area on that side. Changes go
// through TouchEdge, so selecting is undoable like any other edit.
#include <cstdint>

#include "model/geometry/quad_tree.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

uint16_t WithSelection(uint16_t index, bool on) {
  return on ? static_cast<uint16_t>(index | kStyleSelectedBit)
            : static_cast<uint16_t>(index & kStyleIndexMask);
}

// Every edge of the map given to visit until it fails; 0 or -1.
template <class Visit>
int ForEachEdge(PlanarMap& map, Visit visit) {
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    if (visit(*edge) != 0) return -1;
  }
  return 0;
}

// Every loop of the map in walk order; 0, or -1 when the loops could not
// be built or the walk could not go deep enough.
template <class Visit>
int ForEachLoop(PlanarMap& map, Visit visit) {
  LoopWalk walk;
  if (StartLoopWalk(walk, map) != 0) return -1;
  while (Loop* loop = NextLoop(walk)) visit(*loop);
  return walk.outOfMemory ? -1 : 0;
}

// The selected parts of an edge, remapped into target; the rest cleared.
int NewSelectedPartCopy(const PlanarMap& source, const Edge& edge, PlanarMap& target,
                        Edge*& copy) {
  if (NewEdge(edge.curve, copy) != 0) return -1;
  if (IsEdgeLineSelected(edge)) copy->line = RemapLineStyle(source, edge.line, target);
  for (int side = 0; side < 2; ++side) {
    const uint16_t fill = edge.half[side].fill;
    if (fill & kStyleSelectedBit) copy->half[side].fill = RemapFillStyle(source, fill, target);
  }
  return 0;
}

}  // namespace

int SetEdgeLineSelected(PlanarMap& map, Edge& edge, bool on) {
  if (!HasStyle(edge.line)) return 0;
  const uint16_t line = WithSelection(edge.line, on);
  if (line == edge.line) return 0;
  if (TouchEdge(map, edge) != 0) return -1;
  edge.line = line;
  return 0;
}

bool IsEdgeLineSelected(const Edge& edge) { return edge.line & kStyleSelectedBit; }

bool EdgeHasSelection(const Edge& edge) {
  return (edge.line | edge.half[0].fill | edge.half[1].fill) & kStyleSelectedBit;
}

bool VertexHasSelection(const Vertex& vertex) {
  for (HalfEdge* h = vertex.firstHalf; h; h = h->next) {
    if (EdgeHasSelection(*EdgeOf(h))) return true;
  }
  return false;
}

// The answer is kept only while no edit is open: changes inside an open
// edit do not reopen it, so an answer cached then could go stale.
bool MapHasSelection(PlanarMap& map) {
  if (map.flags & kMapSelectionKnown) return map.flags & kMapHasSelection;
  bool found = false;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    if (EdgeHasSelection(*edge)) {
      found = true;
      break;
    }
  }
  if (!(map.flags & kMapEditOpen)) {
    map.flags = static_cast<int16_t>(found ? map.flags | kMapHasSelection
                                           : map.flags & ~kMapHasSelection);
    map.flags |= kMapSelectionKnown;
  }
  return found;
}

bool IsLoopFillSelected(const Loop& loop) { return loop.fill & kStyleSelectedBit; }

void SetLoopFillSelected(Loop& loop, bool on) {
  SetLoopFillWithHoles(loop, HasStyle(loop.fill) ? WithSelection(loop.fill, on) : 0);
}

int SelectAllInMap(PlanarMap& map, bool on) {
  if (ForEachEdge(map, [&](Edge& edge) { return SetEdgeLineSelected(map, edge, on); }) != 0) {
    return -1;
  }
  return ForEachLoop(map, [&](Loop& loop) { SetLoopFillSelected(loop, on); });
}

int CopySelectionToMap(PlanarMap& source, PlanarMap& target) {
  // Into an empty map the pieces go as they are; otherwise they are one
  // batch, not cut against each other, whose styles win where they meet
  // the target's.
  const bool link = target.edgeCount == 0;
  const int32_t stamp = NextVisitStamp();
  return ForEachEdge(source, [&](Edge& edge) {
    if (!EdgeHasSelection(edge)) return 0;
    Edge* copy = nullptr;
    if (NewSelectedPartCopy(source, edge, target, copy) != 0) return -1;
    return link ? LinkEdge(target, *copy)
                : InsertEdge(target, *copy, stamp, kInsertLineWins | kInsertFillsWin);
  });
}

int DeleteSelectionInMap(PlanarMap& map) {
  const int linesGone = ForEachEdge(map, [&](Edge& edge) {
    if (!IsEdgeLineSelected(edge)) return 0;
    if (TouchEdge(map, edge) != 0) return -1;
    edge.line = 0;
    return 0;
  });
  if (linesGone != 0) return -1;
  const int fillsGone = ForEachLoop(map, [](Loop& loop) {
    if ((loop.flags & kLoopOuter) && IsLoopFillSelected(loop)) SetLoopFillWithHoles(loop, 0);
  });
  if (fillsGone != 0) return -1;
  return SelectAllInMap(map, false);
}

}  // namespace penmoor
