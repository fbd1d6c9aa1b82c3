// FillContext: bands clipped to a region.
#include "render/renderer/fill_context.h"

#include <utility>

#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/tool_ops.h"
#include "render/renderer/region_outline.h"
#include "render/renderer/shape_parts.h"
#include "render/raster/scan_converter.h"

namespace penmoor {
namespace {

// The maps of the region and of its bands reach this far beyond it.
inline constexpr int32_t kRegionMapMargin = TwipsToMapUnits(100);
// Any colour will do: the fill only marks the region's inside.
inline constexpr uint32_t kInsideMarkerColour = 0xFF000000;

// A mirroring fill matrix turns the band edges over, which swaps the
// sides their fills lie on.
bool Mirrors(const Matrix& m) { return int64_t{m.a} * m.d - int64_t{m.b} * m.c < 0; }

// The region of a path as selected faces of a map of its own, so that
// the bands can be cut by it; 0 or -1.
int RegionMapOfPath(const Path& path, PlanarMap& region) {
  Rect bounds;
  Path::GetBounds(path, bounds);
  Rect mapBounds;
  Rect::Shift(bounds, kMapFracBits, mapBounds);
  Rect::Inset(-kRegionMapMargin, mapBounds);
  if (InitPlanarMap(region, &mapBounds) != 0) return -1;
  Path outline;
  ForEachRegionCurve(path, [&](const Curve& c) { Path::AppendCurve(outline, c); });
  if (AddPathEdges(region, outline, 0, 0, 0) != 0) return -1;
  FillStyle marker{};
  marker.colour = kInsideMarkerColour;
  const uint16_t inside = FindOrAddFillStyle(region, marker);
  if (!HasStyle(inside) || FillMapInterior(region, inside, false) != 0) return -1;
  return SelectAllInMap(region, true);
}

}  // namespace

void FillContext::Init(CRenderer& renderer, const Path* path, Loop* loop,
                       const Matrix& fillMatrix) {
  renderer_ = &renderer;
  converter_ = renderer.scanConverter;
  path_ = path;
  loop_ = loop;
  matrix_ = fillMatrix;
  Matrix::Invert(fillMatrix, inverse_);
}

void FillContext::Bounds(Rect& out) const {
  if (path_) {
    Path::TransformedBounds(*path_, inverse_, out);
  } else {
    GetLoopBoundsTransformed(*loop_, inverse_, out);
  }
  RenderState saved;
  renderer_->SaveState(saved);
  renderer_->ConcatMatrix(matrix_);
  const Rect visible = renderer_->drawingClip;
  renderer_->RestoreState(saved);
  if (Rect::IsEmpty(out) || Rect::IsEmpty(visible) || !Rect::Overlaps(out, visible)) {
    Rect::SetEmpty(out);
    return;
  }
  Rect::Intersect(out, visible, out);
}

void FillContext::SendRegionClip() {
  converter_->BeginClip();
  if (loop_) {
    const int32_t stamp = NextVisitStamp();
    SendLoopBoundary(*converter_, *loop_, stamp);
    for (Loop* hole = loop_->firstChild; hole; hole = hole->next) {
      SendLoopBoundary(*converter_, *hole, stamp);
    }
    return;
  }
  if (path_->count <= 2) return;
  converter_->MoveTo({path_->entries[0].x, path_->entries[0].y});
  ForEachRegionCurve(*path_, [&](const Curve& c) { SendCurve(*converter_, c); });
}

void FillContext::Begin() {
  if (converter_) {
    // A path's gradient is an object of its own, above what came before;
    // a face's belongs to its shape's fill pass, which faces share
    // without overlapping.
    if (path_) converter_->AdvancePass();
    SendRegionClip();
  } else {
    Rect area;
    if (loop_) {
      area = loop_->bounds;
    } else {
      Rect twips;
      Path::GetBounds(*path_, twips);
      Rect::Shift(twips, kMapFracBits, area);
    }
    Rect::Inset(-kRegionMapMargin, area);
    bands_ = std::make_unique<PlanarMap>();
    if (InitPlanarMap(*bands_, &area) != 0) bands_.reset();
  }
  renderer_->SaveState(saved_);
  renderer_->ConcatMatrix(matrix_);
}

void FillContext::AddBandEdge(const Curve& c, const FillStyle* left, const FillStyle* right) {
  if (converter_) {
    SidedCurve chain;
    chain.curve = c;
    if (converter_->FillSides(left, right, EdgeKind::TwoSided, chain)) sided_.push_back(chain);
    return;
  }
  if (!bands_) return;
  Curve placed, mapCurve;
  Curve::Transform(c, matrix_, placed);
  Curve::Shift(placed, kMapFracBits, mapCurve);
  if (Mirrors(matrix_)) std::swap(left, right);
  Edge* edge = nullptr;
  if (NewEdge(mapCurve, edge) != 0) return;
  edge->half[0].fill = left ? FindOrAddFillStyle(*bands_, *left) : 0;
  edge->half[1].fill = right ? FindOrAddFillStyle(*bands_, *right) : 0;
  // A map missing a band boundary would paint the wrong colours: it is
  // dropped, with the edges it holds, and the region stays unfilled.
  if (LinkEdge(*bands_, *edge) != 0) bands_.reset();
}

void FillContext::DrawCollectedBands() {
  if (!bands_) return;
  int clipped = -1;
  if (loop_) {
    clipped = ClipMapToLoop(*bands_, *loop_);
  } else {
    PlanarMap region;
    if (RegionMapOfPath(*path_, region) == 0) clipped = ClipMapToSelection(*bands_, region);
  }
  // A map that could not be cut would paint beyond the region.
  if (clipped == 0) renderer_->DrawShape(*bands_);
  bands_.reset();
}

void FillContext::End() {
  if (converter_) {
    converter_->FillSidedCurves(sided_);
    sided_.clear();
    converter_->EndClip();
  }
  renderer_->RestoreState(saved_);
  if (!converter_) DrawCollectedBands();
}

}  // namespace penmoor
