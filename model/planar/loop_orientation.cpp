// Orientation of a loop: outer (counterclockwise on screen around the
// face on its left), non-outer, or zero-area. Decided at the loop's lowest
// point on screen (greatest y), where the boundary's direction is plain.
#include <algorithm>
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// Below every map y: map coordinates stay within +-0x40000000.
constexpr int32_t kBelowAllY = -0x40000000;
// At the lowest vertex the half-edges point sideways or up. Angles are
// compared clockwise on screen from 4 degrees (just below east) round to
// east: west first, straight up in the middle, east last, so a tangent a
// few degrees below the horizontal still counts as east.
constexpr int32_t kWrapAngleBelow = 4 * kDegree;
// Nine halvings narrow a curve to 1/512 of itself, where its direction
// at the lowest point is clear for any curve of a drawing.
constexpr int kLowestPointHalvings = 9;

int32_t UnwrappedAngle(const HalfEdge& h) {
  int32_t a = GetHalfEdgeAngle(h);
  return a < kWrapAngleBelow ? a + kDeg360 : a;
}

int32_t CurveExtremumY(const Curve& c) {
  int32_t y = 0;
  Curve::Extremum(c, nullptr, &y);
  return y;
}

// Lowest at vertex v: the loop arrives along twin(s) and leaves along r,
// s being r's ring predecessor. With both pointing up, r after s in angle
// means a left turn: counterclockwise on screen.
//
//     s ↑   ↗ r        outer: arrives down s's edge, leaves along r
//       │  /
//       │ /
//       ● v
bool IsOuterAtVertex(const Loop& loop, Vertex& v) {
  bool outer = true;
  for (HalfEdge* r = v.firstHalf; r; r = r->next) {
    if (r->loop != &loop) continue;
    HalfEdge* s = PrevHalfEdgeAtVertex(*r);
    if (EdgeOf(s) == EdgeOf(r)) {
      outer = false;  // the walk turns back at a dangling end
      continue;
    }
    if (UnwrappedAngle(*r) < UnwrappedAngle(*s)) return false;
  }
  return outer;
}

// Lowest inside b's curve: the loop is outer when it runs toward +x at
// that point.
bool IsOuterInsideCurve(const Loop& loop, HalfEdge& b) {
  if (Twin(&b)->loop == &loop) return false;
  Curve c;
  GetHalfEdgeCurve(b, c);
  for (int i = 0; i < kLowestPointHalvings; ++i) {
    const int32_t lo = std::min(c.start.x, c.end.x);
    const int32_t hi = std::max(c.start.x, c.end.x);
    if (c.start.x != c.end.x && lo <= c.control.x && c.control.x <= hi) {
      return c.end.x > c.start.x;
    }
    Curve first, second;
    Curve::SplitHalf(c, first, second);
    c = CurveExtremumY(first) > CurveExtremumY(second) ? first : second;
  }
  return c.end.x > c.start.x;
}

}  // namespace

void ComputeLoopOrientation(Loop& loop) {
  loop.flags &= ~(kLoopOuter | kLoopZeroArea);
  int32_t bestY = kBelowAllY;
  Vertex* bestVertex = nullptr;
  HalfEdge* bestCurve = nullptr;
  bool zeroArea = true;
  HalfEdge* h = loop.firstHalf;
  do {
    if (h->vertex->point.y > bestY) {
      bestY = h->vertex->point.y;
      bestVertex = h->vertex;
      bestCurve = nullptr;
    }
    const Curve& c = EdgeOf(h)->curve;
    if (!c.isLine && c.control.y > bestY && c.control.y > c.start.y && c.control.y > c.end.y) {
      const int32_t y = CurveExtremumY(c);
      if (y > bestY && y > c.start.y && y > c.end.y) {
        bestY = y;
        bestVertex = nullptr;
        bestCurve = h;
      }
    }
    if (Twin(h)->loop != &loop) zeroArea = false;
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);

  if (zeroArea) {
    loop.flags |= kLoopZeroArea;
    return;
  }
  bool outer = false;
  if (bestVertex) outer = IsOuterAtVertex(loop, *bestVertex);
  if (bestCurve) outer = IsOuterInsideCurve(loop, *bestCurve);
  if (outer) loop.flags |= kLoopOuter;
}

}  // namespace penmoor
