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
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "render/renderer/shape_parts.h"
#include "render/renderer/style_kinds.h"
#include "render/raster/scan_converter.h"

namespace penmoor {
namespace {

// Faces just outside the clip still reach into it with their outlines'
// antialiased edges: 160 twips of margin.
inline constexpr int32_t kFillChainMargin = TwipsToMapUnits(160);

// The face walk backwards: the half-edge whose face successor is h.
HalfEdge* PreviousOnFace(HalfEdge& h) { return Twin(PrevHalfEdgeAtVertex(h)); }

// The loop's fill adjusted for the flags, or none for an unmarked or
// unfilled loop.
const FillStyle* ChainFill(const CRenderer& renderer, const PlanarMap& map, const Loop* loop,
                           FillStyle& storage) {
  if (!loop || !loop->renderMark || !HasStyle(loop->fill)) return nullptr;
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
  const Rect visible = VisibleMapArea(renderer.drawingClip, kFillChainMargin);
  LoopWalk walk;
  if (StartLoopWalk(walk, map) != 0) return false;
  while (Loop* loop = NextLoop(walk)) {
    // A hole belongs to the face around it, whatever its own bounds.
    if (!(loop->flags & kLoopOuter) && walk.parent) {
      loop->renderMark = walk.parent->renderMark;
    } else {
      loop->renderMark = Rect::Overlaps(loop->bounds, visible) ? 1 : 0;
    }
    if (!loop->renderMark || !HasStyle(loop->fill)) continue;
    FillStyle fill;
    GetFillStyle(map, loop->fill, fill);
    if (!IsSpecialFill(fill)) continue;
    AdjustFillForFlags(renderer, (loop->fill & kStyleSelectedBit) != 0, fill);
    renderer.DrawSpecialFill(nullptr, loop, fill);
    loop->renderMark = 0;  // drawn: the chains leave the face empty
  }
  return !walk.outOfMemory;
}

void SendFillChains(CRenderer& renderer, PlanarMap& map) {
  CScanConverter& converter = *renderer.scanConverter;
  const int32_t stampA = NextVisitStamp();
  const int32_t stampB = NextVisitStamp();
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    if (edge->half[0].visit == stampB) continue;
    const Loop* left = edge->half[0].loop;
    const Loop* across = edge->half[1].loop;
    // A chain keeps its two faces, so it is sent whole or not at all, and
    // the walks of sent chains never meet the halves of others: chains
    // between unmarked faces need no walk.
    if (!(left && left->renderMark) && !(across && across->renderMark)) continue;
    HalfEdge* h = ChainStart(*edge, stampA, stampB);
    FillStyle leftStorage;
    FillStyle rightStorage;
    Curve start;
    TwipsCurveOf(*h, start);
    converter.BeginFill(ChainFill(renderer, map, left, leftStorage),
                        ChainFill(renderer, map, across, rightStorage), start.start,
                        EdgeKind::TwoSided);
    do {
      h->visit = stampB;
      Twin(h)->visit = stampB;
      Curve c;
      TwipsCurveOf(*h, c);
      SendCurve(converter, c);
      h = NextHalfEdgeOnFace(*h);
    } while (h->visit != stampB && Twin(h)->loop == across);
  }
}

}  // namespace penmoor
