// Intersections of two curves: recursive subdivision down to chords, with
// a test of the curve ends that recognises stretches where the curves
// coincide (a stroke retraced, or two edges sharing a piece). Pieces that
// only touch at a shared end, the commonest pair in a map merge, are told
// apart before any subdivision.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/geometry/curve.h"
#include "model/geometry/curve_piece.h"
#include "model/geometry/point.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// Below 8 units rounding of subdivided points alone could hide a meeting.
constexpr int32_t kMinTolerance = 8;
// A hit within 1/16 of the parameter range of an end, and within the
// tolerance of the end point, is taken to be that end exactly.
constexpr int32_t kEndSnapRange = 0x1000;
// Hits whose parameters both lie within 4 of a stored hit's repeat it.
constexpr int32_t kSameHitParamDistance = 4;

enum class SearchMode {
  kNormal,
  kCoincident,           // a coincident stretch was found; nothing more is added
  kCheckingCoincidence,  // the scratch end test run after a second hit
};

struct IntersectionSearch {
  Curve c1;
  Curve c2;
  int32_t tol;
  SearchMode mode;
  CurveIntersections found;
};

bool RunEndTest(IntersectionSearch& s);

void SnapToEnds(const Curve& c, int32_t tol, int32_t& t, Point& point) {
  if (t < kEndSnapRange && Point::NearlyEqual(point, c.start, tol)) {
    t = 0;
    point = c.start;
  } else if (t > kFixedOne - kEndSnapRange && Point::NearlyEqual(point, c.end, tol)) {
    t = kFixedOne;
    point = c.end;
  }
}

bool RepeatsStoredHit(const IntersectionSearch& s, const CurveHit& hit) {
  for (int i = 0; i < s.found.count; ++i) {
    const CurveHit& h = s.found.hits[i];
    const bool sameParams = std::abs(h.t1 - hit.t1) <= kSameHitParamDistance &&
                            std::abs(h.t2 - hit.t2) <= kSameHitParamDistance;
    const bool samePoints = Point::NearlyEqual(h.point1, hit.point1, s.tol) &&
                            Point::NearlyEqual(h.point2, hit.point2, s.tol);
    if (sameParams || samePoints) return true;
  }
  return false;
}

void AddHit(IntersectionSearch& s, int32_t t1, int32_t t2) {
  if (s.found.count == CurveIntersections::kMaxHits || t1 < 0 || t2 < 0 ||
      s.mode == SearchMode::kCoincident) {
    return;
  }
  CurveHit hit{0, t1, t2, {}, {}};
  Curve::PointAt(s.c1, t1, hit.point1);
  Curve::PointAt(s.c2, t2, hit.point2);
  SnapToEnds(s.c1, s.tol, hit.t1, hit.point1);
  SnapToEnds(s.c2, s.tol, hit.t2, hit.point2);
  if (RepeatsStoredHit(s, hit)) return;
  s.found.hits[s.found.count++] = hit;
  if (s.found.count != 2 || s.mode == SearchMode::kCheckingCoincidence) return;
  // Two hits may bound a coincident stretch; the curve ends tell.
  IntersectionSearch scratch = s;
  scratch.mode = SearchMode::kCheckingCoincidence;
  scratch.found.count = 0;
  if (RunEndTest(scratch)) {
    s.found.hits[0] = scratch.found.hits[0];
    s.found.hits[1] = scratch.found.hits[1];
    s.mode = SearchMode::kCoincident;
  }
}

// Each curve's ends looked up on the other. Exactly two hits whose middle
// pieces have matching controls bound a coincident stretch: both become
// overlap hits and the result is true.
bool RunEndTest(IntersectionSearch& s) {
  const Curve c1 = s.c1;
  const Curve c2 = s.c2;
  AddHit(s, Curve::NearestPoint(c1, c2.start, s.tol, nullptr), 0);
  AddHit(s, Curve::NearestPoint(c1, c2.end, s.tol, nullptr), kFixedOne);
  AddHit(s, 0, Curve::NearestPoint(c2, c1.start, s.tol, nullptr));
  AddHit(s, kFixedOne, Curve::NearestPoint(c2, c1.end, s.tol, nullptr));
  if (s.found.count != 2) return false;
  CurveHit& a = s.found.hits[0];
  CurveHit& b = s.found.hits[1];
  Curve before, middle1, middle2, after;
  Curve::SplitRange(c1, a.t1, b.t1, before, middle1, after);
  Curve::SplitRange(c2, a.t2, b.t2, before, middle2, after);
  if (!Point::NearlyEqual(middle1.control, middle2.control, s.tol)) return false;
  a.overlap = 1;
  b.overlap = 1;
  return true;
}

