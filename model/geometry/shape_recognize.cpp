// Closed-shape recognition (rectangle, ellipse, triangle) and the paths
// built for a recognised shape.
#include "model/geometry/shape_recognize.h"

#include <cstdint>
#include <initializer_list>

namespace penmoor {

namespace {

// A closed shape more than 4 times longer than wide reads as a line.
constexpr int32_t kShapeMaxAspect = 4;

// Rect handles of the triangle's corners.
constexpr uint16_t kBottomCentreHandle = 4;
constexpr uint16_t kTopLeftHandle = 3;
constexpr uint16_t kTopRightHandle = 2;

// The template placed on rect, matched against the stroke.
ShapeTemplate MatchOnto(const ShapeTemplate& table, const Rect& rect, const PointBuffer& stroke,
                        int32_t limit) {
  ShapeTemplate tpl = table;
  TemplateBoxOnto(rect, tpl.matrix);
  ShapeTemplate::Match(stroke, tpl, limit);
  return tpl;
}

int KindOf(ShapeKind kind, const ShapeTemplate& winner) {
  return winner.direction < 0 ? kind + kShapeReversed : kind;
}

}  // namespace

int RecognizeClosedShape(const PointBuffer& stroke, Rect& out, PackedTolerance shapeSetting,
                         int32_t unit) {
  Rect bounds;
  const int32_t tol = RecognitionTolerance(stroke, shapeSetting, unit, kShapeMaxAspect, bounds);
  if (tol == 0) return kShapeNone;

  // The square goes onto the fitted rect, so that a corner drawn rounded
  // or overshot does not stretch it; the others span the bounds.
  Rect fitted;
  FitRectToStroke(stroke, fitted);
  const ShapeTemplate square = MatchOnto(kSquareTemplate, fitted, stroke, tol);
  const ShapeTemplate circle = MatchOnto(kCircleTemplate, bounds, stroke, tol);
  const ShapeTemplate triangle = MatchOnto(kTriangleTemplate, bounds, stroke, tol);

  if (square.bestError < tol && square.bestError < circle.bestError &&
      square.bestError < triangle.bestError) {
    out = fitted;
    return KindOf(kShapeRectangle, square);
  }
  if (circle.bestError < tol && circle.bestError < triangle.bestError) {
    out = bounds;
    return KindOf(kShapeEllipse, circle);
  }
  if (triangle.bestError < tol) {
    out = bounds;
    return KindOf(kShapeTriangle, triangle);
  }
  return kShapeNone;
}

int MakeShapePath(Path& path, int kind, const Rect& rect) {
  switch (kind & kShapeKindMask) {
    case kShapeRectangle:
      MakeRectPath(path, rect);
      break;
    case kShapeEllipse:
      MakeEllipsePath(path, rect);
      break;
    case kShapeTriangle:
      // Apex at the bottom centre, then the top side left to right:
      // clockwise on the page, as the template runs.
      Path::Clear(path);
      for (uint16_t handle :
           {kBottomCentreHandle, kTopLeftHandle, kTopRightHandle, kBottomCentreHandle}) {
        Path::AppendHandlePoint(path, rect, handle);
      }
      break;
    default:
      break;
  }
  if (kind & kShapeReversed) Path::Reverse(path);
  return 0;
}

}  // namespace penmoor
