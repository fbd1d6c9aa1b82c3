// Two edges leaving a vertex within a degree of each other are replaced
// by a shared edge S running along both and two remainders that leave
// S's far end further apart:
//
//   before:                       after:
//             ,------ e1                        ,------ rest1
//   V *=======                    V *----S-----*
//             `------ e2                        `------ rest2
//
// S is found by bisection along the shorter edge: far enough that the
// remainders leave at least a degree apart, and no further than where
// they leave two degrees apart.
#include <algorithm>
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/curve_wide.h"
#include "model/geometry/point.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

// Remainders leaving this far apart can be ordered in a ring.
constexpr int32_t kApartAngle = kDegree;
// Beyond this the shared edge is cut back, so it follows both edges as
// far as they really run together.
constexpr int32_t kFarApartAngle = 2 * kDegree;
// Bisection ends when its step along the shorter curve (16.16) is this
// small: 14 halvings of the whole parameter range.
constexpr int32_t kMinBisectionStep = 4;
// The nearest point on the other curve is wanted at any distance.
constexpr int32_t kAnyDistance = 0x7FFFFFFF;

struct SharedStretch {
  Curve shared;
  Curve rest1;
  Curve rest2;
};

// A straight curve keeps its control at the midpoint.
void MoveStart(Curve& c, const Point& p) {
  if (c.isLine) {
    Curve::SetLine(p, c.end, c);
  } else {
    c.start = p;
  }
}

// c1 and c2 leave one vertex; the shared stretch covers c1 up to b and
// the part of c2 up to the point nearest c1(b).
void SplitSharedStretch(const Curve& c1, const Curve& c2, int32_t b, SharedStretch& out) {
  Curve first1, first2;
  Curve::SplitAt(c1, b, first1, out.rest1);
  const int32_t t =
      std::clamp(Curve::NearestPoint(c2, first1.end, kAnyDistance, nullptr), 0, kFixedOne);
  Curve::SplitAt(c2, t, first2, out.rest2);
  Point joint = Midpoint(first1.end, first2.end);
  RoundPointToHalfTwip(joint);
  Curve::Set(first1.start, Midpoint(first1.control, first2.control), joint, out.shared);
  Curve::StraightenIfFlat(out.shared);
  MoveStart(out.rest1, joint);
  MoveStart(out.rest2, joint);
}

void FindSharedStretch(const Curve& c1, const Curve& c2, SharedStretch& out) {
  int32_t b = kFixedOne;
  int32_t step = kFixedOne;
  for (;;) {
    SplitSharedStretch(c1, c2, b, out);
    step /= 2;
    const int32_t d =
        AngleDistance(Curve::TangentAngle(out.rest1, 0), Curve::TangentAngle(out.rest2, 0));
    if (d < kApartAngle) {
      if (b == kFixedOne) return;
      b += step;
    } else {
      if (d <= kFarApartAngle) return;
      b -= step;
    }
    if (step <= kMinBisectionStep) return;
  }
}

int16_t LineWidth(const PlanarMap& map, const Edge& edge) {
  LineStyle style;
  GetLineStyle(map, edge.line, style);
  return style.width;
}

// The remainder back in the edge's own direction.
void SetLeavingCurve(Edge& edge, bool leavesFromEnd, const Curve& leaving) {
  if (leavesFromEnd) {
    Curve::Reverse(leaving, edge.curve);
  } else {
    edge.curve = leaving;
  }
}

}  // namespace

int SplitNearParallelEdges(PlanarMap& map, HalfEdge& h1, HalfEdge& h2) {
  HalfEdge* half1 = &h1;
  HalfEdge* half2 = &h2;
  if (Curve::Length(EdgeOf(half2)->curve) < Curve::Length(EdgeOf(half1)->curve)) {
    std::swap(half1, half2);
  }
  Edge& e1 = *EdgeOf(half1);
  Edge& e2 = *EdgeOf(half2);
  Curve c1, c2;
  GetHalfEdgeCurve(*half1, c1);
  GetHalfEdgeCurve(*half2, c2);
  SharedStretch stretch;
  FindSharedStretch(c1, c2, stretch);

  Edge* shared = nullptr;
  if (NewEdge(stretch.shared, shared) != 0) return -1;
  shared->line = LineWidth(map, e1) > LineWidth(map, e2) ? e1.line : e2.line;
  // Both are logged before either leaves the map, so a log that cannot
  // grow leaves the map as it was.
  if (TouchEdge(map, e1) != 0 || TouchEdge(map, e2) != 0) {
    FreeEdgeRecord(shared);
    return -1;
  }
  // Logged already, so taking them out cannot fail.
  UnlinkEdge(map, e1);
  UnlinkEdge(map, e2);
  SetLeavingCurve(e1, half1->flags & kHalfEdgeIsSecond, stretch.rest1);
  SetLeavingCurve(e2, half2->flags & kHalfEdgeIsSecond, stretch.rest2);
  // Each insertion takes its edge, also on failure; the ones not yet
  // handed over are freed.
  if (InsertEdge(map, e1, 0, 0) != 0) {
    FreeEdgeRecord(&e2);
    FreeEdgeRecord(shared);
    return -1;
  }
  if (InsertEdge(map, e2, 0, 0) != 0) {
    FreeEdgeRecord(shared);
    return -1;
  }
  return InsertEdge(map, *shared, 0, 0);
}

}  // namespace penmoor
