// Selecting and restyling lines by following the topology: the smooth
// run of curves under a click, every line of one style connected to it,
// a fill with its outline and everything nested in it, and the run of
// edges between branch points that the Ink Bottle restyles.
#include <cstdint>

#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

namespace {

// A double click must not allocate, so the connected-lines walk keeps its
// pending vertices in a fixed array. 400 branch points waiting at once is
// far beyond a hand-drawn network of lines; past it a vertex is not
// pushed, and what lies only beyond it stays unreached.
constexpr int kConnectedLinesStackSize = 400;

int VertexDegree(const Vertex& v) { return (v.flags & kVertexDegreeMask) >> kVertexDegreeShift; }

bool StartsAtSmoothJoint(const HalfEdge& h) { return h.vertex->flags & kVertexSmoothJoint; }

// From h forward along its face while the joints are smooth: h is always
// visited, then each next half-edge that is unstamped and starts at a
// smooth joint. Each is stamped and handed to visit; 0 or visit's error.
//
//   ●──h──▶◉──n──▶◉────▶●     ◉ smooth joint, ● corner, branch or end
template <class Visit>
int WalkSmoothRun(HalfEdge* h, int32_t stamp, Visit visit) {
  do {
    h->visit = stamp;
    if (visit(*h) != 0) return -1;
    h = NextHalfEdgeOnFace(*h);
  } while (h->visit != stamp && StartsAtSmoothJoint(*h));
  return 0;
}

// From h forward along its face over unstamped half-edges whose edge has
// exactly line, through vertices where only two edges meet (a corner
// does not stop it, a branch point or an open end does). Each is stamped
// and handed to visit; 0 or visit's error.
template <class Visit>
int WalkLineRun(HalfEdge* h, uint16_t line, int32_t stamp, Visit visit) {
  while (h->visit != stamp && EdgeOf(h)->line == line) {
    h->visit = stamp;
    if (visit(*h) != 0) return -1;
    h = NextHalfEdgeOnFace(*h);
    if (VertexDegree(*h->vertex) != 2) break;
  }
  return 0;
}

}  // namespace

// The run is walked forward to its last half-edge, then back from that
// half-edge's twin, so the whole run is met however it was clicked; a
// closed run stops where its stamps begin.
int SelectSmoothChain(PlanarMap& map, Edge& edge, bool on) {
  HalfEdge* last = nullptr;
  WalkSmoothRun(&edge.half[0], NextVisitStamp(), [&](HalfEdge& h) {
    last = &h;
    return 0;
  });
  return WalkSmoothRun(Twin(last), NextVisitStamp(), [&](HalfEdge& h) {
    return SetEdgeLineSelected(map, *EdgeOf(&h), on);
  });
}

int SelectConnectedLines(PlanarMap& map, Edge& edge, bool on) {
  const uint16_t target = edge.line & kStyleIndexMask;
  Vertex* pending[kConnectedLinesStackSize];
  int count = 0;
  pending[count++] = edge.half[0].vertex;
  const int32_t stamp = NextVisitStamp();
  while (count > 0) {
    Vertex* v = pending[--count];
    for (HalfEdge* h = v->firstHalf; h; h = h->next) {
      Edge& e = *EdgeOf(h);
      if (h->visit == stamp || (e.line & kStyleIndexMask) != target) continue;
      HalfEdge* twin = Twin(h);
      h->visit = stamp;
      twin->visit = stamp;
      if (SetEdgeLineSelected(map, e, on) != 0) return -1;
      if (count < kConnectedLinesStackSize) pending[count++] = twin->vertex;
    }
  }
  return 0;
}

// Recursion goes one level per nesting of the loop tree; siblings are
// iterated.
int SelectLoopAndOutline(Loop& loop, bool on) {
  SetLoopFillSelected(loop, on);
  const int outline = ForEachLoopHalfEdge(
      loop, [&](HalfEdge& h) { return SetEdgeLineSelected(*loop.map, *EdgeOf(&h), on); });
  if (outline != 0) return -1;
  for (Loop* child = loop.firstChild; child; child = child->next) {
    if (SelectLoopAndOutline(*child, on) != 0) return -1;
  }
  return 0;
}

// Both walks share one stamp: the first finds the far end of the run,
// the second comes back over it from the other side and on past the
// clicked edge to the run's other end. The stamp also ends the first
// walk on a closed run (a square whose corners all have two edges).
int RestyleLineChain(PlanarMap& map, Edge& edge, uint16_t newLine) {
  const uint16_t oldLine = edge.line;
  const auto restyled = static_cast<uint16_t>(newLine | (oldLine & kStyleSelectedBit));
  const int32_t stamp = NextVisitStamp();
  HalfEdge* last = &edge.half[0];
  WalkLineRun(last, oldLine, stamp, [&](HalfEdge& h) {
    last = &h;
    return 0;
  });
  return WalkLineRun(Twin(last), oldLine, stamp, [&](HalfEdge& h) {
    Edge& e = *EdgeOf(&h);
    if (TouchEdge(map, e) != 0) return -1;
    e.line = restyled;
    return 0;
  });
}

}  // namespace penmoor
