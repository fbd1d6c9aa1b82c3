// Which loop contains a point: even-odd ray crossings toward +x, counted
// along the loop when it is short, in the loop's crossing bands while
// loops are built, and through the map's index otherwise.
#include <cstdint>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/planar/loop_child_index.h"
#include "model/planar/loop_crossing_bands.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// Up to this many half-edges, walking the loop is cheaper than scanning
// the index cells along the ray.
constexpr uint16_t kWalkedLoopLimit = 20;

int32_t CrossingsAlongLoop(const Loop& loop, const Point& p) {
  int32_t sum = 0;
  HalfEdge* h = loop.firstHalf;
  do {
    sum += Curve::CountCrossings(EdgeOf(h)->curve, p, 0);
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
  return sum;
}

// Only edges the ray can meet, each counted once per half on the loop.
int32_t CrossingsThroughIndex(const Loop& loop, const Point& p) {
  const Rect ray = {p.x, loop.bounds.xmax, p.y, p.y};
  IndexScan scan;
  StartIndexScan(scan, loop.map->index, kQuadEdgeItems, &ray);
  int32_t sum = 0;
  while (Edge* edge = NextEdge(scan)) {
    const int halvesOnLoop = (edge->half[0].loop == &loop) + (edge->half[1].loop == &loop);
    if (halvesOnLoop) sum += halvesOnLoop * Curve::CountCrossings(edge->curve, p, 0);
  }
  return sum;
}

// Siblings are disjoint, so the first that holds p is the only one; an
// indexed parent is asked only for the children around p.
Loop* FirstSiblingContaining(Loop& first, const Point& p) {
  Loop* parent = first.indexParent;
  if (parent && parent->childIndex && parent->firstChild == &first) {
    thread_local std::vector<Loop*> around;
    Rect at;
    Rect::FromPoint(p, at);
    FindChildrenOverlapping(*parent, at, around);
    for (Loop* child : around) {
      if (IsPointInLoop(*child, p)) return child;
    }
    return nullptr;
  }
  for (Loop* loop = &first; loop; loop = loop->next) {
    if (IsPointInLoop(*loop, p)) return loop;
  }
  return nullptr;
}

}  // namespace

bool IsPointInLoop(const Loop& loop, const Point& p) {
  if ((loop.flags & kLoopZeroArea) || !Rect::ContainsPoint(loop.bounds, p)) return false;
  if (loop.edgeCount <= kWalkedLoopLimit) return CrossingsAlongLoop(loop, p) & 1;
  if (CrossingBandScope* scope = CrossingBandScope::Current()) {
    if (const LoopCrossingBands* bands = scope->BandsOf(loop)) return CountBandCrossings(*bands, p) & 1;
  }
  return CrossingsThroughIndex(loop, p) & 1;
}

Loop* FindInnermostLoop(Loop* first, const Point& p) {
  Loop* innermost = nullptr;
  for (Loop* level = first; level; level = innermost->firstChild) {
    Loop* holder = FirstSiblingContaining(*level, p);
    if (!holder) break;
    innermost = holder;
  }
  return innermost;
}

Loop* FindLoopAtPoint(PlanarMap& map, const Point& p) {
  // A tree left half-built would give a wrong answer, not none.
  if (BuildLoops(map) != 0) return nullptr;
  return FindInnermostLoop(map.loopRoot.firstChild, p);
}

}  // namespace penmoor