// Pieces at an end of their curve are grown by the tolerance, so that an
// end lying just short of the other curve still meets it.
int32_t HullGrowth(const CurvePiece& p, int32_t tol) {
  return StartsCurve(p) || EndsCurve(p) ? tol : 0;
}

// Both pieces taken as their chords: the curve ends among them looked up
// on the other chord, then the chords' own crossing.
void MeetChords(IntersectionSearch& s, const CurvePiece& p1, const CurvePiece& p2) {
  const Curve& c1 = p1.curve;
  const Curve& c2 = p2.curve;
  if (StartsCurve(p2)) AddHit(s, ParamNearChord(p1, c2.start, s.tol, nullptr), 0);
  if (EndsCurve(p2)) AddHit(s, ParamNearChord(p1, c2.end, s.tol, nullptr), kFixedOne);
  if (StartsCurve(p1)) AddHit(s, 0, ParamNearChord(p2, c1.start, s.tol, nullptr));
  if (EndsCurve(p1)) AddHit(s, kFixedOne, ParamNearChord(p2, c1.end, s.tol, nullptr));
  int32_t u1, u2;
  if (SegmentsIntersect(c1.start, c1.end, c2.start, c2.end, &u1, &u2)) {
    AddHit(s, SubdivisionParam(p1.centre, p1.half, u1), SubdivisionParam(p2.centre, p2.half, u2));
  }
}

void SearchPieces(IntersectionSearch& s, const CurvePiece& p1, const CurvePiece& p2) {
  if (s.found.count == CurveIntersections::kMaxHits || s.mode != SearchMode::kNormal) return;
  int32_t size1, size2;
  if (!Curve::HullsOverlap(p1.curve, p2.curve, HullGrowth(p1, s.tol), HullGrowth(p2, s.tol), &size1,
                           &size2)) {
    return;
  }
  const bool flat =
      Curve::Flatness(p1.curve) <= kChordFlatness && Curve::Flatness(p2.curve) <= kChordFlatness;
  if (flat || p1.half < kMinSearchHalfWidth || p2.half < kMinSearchHalfWidth) {
    MeetChords(s, p1, p2);
    return;
  }
  SearchHalves(p1, p2, size1, size2,
               [&s](const CurvePiece& a, const CurvePiece& b) { SearchPieces(s, a, b); });
}


// How a curve leaves one of its ends: the cone of directions its hull
// spans from there (axis and half-angle, radians), and reach: every point
// at parameter distance d from that end lies at least d * reach from it.
struct EndCone {
  double axis;
  double half;
  double reach;
  double longestArm;
};

// Cones wider than this give too weak a reach to be worth the test.
constexpr double kMaxConeHalf = 1.2;
// The cones of two pieces touching at an end must stand this far apart.
constexpr double kMinConeGap = 0.3;
// Chords stray up to 2 units from their pieces, and subdivision rounds.
constexpr double kChordSlack = 8;
// The searches' parameters may miss an end by a few steps of 1/65536; a
// hit snaps onto the end only while such a miss stays within the
// tolerance, so curves whose arms are longer than this many tolerances
// are left to the search.
constexpr double kMaxArmTolerances = 1024;

