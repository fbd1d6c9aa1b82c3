// The Paint Bucket and the Faucet on lines and fills: set the style of
// every selected line or area (or of all of them), or read the style of
// the first one. Every line or area keeps its own selection state, except
// that an area left without a fill is no longer selected.
#include <cstdint>

#include "model/geometry/quad_tree.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

namespace {

uint16_t StyleIndex(uint16_t value) { return value & kStyleIndexMask; }

// FindOrAdd returns 0 both for "no style" and when the table is full or
// memory ran out; only the second is a failure. These are the styles it
// turns into 0 on purpose.
bool IsNoLine(const LineStyle& style) { return style.colour == 0 || style.width == 0; }
bool IsNoFill(const FillStyle& style) { return style.colour == 0; }

}  // namespace

int ApplySelectedLineStyle(PlanarMap& map, int flags, LineStyle& style) {
  const bool apply = flags & kStyleApply;
  const bool all = flags & kStyleAllParts;
  uint16_t line = 0;
  if (apply) {
    line = FindOrAddLineStyle(map, style);
    if (line == 0 && !IsNoLine(style)) return -1;
  }
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    if (!all && !IsEdgeLineSelected(*edge)) continue;
    if (!apply) {
      if (StyleIndex(edge->line) == 0) continue;
      line = edge->line;
      break;
    }
    if (StyleIndex(edge->line) == line) continue;
    if (TouchEdge(map, *edge) != 0) return -1;
    edge->line = static_cast<uint16_t>(line | (edge->line & kStyleSelectedBit));
  }
  if (!apply) GetLineStyle(map, line, style);
  return 0;
}

int ApplySelectedFillStyle(PlanarMap& map, int flags, FillStyle& style) {
  const bool apply = flags & kStyleApply;
  const bool all = flags & kStyleAllParts;
  uint16_t fill = 0;
  if (apply) {
    fill = FindOrAddFillStyle(map, style);
    if (fill == 0 && !IsNoFill(style)) return -1;
  }
  LoopWalk walk;
  if (StartLoopWalk(walk, map) != 0) return -1;
  while (Loop* loop = NextLoop(walk)) {
    if (!(loop->flags & kLoopOuter)) continue;
    if (!all && !IsLoopFillSelected(*loop)) continue;
    if (!apply) {
      if (StyleIndex(loop->fill) == 0) continue;
      fill = loop->fill;
      break;
    }
    if (loop->fill == fill) continue;
    // Without a fill there is nothing left to be selected.
    const uint16_t selected = loop->fill & kStyleSelectedBit;
    SetLoopFillWithHoles(*loop, fill ? static_cast<uint16_t>(fill | selected) : 0);
  }
  if (walk.outOfMemory) return -1;
  if (!apply) GetFillStyle(map, fill, style);
  return 0;
}

}  // namespace penmoor
