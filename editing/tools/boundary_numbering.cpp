#include "editing/tools/boundary_numbering.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

namespace {

void NumberLoop(const Loop& loop, BoundaryNumbering& numbering) {
  numbering.loops.push_back(&loop);
  const auto number = static_cast<uint32_t>(numbering.loops.size());
  int64_t s = 0;
  ForEachLoopHalfEdge(loop, [&](HalfEdge& h) {
    // Every half-edge takes at least one step, so two different
    // half-edges never share a position.
    const int64_t length = Curve::Length(EdgeOf(&h)->curve);
    const int64_t step = std::max<int64_t>(1, length / numbering.stepLength);
    numbering.positions[&h] = {number, s, s + step};
    s += step;
    return 0;
  });
  numbering.totals.push_back(s);
}

// Where along its loop a point t (16.16) of the half-edge lies.
int64_t PositionAt(const BoundaryPosition& at, int32_t t) {
  return at.start + (((at.end - at.start) * t) >> kFixedFracBits);
}

int NumberedHalves(const BoundaryNumbering& numbering, const Edge& edge) {
  return (numbering.Find(&edge.half[0]) ? 1 : 0) + (numbering.Find(&edge.half[1]) ? 1 : 0);
}

}  // namespace

const BoundaryPosition* BoundaryNumbering::Find(const HalfEdge* h) const {
  const auto it = positions.find(h);
  return it == positions.end() ? nullptr : &it->second;
}

void NumberLoopBoundaries(const PlanarMap& map, const Loop* loop, int32_t gap,
                          BoundaryNumbering& numbering) {
  numbering.positions.clear();
  numbering.loops.clear();
  numbering.totals.clear();
  // A gap under eight map units would make the step zero.
  numbering.stepLength = std::max(1, gap / kBoundaryStepsPerGap);
  if (loop) NumberLoop(*loop, numbering);
  const Loop* first = loop ? loop->firstChild : map.loopRoot.firstChild;
  for (const Loop* sibling = first; sibling; sibling = sibling->next) {
    NumberLoop(*sibling, numbering);
  }
}

bool NearAlongBoundary(const BoundaryNumbering& numbering, const HalfEdge& h1, int32_t t1,
                       const HalfEdge& h2, int32_t t2) {
  const BoundaryPosition* a = numbering.Find(&h1);
  const BoundaryPosition* b = numbering.Find(&h2);
  if (!a || !b || a->loop != b->loop) return false;
  const int64_t apart = std::abs(PositionAt(*a, t1) - PositionAt(*b, t2));
  // Round the loop's start, the far end of the numbering is near its
  // beginning.
  return apart < kNearAlongBoundarySteps ||
         apart > numbering.totals[a->loop - 1] - kNearAlongBoundarySteps;
}

bool IsInsideNumberedBoundary(const PlanarMap& map, const BoundaryNumbering& numbering,
                              const Point& p, bool haveLoop) {
  // Without a loop the open paper counts as inside: one crossing more.
  int64_t crossings = haveLoop ? 0 : 1;
  const Rect ray = {p.x, INT32_MAX, p.y, p.y};
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &ray);
  while (Edge* edge = NextEdge(scan)) {
    // An edge numbered on both sides (a line inside the face, an open
    // outline) is crossed into and out of at once.
    const int halves = NumberedHalves(numbering, *edge);
    if (halves != 0) crossings += halves * Curve::CountCrossings(edge->curve, p, 0);
  }
  return crossings & 1;
}

}  // namespace penmoor
