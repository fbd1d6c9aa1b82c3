// Two curves leaving a shared end lie in two cones from it (each curve
// within the triangle of its points). Cones well apart keep the curves
// apart everywhere but near the end, and the subdivision search, which
// stops at pieces it may take for their chords, then only ever meets the
// end pieces there, whose hits all snap onto the end. Decisions are taken
// in doubles with margins; nothing found here is a coordinate.
#include "model/geometry/curve_shared_end.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/curve_piece.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"

namespace penmoor {

namespace {

// Cones wider than about 69 degrees either side of their axis give too
// weak a reach to be worth the test (the cosine of that half-angle).
constexpr double kMinConeHalfCos = 0.36;
// The sine of the least angle (about 17 degrees) between two cones.
constexpr double kMinConeGapSin = 0.3;
// Chords stray up to 2 units from their pieces, and subdivision rounds.
constexpr double kChordSlack = 8;
// The searches' parameters may miss an end by a few steps of 1/65536; a
// hit snaps onto the end only while such a miss stays within the
// tolerance, so curves with arms longer than this many tolerances are
// left to the search.
constexpr int64_t kMaxArmTolerances = 1024;

// How a curve leaves one of its ends: the unit axis of the cone its hull
// spans from there, the cosine and sine of the cone's half-angle, and the
// reach: a point at parameter distance d from that end lies at least
// d * reach from it along the axis.
struct EndCone {
  double axisX, axisY;
  double halfCos, halfSin;
  double reach;
};

int64_t LongestAxis(const Point& a, const Point& b) {
  return std::max(std::abs(int64_t{a.x} - b.x), std::abs(int64_t{a.y} - b.y));
}

bool ArmsWithin(const Curve& c, int64_t limit) {
  return LongestAxis(c.start, c.control) <= limit && LongestAxis(c.control, c.end) <= limit;
}

bool ConeAt(const Curve& c, bool atEnd, EndCone& cone) {
  const Point& s = atEnd ? c.end : c.start;
  const Point& far = atEnd ? c.start : c.end;
  const double fx = double(far.x) - s.x, fy = double(far.y) - s.y;
  const double cx = double(c.control.x) - s.x, cy = double(c.control.y) - s.y;
  // Coordinates below 2^31 square exactly enough in doubles; hypot's
  // guard against overflow costs more than the rest of the test.
  const double farLength = std::sqrt(fx * fx + fy * fy);
  const double controlLength = std::sqrt(cx * cx + cy * cy);
  if (farLength == 0 || controlLength == 0) return false;
  const double ux = fx / farLength, uy = fy / farLength;
  const double vx = cx / controlLength, vy = cy / controlLength;
  const double turnCos = std::clamp(ux * vx + uy * vy, -1.0, 1.0);
  cone.halfCos = std::sqrt((1 + turnCos) / 2);
  if (cone.halfCos < kMinConeHalfCos) return false;
  cone.halfSin = std::sqrt((1 - turnCos) / 2);
  // The two unit directions add up to the axis, 2 cos(half) long.
  cone.axisX = (ux + vx) / (2 * cone.halfCos);
  cone.axisY = (uy + vy) / (2 * cone.halfCos);
  cone.reach = std::min(farLength, controlLength) * cone.halfCos;
  return true;
}

// The sine of the angle between the cones (1 from a right angle on), or
// 0 when they overlap.
double ConesApart(const EndCone& a, const EndCone& b) {
  const double axesCos = std::clamp(a.axisX * b.axisX + a.axisY * b.axisY, -1.0, 1.0);
  const double axesSin = std::sqrt(1 - axesCos * axesCos);
  const double halvesCos = a.halfCos * b.halfCos - a.halfSin * b.halfSin;
  const double halvesSin = a.halfSin * b.halfCos + a.halfCos * b.halfSin;
  const double gapCos = axesCos * halvesCos + axesSin * halvesSin;
  const double gapSin = axesSin * halvesCos - axesCos * halvesSin;
  if (gapSin <= 0) return 0;
  return gapCos <= 0 ? 1 : gapSin;
}

// Halvings before the search takes a piece for its chord: the control's
// offset from the chord quarters with each.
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

}  // namespace

bool MeetOnlyAtSharedEnd(const Curve& c1, const Curve& c2, int32_t tol, CurveHit& hit) {
  const bool end1 = c1.end == c2.start || c1.end == c2.end;
  const bool start1 = c1.start == c2.start || c1.start == c2.end;
  if (end1 == start1) return false;  // no end shared, or both
  const bool end2 = c2.end == (end1 ? c1.end : c1.start);
  const int64_t armLimit = kMaxArmTolerances * tol;
  if (!ArmsWithin(c1, armLimit) || !ArmsWithin(c2, armLimit)) return false;
  EndCone cone1, cone2;
  if (!ConeAt(c1, end1, cone1) || !ConeAt(c2, end2, cone2)) return false;
  const double apart = ConesApart(cone1, cone2);
  if (apart < kMinConeGapSin) return false;
  // The search's end pieces: as fine as the flatter test asks of either
  // curve, one halving more, and finer still on a curve much larger than
  // the other, which is halved alone until the two compare.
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

}  // namespace penmoor
