// The walk along a chain of alike edges that the outline drawing and the
// file exports share: from an edge backward through its start vertices'
// rings as long as the edges join, then forward along the face from the
// first edge so found.
#pragma once

#include <cstdint>

#include "model/planar/edges.h"
#include "model/planar/loops.h"

namespace penmoor {

// joins(edge) tells whether an edge belongs to the chain; it must refuse
// edges already handed out (visit marks them). Edges of the backward walk
// get backStamp; visit(half) gets every half-edge of the chain in order.
template <class Joins, class Visit>
void WalkEdgeChain(Edge& start, int32_t backStamp, const Joins& joins, const Visit& visit) {
  HalfEdge* first = &start.half[0];
  for (;;) {
    HalfEdge* previous = Twin(PrevHalfEdgeAtVertex(*first));
    Edge& edge = *EdgeOf(previous);
    if (!joins(edge)) break;
    edge.half[0].visit = backStamp;
    first = previous;
  }
  for (HalfEdge* h = first;;) {
    visit(*h);
    h = NextHalfEdgeOnFace(*h);
    const Edge& next = *EdgeOf(h);
    if (next.half[0].visit != backStamp && !joins(next)) break;
  }
}

}  // namespace penmoor
