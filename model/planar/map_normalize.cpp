// Normalisation at the end of an edit: pending edges go back in, each
// face's boundary takes one fill, invisible edges go, loose ends are
// mended, and the index drops what the edit left empty.
#include <cstdint>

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

// An outer loop keeps the fill most of its halves carry; any other loop
// is the outside of something and takes the fill of the face around it.
int MakeFillsUniform(PlanarMap& map) {
  LoopWalk walk;
  if (StartLoopWalk(walk, map) != 0) return -1;
  while (Loop* loop = NextLoop(walk)) {
    uint16_t wanted = loop->fill;
    if (!(loop->flags & kLoopOuter)) wanted = walk.parent ? walk.parent->fill : 0;
    if ((loop->flags & kLoopFillSet) && loop->fill == wanted) continue;
    SetLoopFill(*loop, wanted);
  }
  return walk.outOfMemory ? -1 : 0;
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
  while (Edge* edge = NextEdge(scan)) {
    if (!IsRedundant(*edge)) continue;
    Rect bounds;
    Curve::Bounds(edge->curve, bounds);
    if (Rect::Overlaps(bounds, rect) && DeleteEdge(map, *edge) != 0) return -1;
  }
  return 0;
}

}  // namespace penmoor
