// Arc recognition: a stroke that is a half or a quarter of an ellipse, in
// any of four orientations, and the arc path built through its ends.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "model/geometry/shape_recognize.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// An arc more than twice as long as it is deep is read as a flat curve.
constexpr int32_t kArcMaxAspect = 2;
// The rival templates are walked to the end, whatever their error.
constexpr int32_t kNoLimit = 0x7FFFFFFF;
// The template is turned through the four orientations in this step.
constexpr int kOrientations = 4;

// The half ellipse's chord lies horizontally at 0 and 180 degrees.
bool ChordIsHorizontal(int32_t orientation) { return orientation == 0 || orientation == kDeg180; }

struct ArcFrame {
  Rect oval;  // the ellipse the arc is inscribed in
  int32_t startAngle;
  int32_t sweep;
};

// The half ellipse's centre is the chord's midpoint; its other half-axis
// is the extent across the chord.
ArcFrame HalfEllipseFrame(const ArcMatch& match) {
  ArcFrame frame;
  Rect::FromPoints(match.start, match.end, frame.oval);
  const int32_t midX = static_cast<int32_t>((int64_t{match.start.x} + match.end.x) >> 1);
  const int32_t midY = static_cast<int32_t>((int64_t{match.start.y} + match.end.y) >> 1);
  if (ChordIsHorizontal(match.orientation)) {
    frame.oval.ymin = midY - match.extent;
    frame.oval.ymax = midY + match.extent;
  } else {
    frame.oval.xmin = midX - match.extent;
    frame.oval.xmax = midX + match.extent;
  }
  Point centre;
  Rect::HandlePoint(frame.oval, kCentreHandle, centre);
  frame.startAngle = Point::AngleFrom(match.start, &centre);
  frame.sweep = Point::AngleFrom(match.end, &centre) - frame.startAngle;
  if (frame.sweep < 0) frame.sweep += kDeg360;
  return frame;
}

// The quarter ellipse's centre is the corner it runs around; its
// half-axes are the distances between the ends on each axis.
ArcFrame QuarterEllipseFrame(const ArcMatch& match) {
  const Point centre = ChordIsHorizontal(match.orientation) ? Point{match.end.x, match.start.y}
                                                            : Point{match.start.x, match.end.y};
  const int32_t halfX = std::abs(match.end.x - match.start.x);
  const int32_t halfY = std::abs(match.end.y - match.start.y);
  ArcFrame frame;
  frame.oval = {centre.x - halfX, centre.x + halfX, centre.y - halfY, centre.y + halfY};
  frame.startAngle = match.orientation;
  frame.sweep = kDeg90;
  return frame;
}

}  // namespace

bool RecognizeArc(const PointBuffer& stroke, ArcMatch& out, PackedTolerance shapeSetting,
                  int32_t unit) {
  Rect bounds;
  const int32_t tol = RecognitionTolerance(stroke, shapeSetting, unit, kArcMaxAspect, bounds);
  if (tol == 0) return false;
  Curve chord;
  if (PointsFitLine(stroke.points, stroke.count, chord, tol)) return false;

  ShapeTemplate half = kHalfEllipseTemplate;
  ShapeTemplate threeSides = kThreeSidesTemplate;
  ShapeTemplate vee = kVeeTemplate;
  ShapeTemplate quarter = kQuarterEllipseTemplate;
  ShapeTemplate rightAngle = kRightAngleTemplate;
  Matrix placement;
  TemplateBoxOnto(bounds, placement);
  Matrix quarterTurn;
  Matrix::SetRotation(kDeg90, quarterTurn);

  // Each template must also beat its straight-sided rival: a stroke
  // nearer a vee than a half ellipse is two lines, not an arc.
  int32_t best = tol;
  int16_t direction = 1;
  out.extent = 0;
  out.orientation = 0;
  out.sweep = 0;
  for (int i = 0; i < kOrientations; ++i) {
    for (ShapeTemplate* tpl : {&half, &threeSides, &vee, &quarter, &rightAngle}) {
      tpl->matrix = placement;
    }
    const int32_t orientation = i * kDeg90;
    const int32_t e = ShapeTemplate::Match(stroke, half, best);
    if (e < best && ShapeTemplate::Match(stroke, threeSides, kNoLimit) > e &&
        ShapeTemplate::Match(stroke, vee, kNoLimit) > e) {
      out.sweep = kDeg180;
      out.orientation = orientation;
      out.extent =
          ChordIsHorizontal(orientation) ? bounds.ymax - bounds.ymin : bounds.xmax - bounds.xmin;
      best = e;
      direction = half.direction;
    }
    const int32_t q = ShapeTemplate::Match(stroke, quarter, best);
    if (q < best && ShapeTemplate::Match(stroke, rightAngle, kNoLimit) > q) {
      out.sweep = kDeg90;
      out.orientation = orientation;
      best = q;
      direction = quarter.direction;
    }
    Matrix::Concat(quarterTurn, placement, placement);
  }

  // The arc is built in the template's order; reversed restores the
  // stroke's own direction afterwards.
  const Point& first = stroke.points[0];
  const Point& last = stroke.points[stroke.count - 1];
  out.start = direction > 0 ? first : last;
  out.end = direction > 0 ? last : first;
  out.reversed = direction > 0 ? 0 : 1;
  return best < tol;
}

int MakeArcPath(Path& path, const ArcMatch& match) {
  Path::Clear(path);
  ArcFrame frame;
  if (match.sweep == kDeg180) {
    frame = HalfEllipseFrame(match);
  } else if (match.sweep == kDeg90) {
    frame = QuarterEllipseFrame(match);
  } else {
    return -1;
  }
  const int err = Path::AppendArc(path, frame.oval, frame.startAngle, frame.sweep);
  if (err != 0) return err;
  // The ellipse passes near the stroke's ends; pin it to them exactly.
  PathEntry& first = path.entries[0];
  PathEntry& last = path.entries[path.count - 1];
  first.x = match.start.x;
  first.y = match.start.y;
  last.x = match.end.x;
  last.y = match.end.y;
  if (match.reversed) Path::Reverse(path);
  return 0;
}

}  // namespace penmoor
