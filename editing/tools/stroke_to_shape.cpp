#include "editing/tools/stroke_to_shape.h"

#include <algorithm>

#include "editing/tools/pencil_modes.h"
#include "editing/tools/snap_entry.h"
#include "model/geometry/rect.h"
#include "model/geometry/shape_recognize.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"

namespace penmoor {

namespace {

// Ink mode follows the pen: curve pieces stay within half a pixel of it,
// and it snaps only to what lies within 1/100 inch.
constexpr PackedTolerance kInkCurveTolerance = 0x80FF00;
constexpr int32_t kInkConnectFactor = 1;
// A turn is measured over 3 units of the stroke each side of it.
constexpr PackedTolerance kCornerReach = 0x300FF00;
// With straight segments allowed, a 30 degree turn is a corner and a
// piece may run 80 pixels; a curves-only fit keeps the corners a pen
// makes on purpose (over 90 degrees) and pieces of at most 40 pixels.
constexpr int32_t kLineFitCornerAngle = 30 * kDegree;
constexpr PackedTolerance kLineFitMaxPieceLength = 0x5000FF00;
constexpr int32_t kCurveFitCornerAngle = 90 * kDegree;
constexpr PackedTolerance kCurveFitMaxPieceLength = 0x2800FF00;
// A stroke snaps within at most a third of its diagonal, so a small
// stroke is not pulled onto a single point.
constexpr int32_t kSnapReachPerDiagonal = 3;

StrokeFitParams FitParamsFor(uint8_t mode, const PencilAssistance& assistance) {
  StrokeFitParams params{};
  params.lineTolerance = mode == kPencilStraighten ? assistance.lineTolerance : 0;
  params.curveTolerance = mode == kPencilInk ? kInkCurveTolerance : assistance.curveTolerance;
  params.cornerReach = kCornerReach;
  const bool lines = params.lineTolerance != 0;
  params.cornerAngle = lines ? kLineFitCornerAngle : kCurveFitCornerAngle;
  params.maxPieceLength = lines ? kLineFitMaxPieceLength : kCurveFitMaxPieceLength;
  params.maxGap = 0;
  return params;
}

// The fit runs in map units, so the curves it finds are not rounded to
// whole twips until the very end.
int FitStroke(uint8_t mode, const PencilAssistance& assistance, int32_t unit,
              int32_t unitsPerPixel, const PointBuffer& stroke, Path& out) {
  PointBuffer fine;
  for (int i = 0; i < stroke.count; ++i) {
    Point p;
    Point::Shift(stroke.points[i], kMapFracBits, p);
    if (PointBuffer::Append(fine, p) != 0) return -1;
  }
  FitStrokeToPath(out, FitParamsFor(mode, assistance), TwipsToMapUnits(unit),
                  TwipsToMapUnits(unitsPerPixel), fine);
  Path::Shift(out, -kMapFracBits);
  return 0;
}

int32_t SnapReach(uint8_t mode, const PencilAssistance& assistance, int32_t unit,
                  const PointBuffer& stroke) {
  const int32_t connect = mode == kPencilInk ? kInkConnectFactor : assistance.connectFactor;
  Rect bounds;
  PointBuffer::GetBounds(stroke, bounds);
  const int64_t reach = std::min(int64_t{unit} * connect,
                                 int64_t{Rect::DiagonalLength(bounds) / kSnapReachPerDiagonal});
  return static_cast<int32_t>(reach);
}

}  // namespace

int StrokeToPath(SnapView& view, uint8_t mode, const PencilAssistance& assistance, int32_t unit,
                 int32_t unitsPerPixel, const PointBuffer& stroke, Path& out) {
  Path::Clear(out);
  // Only Straighten recognises shapes and arcs; 0 turns recognition off.
  const PackedTolerance shapeSetting = mode == kPencilStraighten ? assistance.shapeTolerance : 0;
  const int32_t reach = SnapReach(mode, assistance, unit, stroke);
  const bool snap = IsSnapActive();

  Rect rect;
  if (const int kind = RecognizeClosedShape(stroke, rect, shapeSetting, unit); kind != kShapeNone) {
    if (snap) SnapRectangle(rect, view, reach);
    return MakeShapePath(out, kind, rect);
  }
  ArcMatch arc;
  if (RecognizeArc(stroke, arc, shapeSetting, unit)) {
    if (snap) {
      SnapPoint(nullptr, arc.start, view, reach);
      SnapPoint(nullptr, arc.end, view, reach);
    }
    return MakeArcPath(out, arc);
  }
  if (FitStroke(mode, assistance, unit, unitsPerPixel, stroke, out) != 0) return -1;
  if (snap) SnapPolyline(out, view, reach);
  return 0;
}

int MergeStrokePath(const Path& path, const LineStyle& style, int32_t unit, PlanarMap& target) {
  if (path.count < 2) return 0;
  PlanarMap temp;  // its destructor frees it on every way out
  if (BuildPencilMap(path, style, temp) != 0) return -1;
  // Ends closer than 1/100 inch were meant to meet, and a loose piece
  // shorter than that is a slip of the pen.
  const int32_t mend = TwipsToMapUnits(unit);
  Rect area;
  GetMapBounds(temp, false, &area, nullptr);
  if (MendEdgeEnds(temp, mend, mend, mend, area) != 0) return -1;
  return MergePlanarMap(temp, target, kMergeStroke);
}

int StrokeToShape(SnapView& view, uint8_t mode, const LineStyle& style,
                  const PencilAssistance& assistance, int32_t unit, int32_t unitsPerPixel,
                  const PointBuffer& stroke, PlanarMap& target) {
  Path path;
  if (StrokeToPath(view, mode, assistance, unit, unitsPerPixel, stroke, path) != 0) return -1;
  return MergeStrokePath(path, style, unit, target);
}

int FindOrAddPencilLine(PlanarMap& map, const LineStyle& style, uint16_t& index) {
  index = FindOrAddLineStyle(map, style);
  const bool noLine = style.colour == 0 || style.width == 0;
  return index == 0 && !noLine ? -1 : 0;
}

int BuildPencilMap(const Path& path, const LineStyle& style, PlanarMap& temp) {
  Rect bounds;
  Path::GetBounds(path, bounds);
  Rect::Shift(bounds, kMapFracBits, bounds);
  if (InitPlanarMap(temp, Rect::IsEmpty(bounds) ? nullptr : &bounds) != 0) return -1;
  temp.index.targetDepth = kTemporaryIndexDepth;
  uint16_t line = 0;
  if (FindOrAddPencilLine(temp, style, line) != 0) return -1;
  return AddPathEdges(temp, path, line, 0, 0);
}

}  // namespace penmoor
