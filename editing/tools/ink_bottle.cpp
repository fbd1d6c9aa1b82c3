/*
 * Gives clicked outlines a line style, with a hit edge taking precedence over a hit fill. On a
 * selected target the style goes to the whole selection; otherwise it goes to the edge's own line
 * chain, or to the outline of the face and its holes.
 */
#include "editing/tools/ink_bottle.h"

#include "editing/tools/stroke_to_shape.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

namespace {

// An edge with both halves on this loop is visited twice; the second visit writes the same index
// again.
int RestyleOneOutline(PlanarMap& map, const Loop& loop, uint16_t line) {
  return ForEachLoopHalfEdge(loop, [&](HalfEdge& h) {
    Edge& edge = *EdgeOf(&h);
    if (TouchEdge(map, edge) != 0) return -1;
    edge.line = line;
    return 0;
  });
}

int RestyleEdgeHit(PlanarMap& map, const LineStyle& style, Edge& edge) {
  if (IsEdgeLineSelected(edge)) {
    LineStyle applied = style;
    return ApplySelectedLineStyle(map, kStyleApply, applied);
  }
  uint16_t line = 0;
  if (FindOrAddPencilLine(map, style, line) != 0) return -1;
  return RestyleLineChain(map, edge, line);
}

int RestyleSelectedFillOutlines(PlanarMap& map, const LineStyle& style) {
  LoopWalk walk;
  if (StartLoopWalk(walk, map) != 0) return -1;
  while (Loop* loop = NextLoop(walk)) {
    // Holes are passed over here because RestyleLoopOutline reaches them through their outer loop.
    if (!(loop->flags & kLoopOuter) || !IsLoopFillSelected(*loop)) continue;
    if (RestyleLoopOutline(style, *loop) != 0) return -1;
  }
  // NextLoop's null also ends the loop when memory runs out, so the flag tells that from a
  // finished walk.
  return walk.outOfMemory ? -1 : 0;
}

}  // namespace

int RestyleLoopOutline(const LineStyle& style, Loop& loop) {
  PlanarMap& map = *loop.map;
  uint16_t line = 0;
  if (FindOrAddPencilLine(map, style, line) != 0) return -1;
  // A selected fill keeps its outline selected with it; no line is
  // never selected.
  if (HasStyle(line) && IsLoopFillSelected(loop)) line |= kStyleSelectedBit;
  if (RestyleOneOutline(map, loop, line) != 0) return -1;
  // This visits direct children only, not loops nested deeper.
  for (const Loop* hole = loop.firstChild; hole; hole = hole->next) {
    if (RestyleOneOutline(map, *hole, line) != 0) return -1;
  }
  return 0;
}

int ApplyInkBottle(PlanarMap& map, const LineStyle& style, const InkBottleHit& hit) {
  if (hit.edge) return RestyleEdgeHit(map, style, *hit.edge);
  if (!hit.fill) return 0;
  if (IsLoopFillSelected(*hit.fill)) return RestyleSelectedFillOutlines(map, style);
  return RestyleLoopOutline(style, *hit.fill);
}

}  // namespace penmoor
