// The undo log of one edit: the state of every edge before its first
// change in the edit, in pooled blocks of 32. Edges the edit created are
// not logged; their edit stamp finds them, within the area the log
// keeps of every edge it stamped. An edge keeps a stamp only while later
// edits leave it be, and their undo puts it back where it was, so the
// edges carrying the stamp at replay lie in that area.
//
// Undoing edit E deletes the edges stamped E and re-creates the saved
// ones with restore stamp E. The log recorded meanwhile has direction 1
// and saves restore stamps, so replaying it (redo) deletes the edges the
// undo restored and re-creates E's own edges with edit stamp E.
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/planar/edges.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

ChangeBlockSource blockSource = AllocChangeBlock;

// The stamp a log of this direction saves and overwrites.
int32_t& LoggedStamp(const MapChangeLog& log, Edge& edge) {
  return log.direction == 0 ? edge.editStamp : edge.restoreStamp;
}

// Deleting logs each edge into the map's open log, for the way back.
int DeleteReplayedEdges(PlanarMap& map, const MapChangeLog& log) {
  if (Rect::IsEmpty(log.area)) return 0;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &log.area);
  // The scan runs one item ahead, so the edge it returned may go.
  while (Edge* edge = NextEdge(scan)) {
    if (LoggedStamp(log, *edge) == log.editNumber && DeleteEdge(map, *edge) != 0) return -1;
  }
  return 0;
}

int RestoreSavedEdge(PlanarMap& map, const MapChangeLog& log, const SavedEdge& saved) {
  Edge* edge = nullptr;
  if (NewEdge(saved.curve, edge) != 0) return -1;
  edge->line = saved.line;
  edge->half[0].fill = saved.fill0;
  edge->half[1].fill = saved.fill1;
  if (LinkEdge(map, *edge) != 0) return -1;
  const bool undoing = log.direction == 0;
  edge->editStamp = undoing ? saved.savedStamp : log.editNumber;
  edge->restoreStamp = undoing ? log.editNumber : saved.savedStamp;
  return 0;
}

}  // namespace

void NoteStampedEdge(MapChangeLog& log, const Edge& edge) {
  Rect bounds;
  Curve::Bounds(edge.curve, bounds);
  Rect::Union(log.area, bounds, log.area);
}

void SetChangeBlockSource(ChangeBlockSource source) {
  blockSource = source ? source : AllocChangeBlock;
}

void StartChangeLog(MapChangeLog& log, PlanarMap& map) {
  log.map = &map;
  log.first = nullptr;
  Rect::SetEmpty(log.area);
  log.editNumber = map.editCounter;
  log.direction = 0;
  map.openLog = &log;
}

int LogEdge(MapChangeLog& log, Edge& edge) {
  MapChangeBlock* head = log.first;
  if (!head || head->used == MapChangeBlock::kEntries) {
    head = blockSource();
    if (!head) return -1;
    head->used = 0;
    head->next = log.first;
    log.first = head;
  }
  int32_t& stamp = LoggedStamp(log, edge);
  head->entries[head->used++] = {edge.curve, edge.half[0].fill, edge.half[1].fill, edge.line,
                                 stamp};
  stamp = log.editNumber;
  NoteStampedEdge(log, edge);
  return 0;
}

int ReplayChangeLog(MapChangeLog& log) {
  PlanarMap& map = *log.map;
  BeginMapChange(map);
  if (map.openLog) map.openLog->editNumber = log.editNumber;
  if (DeleteReplayedEdges(map, log) != 0) return -1;
  for (const MapChangeBlock* block = log.first; block; block = block->next) {
    for (int i = 0; i < block->used; ++i) {
      if (RestoreSavedEdge(map, log, block->entries[i]) != 0) return -1;
    }
  }
  return 0;
}

void FreeChangeLog(MapChangeLog& log) {
  while (MapChangeBlock* block = log.first) {
    log.first = block->next;
    FreeChangeBlock(block);
  }
}

}  // namespace penmoor
