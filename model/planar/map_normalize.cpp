// Normalisation at the end of an edit: pending edges go back in, each
// face's boundary takes one fill, invisible edges go, loose ends are
// mended, and the index drops what the edit left empty.
#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

// Five twips: below what a pen stroke can aim at on screen, so loose
// ends this short are slips, gaps this narrow were meant to close, and
// corners this shallow were meant to be straight.
constexpr int32_t kMendMinimumLength = TwipsToMapUnits(5);
constexpr int32_t kMendSnapDistance = TwipsToMapUnits(5);
constexpr int32_t kMendJoinTolerance = TwipsToMapUnits(5);

// The fill the rule gives a loop: an outer loop keeps the fill most of
// its halves carry; any other loop is the outside of something and takes
// the fill of the face around it.
uint16_t WantedFill(const PlanarMap& map, const Loop& loop) {
  if (loop.flags & kLoopOuter) return loop.fill;
  const Loop* parent = ParentLoop(loop);
  return parent && parent != &map.loopRoot ? parent->fill : 0;
}

int LoopDepth(const PlanarMap& map, const Loop& loop) {
  int depth = 0;
  for (const Loop* p = ParentLoop(loop); p && p != &map.loopRoot; p = ParentLoop(*p)) ++depth;
  return depth;
}

// Every loop keeps the rule's fill. Only loops placed in the tree since
// the last time can break it, and the children of a loop whose fill is
// set again: the listed loops are settled parents first, and a loop set
// again settles its children after it.
int MakeFillsUniform(PlanarMap& map) {
  if (BuildLoops(map) != 0) return -1;
  try {
    std::vector<std::pair<int, Loop*>> listed;
    for (Loop* loop = map.firstUnsettledLoop; loop; loop = loop->unsettledNext) {
      listed.push_back({LoopDepth(map, *loop), loop});
    }
    while (Loop* loop = map.firstUnsettledLoop) LeaveUnsettledLoops(*loop);
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Loop*> pending;
    for (const auto& [depth, first] : listed) {
      pending.assign(1, first);
      while (!pending.empty()) {
        Loop* loop = pending.back();
        pending.pop_back();
        const uint16_t wanted = WantedFill(map, *loop);
        if ((loop->flags & kLoopFillSet) && loop->fill == wanted) continue;
        SetLoopFill(*loop, wanted);
        for (Loop* child = loop->firstChild; child; child = child->next) pending.push_back(child);
      }
    }
    return 0;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

// Each step reads the changed geometry afresh: the steps before it grow
// it by what they changed, and what they changed needs tidying too.
int TidyChangedGeometry(PlanarMap& map) {
  if (MakeFillsUniform(map) != 0) return -1;
  Rect changed = map.changedGeometry;
  if (RemoveRedundantEdges(map, changed) != 0) return -1;
  changed = map.changedGeometry;
  if (MendEdgeEnds(map, kMendMinimumLength, kMendSnapDistance, kMendJoinTolerance, changed) != 0)
    return -1;
  if (SortVertexRings(map) != 0) return -1;
  Rect::SetEmpty(map.changedGeometry);
  return 0;
}

bool IsRedundant(const Edge& edge) {
  return (edge.line & kStyleIndexMask) == 0 && edge.half[0].fill == edge.half[1].fill;
}

}  // namespace

int NormalizePlanarMap(PlanarMap& map) {
  if (ReinsertPendingEdges(map) != 0) return -1;
  if (!Rect::IsEmpty(map.changedGeometry) && TidyChangedGeometry(map) != 0) return -1;
  FreeOrphanVertices(map);
  PruneMapIndex(map);
  return 0;
}

int RemoveRedundantEdges(PlanarMap& map, const Rect& rect) {
  if (Rect::IsEmpty(rect)) return 0;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &rect);
  // The scan runs one item ahead, so the edge it returned may go.
  while (Edge* edge = NextEdgeNear(scan, map)) {
    if (!IsRedundant(*edge)) continue;
    Rect bounds;
    Curve::Bounds(edge->curve, bounds);
    if (Rect::Overlaps(bounds, rect) && DeleteEdge(map, *edge) != 0) return -1;
  }
  return 0;
}

}  // namespace penmoor
