// Fill chains. A chain runs along the boundary of the face on its left
// (loop L) while the face across stays the same (loop R):
//
//        face L (left of the walk)
//   ●━━━━━━▶●━━━━━━▶●━━━━━━▶●   one BeginFill(L, R), then LineTo/CurveTo
//        face R (across)
//
// The converter toggles L and R at every edge, so each pixel ends up in
// the topmost face that contains it.
#include "render/renderer/fill_chains.h"

#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loop_area_walk.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "render/renderer/shape_parts.h"
#include "render/renderer/style_kinds.h"
#include "render/raster/scan_converter.h"

namespace penmoor {
namespace {

// Faces just outside the clip still reach into it with their outlines'
// antialiased edges: a few pixels, which cover the rounding of the clip
// too, and 160 twips of margin at most. Special fills (hatches, stipples)
// may draw past their faces' outlines and keep the whole margin.
inline constexpr int32_t kFillChainMargin = TwipsToMapUnits(160);
inline constexpr double kFillSlackPixels = 4;

bool HasSpecialFill(const PlanarMap& map) {
  for (uint16_t i = 0; i < map.fills.count; ++i) {
    if (IsSpecialFill(map.fills.items[i])) return true;
  }
  return false;
}

// The face walk backwards: the half-edge whose face successor is h.
HalfEdge* PreviousOnFace(HalfEdge& h) { return Twin(PrevHalfEdgeAtVertex(h)); }

// The loop's fill adjusted for the flags, or none for an unmarked or
// unfilled loop.
const FillStyle* ChainFill(const CRenderer& renderer, const PlanarMap& map, const Loop* loop,
                           FillStyle& storage) {
  if (!loop || !HasStyle(loop->fill) || !IsMarkedForPaint(map, loop)) return nullptr;
  GetFillStyle(map, loop->fill, storage);
  AdjustFillForFlags(renderer, (loop->fill & kStyleSelectedBit) != 0, storage);
  return &storage;
}

// Walks back from half 0 of the edge while the face across stays R; the
// chain starts at the last half-edge accepted.
HalfEdge* ChainStart(Edge& edge, int32_t stampA, int32_t stampB) {
  const Loop* across = edge.half[1].loop;
  HalfEdge* h = &edge.half[0];
  for (;;) {
    h->visit = stampA;
    Twin(h)->visit = stampA;
    HalfEdge* previous = PreviousOnFace(*h);
    if (previous->visit == stampA || previous->visit == stampB) return h;
    if (Twin(previous)->loop != across) return h;
    h = previous;
  }
}

}  // namespace

bool MarkVisibleLoops(CRenderer& renderer, PlanarMap& map) {
  Rect filled;
  return MarkVisibleLoops(renderer, map, filled);
}

Rect FillChainArea(const CRenderer& renderer, const PlanarMap& map) {
  const int32_t margin =
      HasSpecialFill(map) ? kFillChainMargin : DevicePixelsInMap(renderer, kFillSlackPixels, kFillChainMargin);
  return VisibleMapArea(renderer.drawingClip, margin);
}

bool MarkVisibleLoops(CRenderer& renderer, PlanarMap& map, Rect& filled) {
  Rect::SetEmpty(filled);
  const Rect visible = FillChainArea(renderer, map);
  map.paintMark = NextVisitStamp();
  const auto mark = [&](Loop& loop, Loop* parent) {
    // A hole belongs to the face around it, whatever its own bounds.
    const bool marked = (!(loop.flags & kLoopOuter) && parent) ? IsMarkedForPaint(map, parent) : true;
    loop.renderMark = marked ? map.paintMark : -map.paintMark;
    if (!marked || !HasStyle(loop.fill)) return;
    FillStyle fill;
    GetFillStyle(map, loop.fill, fill);
    if (!IsSpecialFill(fill)) {
      Rect::Union(filled, loop.bounds, filled);
      return;
    }
    AdjustFillForFlags(renderer, (loop.fill & kStyleSelectedBit) != 0, fill);
    renderer.DrawSpecialFill(nullptr, &loop, fill);
    loop.renderMark = -map.paintMark;  // drawn: the chains leave the face empty
  };
  return WalkLoopsOverlapping(map, visible, mark) == 0;
}

// The walk leaves paintMark on the loops it marked and its negation on
// the ones it met and left unmarked; any other value is from an earlier
// paint.
bool IsMarkedForPaint(const PlanarMap& map, const Loop* loop) {
  if (map.paintMark == 0) return false;
  for (; loop && loop != &map.loopRoot; loop = ParentLoop(*loop)) {
    if (loop->renderMark == map.paintMark) return true;
    if (loop->renderMark == -map.paintMark || (loop->flags & kLoopOuter)) return false;
  }
  return false;
}

void SendFillChains(CRenderer& renderer, PlanarMap& map, const Rect& filled) {
  if (Rect::IsEmpty(filled)) return;
  CScanConverter& converter = *renderer.scanConverter;
  const int32_t stampA = NextVisitStamp();
  const int32_t stampB = NextVisitStamp();
  IndexScan scan;
  // Only edges of a face the chains fill lie there, and the scan meets
  // them in the order a scan of the whole index would.
  StartIndexScan(scan, map.index, kQuadEdgeItems, &filled);
  while (Edge* edge = NextEdge(scan)) {
    if (edge->half[0].visit == stampB) continue;
    const Loop* left = edge->half[0].loop;
    const Loop* across = edge->half[1].loop;
    FillStyle leftStorage;
    FillStyle rightStorage;
    const FillStyle* leftFill = ChainFill(renderer, map, left, leftStorage);
    const FillStyle* acrossFill = ChainFill(renderer, map, across, rightStorage);
    // A chain keeps its two faces, so the walks of the chains sent never
    // meet the halves of others; a chain with no fill on either side
    // would add no edge to the converter.
    if (!leftFill && !acrossFill) continue;
    HalfEdge* h = ChainStart(*edge, stampA, stampB);
    Curve c;
    TwipsCurveOf(*h, c);
    converter.BeginFill(leftFill, acrossFill, c.start, EdgeKind::TwoSided);
    for (;;) {
      h->visit = stampB;
      Twin(h)->visit = stampB;
      SendCurve(converter, c);
      h = NextHalfEdgeOnFace(*h);
      if (h->visit == stampB || Twin(h)->loop != across) break;
      TwipsCurveOf(*h, c);
    }
  }
}

}  // namespace penmoor
