#include "editing/tools/fill_placement.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/matrix.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/trig.h"
#include "model/geometry/units.h"
#include "render/renderer/gradient_fill.h"

namespace penmoor {

namespace {

// The fill's own square, which its matrix places on the drawing.
constexpr Rect kFillSquare = {kRampStart, kRampEnd, kRampStart, kRampEnd};

// Steps along a curved edge when looking for the point farthest from a
// radial centre: the error is far below what a ramp band shows.
constexpr int kRadiusSteps = 32;

bool Borders(const Edge& edge, const Loop* loop, bool selectedOnly) {
  if (loop) return edge.half[0].loop == loop || edge.half[1].loop == loop;
  if (selectedOnly) return (edge.half[0].fill | edge.half[1].fill) & kStyleSelectedBit;
  return true;
}

// The curves of the edges taking part, in twips.
std::vector<Curve> AreaCurves(const PlanarMap& map, const Loop* loop, bool selectedOnly) {
  std::vector<Curve> curves;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) {
    if (!Borders(*edge, loop, selectedOnly)) continue;
    Curve twips;
    Curve::Shift(edge->curve, -kMapFracBits, twips);
    curves.push_back(twips);
  }
  return curves;
}

Rect BoundsUnder(const std::vector<Curve>& curves, const Matrix& m) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  for (const Curve& c : curves) {
    Curve moved;
    Curve::Transform(c, m, moved);
    Rect r;
    Curve::Bounds(moved, r);
    Rect::Union(bounds, r, bounds);
  }
  return bounds;
}

// The direction the fill's matrix turns its own x axis to.
int32_t FillAngle(const FillStyle& fill) {
  return FixAtan2(fill.matrix.b, fill.matrix.a, kFixedFracBits, kAngleFracBits);
}

bool DragSetsDirection(const FillDrag* drag) { return drag && drag->dragged; }

int32_t DragAngle(const FillDrag& drag) { return Point::AngleFrom(drag.end, &drag.start); }

// The ramp runs along the fill square's y axis: turning the area by R
// first makes the wanted direction that axis, so the square stretched
// over the turned bounds and turned back spans the area along it.
void PlaceLinear(const std::vector<Curve>& curves, const FillDrag* drag, FillStyle& fill) {
  const int32_t angle = DragSetsDirection(drag) ? kDeg90 - DragAngle(*drag) : -FillAngle(fill);
  Matrix turn, back, onBounds;
  Matrix::SetRotation(angle, turn);
  Matrix::SetRotation(-angle, back);
  Matrix::RectToRect(kFillSquare, BoundsUnder(curves, turn), onBounds);
  Matrix::Concat(onBounds, back, fill.matrix);
}

int32_t FarthestDistance(const std::vector<Curve>& curves, const Point& centre) {
  int32_t radius = 0;
  auto reach = [&](const Point& p) { radius = std::max(radius, Point::Distance(centre, p)); };
  for (const Curve& c : curves) {
    reach(c.start);
    reach(c.end);
    if (c.isLine) continue;
    CurveStepper stepper;
    CurveStepper::Init(c, kRadiusSteps, stepper);
    while (CurveStepper::Next(stepper)) reach(stepper.current);
  }
  return radius;
}

void PlaceRadial(const std::vector<Curve>& curves, const FillDrag* drag, FillStyle& fill) {
  Point centre;
  if (drag) {
    centre = drag->end;
  } else {
    Matrix identity;
    Matrix::SetIdentity(identity);
    Rect::HandlePoint(BoundsUnder(curves, identity), kCentreHandle, centre);
  }
  const int32_t r = FarthestDistance(curves, centre);
  const Rect reach = {centre.x - r, centre.x + r, centre.y - r, centre.y + r};
  Matrix::RectToRect(kFillSquare, reach, fill.matrix);
}

void PlaceHatch(const FillDrag* drag, FillStyle& fill) {
  Matrix::SetRotation(DragSetsDirection(drag) ? DragAngle(*drag) : FillAngle(fill), fill.matrix);
}

}  // namespace

FillDragFeedback FillDragFeedbackFor(const FillStyle& fill, GradientMode mode) {
  if (mode == GradientMode::kLockGradient) return FillDragFeedback::kNone;
  switch (fill.kind) {
    case kFillLinearGradient:
    case kFillPeakedGradient:
    case kFillRaggedCrossHatch:
    case kFillDiagonalLines:
    case kFillCrossHatchLines:
      return FillDragFeedback::kLine;
    case kFillRadialGradient:
      return FillDragFeedback::kHandle;
    default:
      return FillDragFeedback::kNone;
  }
}

bool PlaceFill(const PlanarMap& map, const Loop* loop, bool selectedOnly, GradientMode mode,
               const FillDrag* drag, FillStyle& fill) {
  if (FillDragFeedbackFor(fill, mode) == FillDragFeedback::kNone) return false;
  const std::vector<Curve> curves = AreaCurves(map, loop, selectedOnly);
  // Without edges there is no area to place the fill on.
  if (curves.empty()) return false;
  switch (fill.kind) {
    case kFillLinearGradient:
    case kFillPeakedGradient:
      PlaceLinear(curves, drag, fill);
      break;
    case kFillRadialGradient:
      PlaceRadial(curves, drag, fill);
      break;
    default:
      PlaceHatch(drag, fill);
      break;
  }
  return true;
}

}  // namespace penmoor
