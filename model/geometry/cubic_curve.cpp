// Cubic segments (glyph outlines, imported files) brought in as chains of
// quadratic curves.
#include <cassert>

#include "model/geometry/curve.h"
#include "model/geometry/curve_wide.h"
#include "model/geometry/point.h"

namespace penmoor {

namespace {

// The end tangents are extended tenfold before they are crossed, so that
// the apex of a shallow cubic still lies within reach.
constexpr int32_t kTangentReach = 0xA0000;

int EmitCurve(Curve fit, Curve* out) {
  Curve::StraightenIfFlat(fit);
  out[0] = fit;
  return 1;
}

// A cubic whose control sits on an end, or whose controls both hug the
// chord, is one quadratic as it stands.
bool FitsAsItStands(const CubicCurve& q, int32_t tol, Curve& fit) {
  if (Point::NearlyEqual(q.p1, q.p0, tol)) {
    Curve::Set(q.p0, q.p2, q.p3, fit);
  } else if (Point::NearlyEqual(q.p2, q.p3, tol)) {
    Curve::Set(q.p0, q.p1, q.p3, fit);
  } else if (Point::DistanceToSegment(q.p0, q.p3, q.p1) < tol &&
             Point::DistanceToSegment(q.p0, q.p3, q.p2) < tol) {
    Curve::SetLine(q.p0, q.p3, fit);
  } else {
    return false;
  }
  return true;
}

// The quadratic whose control is where the end tangents meet, when it
// passes within tol of the cubic's midpoint.
bool FitsTangentQuadratic(const CubicCurve& q, const Point& middle, int32_t tol, Curve& fit) {
  Point startReach, endReach;
  Point::Scale(q.p1 - q.p0, kTangentReach, startReach);
  Point::Scale(q.p2 - q.p3, kTangentReach, endReach);
  const Point a = q.p0 + startReach;
  const Point b = q.p3 + endReach;
  int32_t u, v;
  if (!SegmentsIntersect(q.p0, a, q.p3, b, &u, &v)) return false;
  Point control;
  Point::Lerp(a, q.p0, u, control);
  Curve::Set(q.p0, control, q.p3, fit);
  return Curve::NearestPoint(fit, middle, tol, nullptr) >= 0;
}

}  // namespace

void CubicCurve::SplitHalf(const CubicCurve& cubic, CubicCurve& first, CubicCurve& second) {
  const CubicCurve whole = cubic;
  const Point a = Midpoint(whole.p0, whole.p1);
  const Point b = Midpoint(whole.p1, whole.p2);
  const Point c = Midpoint(whole.p2, whole.p3);
  const Point d = Midpoint(a, b);
  const Point e = Midpoint(b, c);
  const Point m = Midpoint(d, e);
  first = {whole.p0, a, d, m};
  second = {m, e, c, whole.p3};
}

int CubicCurve::ToQuadratics(const CubicCurve& cubic, Curve* out, int maxPieces, int32_t tol) {
  assert(maxPieces >= 1 && "a cubic needs room for at least one quadratic");
  Curve fit;
  if (FitsAsItStands(cubic, tol, fit)) return EmitCurve(fit, out);
  CubicCurve first, second;
  SplitHalf(cubic, first, second);
  if (FitsTangentQuadratic(cubic, first.p3, tol, fit)) return EmitCurve(fit, out);
  if (maxPieces <= 1) {
    Curve::SetLine(cubic.p0, cubic.p3, fit);
    return EmitCurve(fit, out);
  }
  const int written = ToQuadratics(first, out, maxPieces - 1, tol);
  return written + ToQuadratics(second, out + written, maxPieces - written, tol);
}

}  // namespace penmoor
