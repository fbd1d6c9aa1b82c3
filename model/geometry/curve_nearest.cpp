// Nearest point of a curve to a point, and closest approach of two
// curves, by recursive subdivision pruned with hull boxes.
#include <climits>

#include "model/geometry/curve.h"
#include "model/geometry/curve_piece.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"

namespace penmoor {

namespace {

// The closest-approach search stops halving at half-width 64: a piece
// then spans 1/512 of the curve, and its chord stands in for it.
constexpr int32_t kApproachMinHalfWidth = 64;

struct NearestSearch {
  Point p;
  int32_t best;    // distance to beat
  int32_t result;  // parameter of the best point, or kNoParam
};

void SearchNearest(NearestSearch& s, const CurvePiece& piece) {
  Rect hull;
  Curve::HullBounds(piece.curve, hull);
  if (Rect::DistanceToPoint(hull, s.p) > s.best) return;
  if (Curve::Flatness(piece.curve) > kChordFlatness && piece.half >= kMinSearchHalfWidth) {
    CurvePiece first, second;
    HalvePiece(piece, first, second);
    // The half whose control is nearer usually holds the answer; finding
    // it first lets the best distance prune the other.
    if (Point::HalfMaxAxisDistance(first.curve.control, s.p) <
        Point::HalfMaxAxisDistance(second.curve.control, s.p)) {
      SearchNearest(s, first);
      SearchNearest(s, second);
    } else {
      SearchNearest(s, second);
      SearchNearest(s, first);
    }
    return;
  }
  Point foot;
  const int32_t d = Point::DistanceToSegment(piece.curve.start, piece.curve.end, s.p, &foot);
  if (d < s.best) {
    s.best = d;
    s.result = ChordParam(piece, foot);
  }
}

struct ApproachSearch {
  int32_t minSize;  // pieces this flat are taken as their chords
  int32_t best;     // distance to beat
  int32_t t1;
  int32_t t2;
  bool found;
};

// Closest pair among the four chord ends and their feet on the other
// chord; strictly nearer candidates win, so ties keep the earlier one.
void MeetChordEnds(ApproachSearch& s, const CurvePiece& p1, const CurvePiece& p2) {
  const Curve& c1 = p1.curve;
  const Curve& c2 = p2.curve;
  int32_t nearest = s.best;
  Point on1{}, on2{};
  auto consider = [&](const Point& end, const Curve& chord, bool endOnFirst) {
    Point foot;
    const int32_t d = Point::DistanceToSegment(chord.start, chord.end, end, &foot);
    if (d >= nearest) return;
    nearest = d;
    on1 = endOnFirst ? end : foot;
    on2 = endOnFirst ? foot : end;
  };
  consider(c1.start, c2, true);
  consider(c1.end, c2, true);
  consider(c2.start, c1, false);
  consider(c2.end, c1, false);
  if (nearest >= s.best) return;
  s.best = nearest;
  s.t1 = ChordParam(p1, on1);
  s.t2 = ChordParam(p2, on2);
  s.found = true;
}

void SearchApproach(ApproachSearch& s, const CurvePiece& p1, const CurvePiece& p2) {
  int32_t size1, size2;
  if (!Curve::HullsOverlap(p1.curve, p2.curve, s.best, 0, &size1, &size2)) return;
  const bool flat =
      Curve::Flatness(p1.curve) <= s.minSize && Curve::Flatness(p2.curve) <= s.minSize;
  if (flat || p1.half <= kApproachMinHalfWidth || p2.half <= kApproachMinHalfWidth) {
    MeetChordEnds(s, p1, p2);
    return;
  }
  SearchHalves(p1, p2, size1, size2,
               [&s](const CurvePiece& a, const CurvePiece& b) { SearchApproach(s, a, b); });
}

}  // namespace

int32_t Curve::NearestPoint(const Curve& c, const Point& p, int32_t maxDist, Point* out) {
  if (c.isLine) return ParamNearChord(WholeCurvePiece(c), p, maxDist, out);
  NearestSearch s{p, maxDist, kNoParam};
  SearchNearest(s, WholeCurvePiece(c));
  if (s.result >= 0 && out) PointAt(c, s.result, *out);
  return s.result;
}

int32_t Curve::NearestPoints(const Curve& c1, const Curve& c2, int32_t maxDist, int32_t minSize,
                             int32_t& t1, int32_t& t2) {
  ApproachSearch s{minSize, maxDist, kNoParam, kNoParam, false};
  SearchApproach(s, WholeCurvePiece(c1), WholeCurvePiece(c2));
  if (!s.found) return INT32_MAX;
  t1 = s.t1;
  t2 = s.t2;
  return s.best;
}

}  // namespace penmoor
