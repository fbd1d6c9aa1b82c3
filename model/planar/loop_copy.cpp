// Copying the edges of a loop, or of a loop and everything nested in it,
// into another map: each edge once, styles remapped, linked as they are
// (the source is planar already, so no intersection is needed).
#include <cstdint>

#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// Both halves take the stamp, so the loop on the other side of an edge
// finds it copied.
int CopyEdgeOnce(const PlanarMap& source, HalfEdge& h, PlanarMap& target, int32_t stamp) {
  if (h.visit == stamp) return 0;
  h.visit = stamp;
  Twin(&h)->visit = stamp;
  Edge* edge = EdgeOf(&h);
  Edge* copy = nullptr;
  if (NewEdge(edge->curve, copy) != 0) return -1;
  CopyEdgeStylesAcross(source, *edge, target, *copy);
  return LinkEdge(target, *copy);
}

// Pre-order successor of loop within the subtree of top.
const Loop* NextInSubtree(const Loop& top, const Loop& loop) {
  if (loop.firstChild) return loop.firstChild;
  const Loop* cur = &loop;
  while (cur != &top && !cur->next) cur = ParentLoop(*cur);
  return cur == &top ? nullptr : cur->next;
}

}  // namespace

int CopyLoopEdges(const Loop& loop, PlanarMap& target, int32_t stamp) {
  HalfEdge* h = loop.firstHalf;
  do {
    if (CopyEdgeOnce(*loop.map, *h, target, stamp) != 0) return -1;
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
  return 0;
}

int CopyLoopTreeEdges(const Loop& loop, PlanarMap& target) {
  const int32_t stamp = NextVisitStamp();
  for (const Loop* cur = &loop; cur; cur = NextInSubtree(loop, *cur)) {
    if (CopyLoopEdges(*cur, target, stamp) != 0) return -1;
  }
  return 0;
}

}  // namespace penmoor
