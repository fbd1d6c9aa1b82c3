// Fill upkeep: making an area's fill uniform over its boundary, with or
// without its holes, and replacing one fill by another map-wide.
#include <cstdint>

#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

void SetLoopFill(Loop& loop, uint16_t fill) {
  loop.flags |= kLoopFillSet;
  loop.fill = fill;
  HalfEdge* h = loop.firstHalf;
  do {
    // An edge the undo log cannot record keeps its old fill.
    if (h->fill != fill && TouchEdge(*loop.map, *EdgeOf(h)) == 0) h->fill = fill;
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
}

void SetLoopFillWithHoles(Loop& loop, uint16_t fill) {
  SetLoopFill(loop, fill);
  for (Loop* child = loop.firstChild; child; child = child->next) {
    if (!(child->flags & kLoopOuter)) SetLoopFill(*child, fill);
  }
}

void ReplaceLoopFill(PlanarMap& map, uint16_t oldFill, uint16_t newFill) {
  LoopWalk walk;
  if (StartLoopWalk(walk, map) != 0) return;
  while (Loop* loop = NextLoop(walk)) {
    if ((loop->fill & kStyleIndexMask) != oldFill) continue;
    // Each area keeps its own selection state.
    const uint16_t selected = loop->fill & kStyleSelectedBit;
    SetLoopFill(*loop, newFill ? static_cast<uint16_t>((newFill & kStyleIndexMask) | selected) : 0);
  }
}

void SetHalfEdgeFill(HalfEdge& h, uint16_t fill) {
  if (h.fill == fill) return;
  if (h.loop) DiscardLoop(*h.loop);
  h.fill = fill;
}

}  // namespace penmoor
