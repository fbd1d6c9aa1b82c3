/*
 * Turns GDI arcs and ellipses into cubic Bézier pieces. The public functions reduce their input to
 * a centre, two radii, a start angle and a signed sweep in radians, and Arc makes the curves from
 * these. Angles are parametric and grow anticlockwise on the page, which is why sines are
 * subtracted from y.
 */
#include "platform/metafile/gdi_arcs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace penmoor {

namespace {

struct Ellipse {
  double cx, cy, rx, ry;
};

// Widening to double before adding avoids int32 overflow, and fabs accepts boxes with swapped
// edges.
Ellipse EllipseOf(const RECTL32& box) {
  return {(double(box.left) + box.right) / 2, (double(box.top) + box.bottom) / 2,
          std::fabs(double(box.right) - box.left) / 2, std::fabs(double(box.bottom) - box.top) / 2};
}

// A coordinate kept within int32 (files may hold any box).
int32_t Round(double v) {
  constexpr double kLimit = 2147483520.0;
  // Written as a negated test so that NaN also ends here and never reaches lround.
  if (!(v > -kLimit)) return -int32_t(kLimit);
  if (v > kLimit) return int32_t(kLimit);
  return int32_t(std::lround(v));
}

Point At(const Ellipse& e, double t) { return {Round(e.cx + e.rx * std::cos(t)), Round(e.cy - e.ry * std::sin(t))}; }

// The parametric angle of the ellipse point on the ray towards p.
double ParametricAngle(const Ellipse& e, const Point& p) {
  const double dx = p.x - e.cx;
  const double dy = e.cy - p.y;
  if (dx == 0 && dy == 0) return 0;
  // Dividing by the radii turns the ray's angle into the ellipse's parameter: with radii 100 and
  // 50, a ray 100 right and 50 up gives 45 degrees. A zero radius is left out of the division.
  return std::atan2(e.ry > 0 ? dy / e.ry : dy, e.rx > 0 ? dx / e.rx : dx);
}

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180;

ArcPoints Arc(const Ellipse& e, double start, double sweep) {
  ArcPoints out{At(e, start), {}};
  // A zero or non-finite sweep, or a non-finite start, yields the start point without curves.
  if (!std::isfinite(start) || !std::isfinite(sweep) || sweep == 0) return out;
  // Each piece spans at most a quarter turn, so 100 degrees takes two. The small subtraction stops
  // rounding error from adding a fifth piece to a full turn.
  const int pieces = std::max(1, int(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2) - 1e-9)));
  const double step = sweep / pieces;
  // Control point distance as a share of the radius, about 0.5523 for a quarter turn. It takes the
  // sign of step, so clockwise arcs need no separate case.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double t0 = start + step * i;
    const double t1 = t0 + step;
    // The tangent of (cx + rx cos t, cy - ry sin t).
    out.beziers.push_back({Round(e.cx + e.rx * std::cos(t0) - k * e.rx * std::sin(t0)),
                           Round(e.cy - e.ry * std::sin(t0) - k * e.ry * std::cos(t0))});
    out.beziers.push_back({Round(e.cx + e.rx * std::cos(t1) + k * e.rx * std::sin(t1)),
                           Round(e.cy - e.ry * std::sin(t1) + k * e.ry * std::cos(t1))});
    out.beziers.push_back(At(e, t1));
  }
  return out;
}

}  // namespace

Point ArcRadialPoint(const RECTL32& box, const Point& direction) {
  const Ellipse e = EllipseOf(box);
  return At(e, ParametricAngle(e, direction));
}

ArcPoints EllipseArc(const RECTL32& box, const Point& start, const Point& end, uint32_t direction) {
  const Ellipse e = EllipseOf(box);
  const double a = ParametricAngle(e, start);
  const double b = ParametricAngle(e, end);
  // From 0 to 90 degrees the sweep is +90 anticlockwise and -270 clockwise. Any direction other
  // than AD_CLOCKWISE counts as anticlockwise.
  double sweep = std::fmod(b - a, kTwoPi);
  if (direction == AD_CLOCKWISE) {
    if (sweep >= 0) sweep -= kTwoPi;  // on one radial: the whole way round
  } else if (sweep <= 0) {
    sweep += kTwoPi;
  }
  return Arc(e, a, sweep);
}

ArcPoints FullEllipse(const RECTL32& box) { return Arc(EllipseOf(box), 0, kTwoPi); }

ArcPoints ParametricArc(const RECTL32& box, double start, double sweep) { return Arc(EllipseOf(box), start, sweep); }

ArcPoints AngleArcPoints(const AngleArcRecord& arc) {
  const double r = std::min<double>(arc.radius, 1e9);
  const Ellipse e{double(arc.centre.x), double(arc.centre.y), r, r};
  // The clamp to ten turns limits the result to 40 pieces; a NaN sweep passes through it and is
  // caught in Arc.
  return Arc(e, arc.startAngle * kDegree, std::clamp(double(arc.sweepAngle), -3600.0, 3600.0) * kDegree);
}

Point AngleArcEndPoint(const AngleArcRecord& arc) {
  const double r = std::min<double>(arc.radius, 1e9);
  const Ellipse e{double(arc.centre.x), double(arc.centre.y), r, r};
  return At(e, (double(arc.startAngle) + arc.sweepAngle) * kDegree);
}

}  // namespace penmoor
