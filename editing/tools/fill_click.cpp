#include "editing/tools/fill_click.h"

#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

namespace {

bool IsFaucet(const FillStyle& fill) { return fill.colour == 0; }

int RemoveSelectedLines(PlanarMap& map) {
  LineStyle none{};
  return ApplySelectedLineStyle(map, kStyleApply, none);
}

// The Faucet on a line: a selected line takes every selected line and
// fill with it, any other loses its run of edges between branch points.
int ClearLine(PlanarMap& map, Edge& edge, FillStyle& noFill) {
  if (!IsEdgeLineSelected(edge)) return RestyleLineChain(map, edge, 0);
  if (RemoveSelectedLines(map) != 0) return -1;
  return ApplySelectedFillStyle(map, kStyleApply, noFill);
}

// A click on a selected fill restyles the selection as a whole, gaps and
// all left as they are.
int RestyleSelection(PlanarMap& map, FillStyle& fill, const PlaceFillHook& placeFill) {
  if (placeFill) placeFill(map, nullptr, fill);
  if (ApplySelectedFillStyle(map, kStyleApply, fill) != 0) return -1;
  return IsFaucet(fill) ? RemoveSelectedLines(map) : 0;
}

}  // namespace

int FillAt(PlanarMap& map, const FillClickHit& hit, const FillClick& click, FillStyle& fill,
           const PlaceFillHook& placeFill) {
  if (hit.childObject) return 0;
  if (IsFaucet(fill) && hit.edge && HasStyle(hit.edge->line)) {
    return ClearLine(map, *hit.edge, fill);
  }
  Loop* loop = FindLoopAtPoint(map, click.point);
  if (loop && IsLoopFillSelected(*loop)) return RestyleSelection(map, fill, placeFill);
  if (click.gap > 0 && CloseGaps(map, loop, click.gap, click.visibleArea, click.clock) != 0) {
    return -1;
  }
  loop = FindLoopAtPoint(map, click.point);
  if (!loop) return 0;
  if (placeFill) placeFill(map, loop, fill);
  uint16_t index = 0;
  if (!IsFaucet(fill)) {
    index = FindOrAddFillStyle(map, fill);
    if (index == 0) return -1;
  }
  SetLoopFillWithHoles(*loop, index);
  return 0;
}

}  // namespace penmoor
