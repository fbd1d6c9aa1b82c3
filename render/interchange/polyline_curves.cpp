/*
 * Refits a straight polyline as curves by copying its points to a buffer, scaling them up for the
 * fit and scaling the fitted path back down.
 */
#include "render/interchange/polyline_curves.h"

#include "model/geometry/point_buffer.h"
#include "model/geometry/stroke_fit.h"

namespace penmoor {
namespace {

constexpr uint16_t kMinFittedEntries = 8;
// The fit works at planar-map precision: 256 steps per twip.
constexpr int16_t kMapPrecisionShift = 8;
constexpr int32_t kFitUnit = 320;
constexpr StrokeFitParams kPolylineFit{0x10FF00, 0x40FF00, 0x10FF00, 0x1E0000, 0xAA00FF00, 0xA000};

bool HasControlPoint(const Path& path) {
  for (uint16_t i = 0; i < path.count; ++i)
    if (path.entries[i].isControl) return true;
  return false;
}

}  // namespace

void FitCurvesToPolyline(Path& path) {
  if (path.count < kMinFittedEntries || HasControlPoint(path)) return;
  PointBuffer points;
  // The path is still untouched here, so a failed copy leaves the polyline as it was.
  if (PointBuffer::FromPath(path, points) != 0) return;
  // 10 twips become 2560 here; the shift of path below undoes it.
  PointBuffer::Shift(points, kMapPrecisionShift);
  FitStrokeToPath(path, kPolylineFit, kFitUnit, kFitUnit, points);
  Path::Shift(path, -kMapPrecisionShift);
}

}  // namespace penmoor