bool ConeAt(const Curve& c, bool atEnd, EndCone& cone) {
  const Point& s = atEnd ? c.end : c.start;
  const Point& far = atEnd ? c.start : c.end;
  const double fx = double(far.x) - s.x, fy = double(far.y) - s.y;
  const double cx = double(c.control.x) - s.x, cy = double(c.control.y) - s.y;
  const double farLength = std::hypot(fx, fy), controlLength = std::hypot(cx, cy);
  if (farLength == 0 || controlLength == 0) return false;
  const double otherArm = std::hypot(double(far.x) - c.control.x, double(far.y) - c.control.y);
  cone.longestArm = std::max(controlLength, otherArm);
  const double farAngle = std::atan2(fy, fx);
  const double turn = std::remainder(std::atan2(cy, cx) - farAngle, 2 * M_PI);
  cone.axis = farAngle + turn / 2;
  cone.half = std::abs(turn) / 2;
  cone.reach = std::min(farLength, controlLength) * std::cos(cone.half);
  return cone.half <= kMaxConeHalf;
}

// Halvings before the subdivision takes the piece for its chord: the
// control's offset from the chord quarters with each.
int FlatDepth(const Curve& c) {
  int depth = 0;
  for (double f = Curve::Flatness(c); f > kChordFlatness && depth < 16; f /= 4) ++depth;
  return depth;
}

double HullSide(const Curve& c) {
  Rect hull;
  Curve::HullBounds(c, hull);
  return std::max({double(hull.xmax) - hull.xmin, double(hull.ymax) - hull.ymin, 1.0});
}

// When c1 and c2 share exactly one end and leave it in directions far
// apart, the search can only ever find that end: every piece pair that
// meets at all holds it, and every hit there snaps onto it. The proof
// needs the end pieces the search stops at to reach beyond the tolerance,
// which the flatness of both curves bounds. Writes the hit and returns
// true when that holds.
bool MeetOnlyAtSharedEnd(const Curve& c1, const Curve& c2, int32_t tol, CurveHit& hit) {
  const bool end1 = c1.end == c2.start || c1.end == c2.end;
  const bool end2 = c2.end == c1.start || c2.end == c1.end;
  if (end1 == (c1.start == c2.start || c1.start == c2.end)) return false;  // none or both
  EndCone cone1, cone2;
  if (!ConeAt(c1, end1, cone1) || !ConeAt(c2, end2, cone2)) return false;
  if (std::max(cone1.longestArm, cone2.longestArm) > kMaxArmTolerances * tol) return false;
  const double gap = std::abs(std::remainder(cone1.axis - cone2.axis, 2 * M_PI)) - cone1.half - cone2.half;
  if (gap < kMinConeGap) return false;
  const double apart = std::sin(std::min(gap, M_PI / 2));
  const double endPieceWidth = std::ldexp(1.0, -(std::max(FlatDepth(c1), FlatDepth(c2)) + 1));
  const double side1 = HullSide(c1), side2 = HullSide(c2);
  const double needed = 1.5 * (tol + kChordSlack) / apart;
  if (endPieceWidth * std::min(side2 / side1, 1.0) * cone1.reach < needed ||
      endPieceWidth * std::min(side1 / side2, 1.0) * cone2.reach < needed) {
    return false;
  }
  const Point& s = end1 ? c1.end : c1.start;
  hit = {0, end1 ? kFixedOne : 0, end2 ? kFixedOne : 0, s, s};
  return true;
}

}  // namespace

void Curve::Intersect(const Curve& c1, const Curve& c2, CurveIntersections& out, int32_t tol) {
  out = {};
  const int32_t searchTol = std::max(tol, kMinTolerance);
  // Every hit lies within the tolerance of both curves' hulls.
  if (!HullsOverlap(c1, c2, searchTol, searchTol, nullptr, nullptr)) return;
  if (MeetOnlyAtSharedEnd(c1, c2, searchTol, out.hits[0])) {
    out.count = 1;
    return;
  }
  IntersectionSearch s{c1, c2, searchTol, SearchMode::kNormal, {}};
  if (c1.isLine && c2.isLine) {
    RunEndTest(s);
    int32_t u1, u2;
    if (s.found.count == 0 && SegmentsIntersect(c1.start, c1.end, c2.start, c2.end, &u1, &u2)) {
      AddHit(s, u1, u2);
    }
  } else {
    SearchPieces(s, WholeCurvePiece(c1), WholeCurvePiece(c2));
  }
  out = s.found;
}

}  // namespace penmoor
