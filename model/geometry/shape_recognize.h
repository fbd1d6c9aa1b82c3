// Shape and arc recognition: a stroke is offered to small templates
// (point lists in a -100..100 box, stretched onto the stroke's bounds)
// and the best template wins when the stroke's mean distance from it is
// below a tolerance derived from the Shape setting and the stroke's size.
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/point_buffer.h"
#include "model/geometry/rect.h"
#include "model/geometry/stroke_fit.h"

namespace penmoor {

// Kinds returned by RecognizeClosedShape; kShapeReversed is added when
// the stroke ran against the template (counter-clockwise on the page).
enum ShapeKind : int {
  kShapeNone = 0,
  kShapeRectangle = 1,
  kShapeEllipse = 2,
  kShapeTriangle = 3,
  kShapeReversed = 16,
  kShapeKindMask = 15,  // the kind without the reversed flag
};

// Templates are drawn in this box, -100..100 on both axes.
inline constexpr int32_t kTemplateBoxHalf = 100;

// Results of a failed template walk. Each is above any tolerance, so a
// failed walk never wins; the value tells which test stopped it.
inline constexpr int32_t kMatchStrayed = 1000000000;       // a stroke point too far off
inline constexpr int32_t kMatchCornerMissed = 1000000001;  // a template corner too far off
inline constexpr int32_t kMatchEndsApart = 1000000002;     // the closing distance too large
inline constexpr int32_t kMatchLooped = 1000000003;        // walked round more than twice
inline constexpr int32_t kMatchTooShort = 1000000004;      // under half the template walked

struct ShapeTemplate {
  const int8_t* points;  // x, y byte pairs
  uint32_t closed;
  int16_t count;
  Matrix matrix;  // template space onto document space
  int32_t bestError;
  int16_t direction;  // +1 the stroke follows the template, -1 reversed

  // A closed template's index wraps; an open one's is clamped.
  static void PointAt(const ShapeTemplate& tpl, int index, Point& out);
  // Mean distance of the stroke from the template walked from start in
  // direction step (+1 / -1), or a failure code above any tolerance.
  static int32_t MatchDirection(const ShapeTemplate& tpl, const PointBuffer& stroke, int start,
                                int step, int32_t limit);
  // Both directions; records the better error and direction in tpl.
  static int32_t Match(const PointBuffer& stroke, ShapeTemplate& tpl, int32_t limit);
};

// The template tables (identity matrix, no match yet). Copy one and set
// its matrix to place it. The closed ones run clockwise on the page.
extern const ShapeTemplate kSquareTemplate;
extern const ShapeTemplate kCircleTemplate;
extern const ShapeTemplate kTriangleTemplate;     // apex at the bottom centre
extern const ShapeTemplate kHalfEllipseTemplate;  // ends at the top corners
extern const ShapeTemplate kThreeSidesTemplate;
extern const ShapeTemplate kVeeTemplate;
extern const ShapeTemplate kQuarterEllipseTemplate;  // top right to bottom left
extern const ShapeTemplate kRightAngleTemplate;

// The matrix from the template box onto rect.
void TemplateBoxOnto(const Rect& rect, Matrix& out);

struct MatchStats {
  int32_t largest;
  int32_t limit;
  int32_t count;
  int64_t sum;

  // Adds a distance; true when the largest distance exceeds the limit.
  static bool Add(MatchStats& stats, int32_t d);
};

struct ArcMatch {
  Point start;
  Point end;
  int32_t extent;       // half-axis across the chord of a half ellipse
  int32_t orientation;  // 0, 90, 180 or 270 degrees (16.16)
  int32_t sweep;        // 90 or 180 degrees (16.16)
  int32_t reversed;
};

// Shared first step of both recognisers: the stroke's bounds into bounds
// and its tolerance, or 0 when the stroke has too few points, recognition
// is off or one side is more than maxAspect times the other.
int32_t RecognitionTolerance(const PointBuffer& stroke, PackedTolerance shapeSetting, int32_t unit,
                             int32_t maxAspect, Rect& bounds);

// The shape kind; out is the fitted rect for a rectangle, the stroke's
// bounds for an ellipse or a triangle. shapeSetting 0 recognises nothing.
int RecognizeClosedShape(const PointBuffer& stroke, Rect& out, PackedTolerance shapeSetting,
                         int32_t unit);
// Builds the shape of kind & 15 (reversed when kind & 16); returns 0.
int MakeShapePath(Path& path, int kind, const Rect& rect);
// True when the stroke is a half or a quarter of an ellipse.
bool RecognizeArc(const PointBuffer& stroke, ArcMatch& out, PackedTolerance shapeSetting,
                  int32_t unit);
// Builds the arc through the stroke's exact end points; 0, or -1.
int MakeArcPath(Path& path, const ArcMatch& match);
// Halfway between the stroke's bounds and the innermost point of each side.
void FitRectToStroke(const PointBuffer& stroke, Rect& out);

}  // namespace penmoor
