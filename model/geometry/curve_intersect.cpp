// Intersections of two curves: recursive subdivision down to chords, with
// a test of the curve ends that recognises stretches where the curves
// coincide (a stroke retraced, or two edges sharing a piece). Pieces that
// only touch at a shared end, the commonest pair in a map merge, are told
// apart before any subdivision.
#include <algorithm>
#include <cstdlib>

#include "model/geometry/curve.h"
#include "model/geometry/curve_piece.h"
#include "model/geometry/curve_intersect_search.h"
#include "model/geometry/curve_shared_end.h"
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

}  // namespace

void IntersectBySearch(const Curve& c1, const Curve& c2, CurveIntersections& out, int32_t tol) {
  IntersectionSearch s{c1, c2, std::max(tol, kMinTolerance), SearchMode::kNormal, {}};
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

void Curve::Intersect(const Curve& c1, const Curve& c2, CurveIntersections& out, int32_t tol) {
  out = {};
  const int32_t searchTol = std::max(tol, kMinTolerance);
  // Every hit lies within the tolerance of both curves' hulls.
  if (!HullsOverlap(c1, c2, searchTol, searchTol, nullptr, nullptr)) return;
  if (MeetOnlyAtSharedEnd(c1, c2, searchTol, out.hits[0])) {
    out.count = 1;
    return;
  }
  IntersectBySearch(c1, c2, out, tol);
}

}  // namespace penmoor
