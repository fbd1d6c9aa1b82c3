// Curve: one quadratic Bezier segment, the one record every outline of
// the drawing model is made of. A straight segment is flagged isLine and
// keeps its control at the midpoint (start + end) >> 1, so all code
// handles one record type.
//
// The parameter t is 16.16: 0 at the start, 0x10000 at the end, and
// P(t) = (1 - t)^2 start + 2t(1 - t) control + t^2 end.
#pragma once

#include <cstdint>

#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"

namespace penmoor {

struct CubicCurve;
struct CurveIntersections;

// Returned by the parameter searches when nothing was found.
inline constexpr int32_t kNoParam = -0x10000;

struct Curve {
  Point start;
  Point control;
  Point end;
  int32_t isLine;  // 1 = straight segment

  friend constexpr bool operator==(const Curve&, const Curve&) = default;

  static void Set(const Point& start, const Point& control, const Point& end, Curve& out);
  static void SetLine(const Point& start, const Point& end, Curve& out);
  // Bounds of the ends, and of the control unless straight.
  static void HullBounds(const Curve& c, Rect& out);
  // Tight bounds: the ends plus the true extremum of a curved segment.
  static void Bounds(const Curve& c, Rect& out);
  // QuadExtremum on each axis; either output may be omitted.
  static void Extremum(const Curve& c, int32_t* x, int32_t* y);
  // Whether the hull boxes (control always included), grown by tol1 and
  // tol2, overlap; the larger side of each hull box goes to the sizes.
  static bool HullsOverlap(const Curve& c1, const Curve& c2, int32_t tol1, int32_t tol2,
                           int32_t* size1, int32_t* size2);
  static int32_t Flatness(const Curve& c);
  static bool IsFlat(const Curve& c, int32_t tol);
  static void StraightenIfFlat(Curve& c);
  static bool IsSharp(const Curve& c);
  // Parameter of a point lying on a straight curve.
  static int32_t LineParamOfPoint(const Curve& c, const Point& p);
  static void Shift(const Curve& c, int16_t shift, Curve& out);
  static void Transform(const Curve& c, const Matrix& m, Curve& out);
  static void Reverse(const Curve& c, Curve& out);
  static void ToCubic(const Curve& c, CubicCurve& out);
  static bool MergeCollinearLines(const Curve& c1, const Curve& c2, int32_t tol, Curve& out);
  // Moves the ends and rebuilds the control from the longer arm.
  static void Refit(const Curve& c, const Point& newStart, const Point& newEnd, Curve& out);

  static void PointAt(const Curve& c, int32_t t, Point& out);
  static void SplitHalf(const Curve& c, Curve& first, Curve& second);
  static void SplitAt(const Curve& c, int32_t t, Curve& first, Curve& second);
  static void SplitRange(const Curve& c, int32_t t1, int32_t t2, Curve& first, Curve& middle,
                         Curve& last);
  // Direction in 16.16 degrees at the start (end = 0) or the end
  // (end = 0x10000); a short control arm falls back to the chord.
  static int32_t TangentAngle(const Curve& c, int32_t end);
  static int32_t Length(const Curve& c);
  static int32_t ParamAtLength(const Curve& c, int32_t length);

  // Parameter of the point of c nearest to p when closer than maxDist
  // (that point into out), else kNoParam with out untouched.
  static int32_t NearestPoint(const Curve& c, const Point& p, int32_t maxDist, Point* out);
  // All intersections (at most 4) with tolerance max(tol, 8).
  static void Intersect(const Curve& c1, const Curve& c2, CurveIntersections& out, int32_t tol);
  // Closest approach: the distance with both parameters, or INT32_MAX with
  // the parameters untouched when nothing comes closer than maxDist.
  static int32_t NearestPoints(const Curve& c1, const Curve& c2, int32_t maxDist,
                               int32_t minSize, int32_t& t1, int32_t& t2);
  // Crossings of the ray from p toward +x; callers pass depth 0.
  static int32_t CountCrossings(const Curve& c, const Point& p, int depth);
};

// One coordinate of the extremum of a quadratic, or p0 when the extremum
// lies outside the segment.
int32_t QuadExtremum(int32_t p0, int32_t p1, int32_t p2);

// Maps a parameter of a subdivided piece (centre, half-width on the whole
// curve) back onto the whole curve.
int32_t SubdivisionParam(int32_t centre, int32_t halfWidth, int32_t t);

struct CubicCurve {
  Point p0;  // start
  Point p1;
  Point p2;
  Point p3;  // end

  static void SplitHalf(const CubicCurve& cubic, CubicCurve& first, CubicCurve& second);
  // Quadratic approximation within tol; returns the number of curves
  // written to out (1..maxPieces).
  static int ToQuadratics(const CubicCurve& cubic, Curve* out, int maxPieces, int32_t tol);
};

struct CurveHit {
  int32_t overlap;  // 1 when this hit ends a stretch where the curves coincide
  int32_t t1;
  int32_t t2;
  Point point1;  // on the first curve
  Point point2;  // on the second curve
};

struct CurveIntersections {
  static constexpr int kMaxHits = 4;
  CurveHit hits[kMaxHits];
  uint16_t count;
};

// Forward differences over n equal parameter steps. Positions and
// differences are in 1/16 units and held in 64 bits, so map coordinates
// far from the origin do not overflow. The walk ends (start - 2 control +
// end) / n short of the end point; lengths derived from it inherit that.
struct CurveStepper {
  uint16_t stepsLeft;
  int32_t t;
  Point current;
  Point previous;
  int32_t dt;
  int64_t firstDiffX;
  int64_t firstDiffY;
  int64_t secondDiffX;
  int64_t secondDiffY;
  int64_t x;
  int64_t y;

  static void Init(const Curve& c, int n, CurveStepper& s);
  static bool Next(CurveStepper& s);
};

}  // namespace penmoor
