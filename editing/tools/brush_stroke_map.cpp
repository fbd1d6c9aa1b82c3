// The painted region's outlines as a temporary planar map.
#include "editing/tools/brush_stroke_map.h"

#include "editing/tools/brush_shape.h"
#include "editing/tools/span_outline.h"
#include "model/geometry/path.h"
#include "model/geometry/point_buffer.h"
#include "model/geometry/rect.h"
#include "model/geometry/stroke_fit.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"

namespace penmoor {

namespace {

// The outline is the edge of painted raster, so the fit keeps curves
// within half a unit of it, never makes straight segments, cuts at 30
// degree turns and lets a piece run 30 units.
constexpr StrokeFitParams kOutlineFit = {
    .lineTolerance = 0,
    .curveTolerance = 0x80FF00,
    .cornerReach = 0x80FF00,
    .cornerAngle = 30 * kDegree,
    .maxPieceLength = 0x1E00FF00,
    .maxGap = 0,
};

// The fitting unit: two screen pixels in document units.
constexpr int32_t kFitUnitCaptureLength = 2 * kCaptureUnitsPerPixel;

int InitStrokeMap(const SpanRegion& region, const Matrix& captureToDocument, PlanarMap& temp) {
  Rect capture;
  region.GetBounds(capture);
  Rect bounds;
  Matrix::TransformRect(captureToDocument, capture, bounds);
  Rect mapBounds;
  Rect::Shift(bounds, kMapFracBits, mapBounds);
  if (InitPlanarMap(temp, Rect::IsEmpty(mapBounds) ? nullptr : &mapBounds) != 0) return -1;
  temp.index.targetDepth = kTemporaryIndexDepth;
  return 0;
}

bool IsTooSmall(const PointBuffer& outline) {
  Rect bounds;
  PointBuffer::GetBounds(outline, bounds);
  return Rect::DiagonalLength(bounds) <= kMinOutlineDiagonal;
}

// One capture-space outline fitted in map units (so the curves are not
// rounded to whole twips before the end) and added with the paint on its
// right, the inside of a clockwise walk.
int AddOutline(PointBuffer& outline, const Matrix& captureToDocument, int32_t unit,
               uint16_t paint, PlanarMap& temp) {
  PointBuffer::Transform(outline, captureToDocument);
  PointBuffer::Shift(outline, kMapFracBits);
  Path path;
  const int32_t mapUnit = TwipsToMapUnits(unit);
  FitStrokeToPath(path, kOutlineFit, mapUnit, mapUnit, outline);
  Path::Shift(path, -kMapFracBits);
  return AddPathEdges(temp, path, 0, 0, paint);
}

}  // namespace

int BuildBrushStrokeMap(SpanRegion& region, const Matrix& captureToDocument,
                        const FillStyle& fill, PlanarMap& temp) {
  if (InitStrokeMap(region, captureToDocument, temp) != 0) return -1;
  const uint16_t paint = fill.colour == 0 ? EraseFillMarker : FindOrAddFillStyle(temp, fill);
  const int32_t unit = Matrix::ScaleLength(captureToDocument, kFitUnitCaptureLength);
  SpanOutlineCursor cursor(region);
  PointBuffer outline;
  // A full point buffer ends the tracing; the outlines found until then
  // are still painted.
  while (cursor.NextOutline(outline) == kOutlineTraced) {
    if (IsTooSmall(outline)) continue;
    if (AddOutline(outline, captureToDocument, unit, paint, temp) != 0) return -1;
  }
  return NormalizePlanarMap(temp);
}

}  // namespace penmoor
