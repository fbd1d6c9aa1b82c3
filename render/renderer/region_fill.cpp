// Filling faces one by one: the loop tree walked over the visible part,
// and the base FillRegion, through the scan converter or as one path.
#include "model/geometry/path.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "render/renderer/renderer.h"
#include "render/renderer/shape_ops.h"
#include "render/renderer/shape_parts.h"
#include "render/renderer/style_kinds.h"
#include "render/raster/scan_converter.h"

namespace penmoor {
namespace {

// Paints each face before going into its children, so nested faces land on top of the one that
// holds them. A null commonFill makes each face use its own style from the map, adjusted for the
// renderer's flags and the loop's selection; otherwise the given fill is passed on unadjusted.
void FillVisibleLoops(Loop* first, CRenderer& renderer, const Rect& area,
                      const FillStyle* commonFill) {
  for (Loop* loop = first; loop; loop = loop->next) {
    if (!Rect::Overlaps(loop->bounds, area)) continue;  // with all it holds
    // A loop that fails this test is not filled itself, but its children are still visited below,
    // since a hole can hold faces of its own.
    const bool face = (loop->flags & kLoopOuter) && !(loop->flags & kLoopZeroArea);
    if (face && HasStyle(loop->fill)) {
      if (commonFill) {
        renderer.FillRegion(loop, *commonFill);
      } else {
        FillStyle fill;
        GetFillStyle(*loop->map, loop->fill, fill);
        AdjustFillForFlags(renderer, IsLoopFillSelected(*loop), fill);
        renderer.FillRegion(loop, fill);
      }
    }
    FillVisibleLoops(loop->firstChild, renderer, area, commonFill);
  }
}

}  // namespace

void FillLoopTree(Loop* first, CRenderer& renderer) {
  FillVisibleLoops(first, renderer, VisibleMapArea(renderer.drawingClip, 0), nullptr);
}

// The faces of a map cut into bands all take the band fill as given.
void FillBandLoops(PlanarMap& bands, CRenderer& renderer, const FillStyle& fill) {
  if (BuildLoops(bands) != 0) return;
  FillVisibleLoops(bands.loopRoot.firstChild, renderer, VisibleMapArea(renderer.drawingClip, 0),
                   &fill);
}

void FillShapeRegions(PlanarMap& map, CRenderer& renderer) {
  if (BuildLoops(map) != 0) return;
  FillLoopTree(map.loopRoot.firstChild, renderer);
}

void CRenderer::FillRegion(Loop* loop, const FillStyle& fill) {
  if (IsSpecialFill(fill)) {
    DrawSpecialFill(nullptr, loop, fill);
    return;
  }
  // The converter takes the outer boundary and the direct children as one fill, all under a single
  // visit stamp. Loops nested deeper are left to the tree walk.
  if (scanConverter) {
    if (!scanConverter->BeginFill(&fill, nullptr, {0, 0}, EdgeKind::OneSided)) return;
    const int32_t stamp = NextVisitStamp();
    SendLoopBoundary(*scanConverter, *loop, stamp);
    for (Loop* hole = loop->firstChild; hole; hole = hole->next) {
      SendLoopBoundary(*scanConverter, *hole, stamp);
    }
    return;
  }
  Path outline;
  if (AppendLoopToPathBridged(*loop, outline) != 0) return;
  DrawStyledPath(outline, nullptr, &fill);
}

// Weighs a line as 1 point and a curve as curveWeight, and tries two cheap bounds before walking
// the edges. With limit 1000 and weight 4, 240 edges give at most 960, so false; 1001 edges are
// true at once; 300 edges with 250 curves are counted as 1050, so true. Exactly the limit does not
// exceed it.
bool RegionPointsExceed(Loop& loop, int32_t limit, int32_t curveWeight) {
  int64_t edges = loop.edgeCount;
  for (const Loop* hole = loop.firstChild; hole; hole = hole->next) edges += hole->edgeCount;
  if (int64_t{curveWeight} * edges < limit) return false;
  if (edges > limit) return true;
  const int32_t stamp = NextVisitStamp();
  int64_t points = 0;
  // Visits the loop itself first, then its first child and that child's siblings.
  for (Loop* l = &loop; l; l = (l == &loop) ? loop.firstChild : l->next) {
    // The walk ends on meeting a half edge that already has this stamp, so the stamp must be fresh
    // for each call.
    for (HalfEdge* h = l->firstHalf; h->visit != stamp; h = NextHalfEdgeOnFace(*h)) {
      h->visit = stamp;
      points += EdgeOf(h)->curve.isLine ? 1 : curveWeight;
    }
    if (points > limit) return true;
  }
  return false;
}

}  // namespace penmoor
