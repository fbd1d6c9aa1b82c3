// Outlines of loops in twips for the renderers: one loop as it runs, or a
// whole face with its holes joined in through their bridges.
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

int AppendHalfEdgeCurve(const HalfEdge& h, Path& path) {
  Curve mapCurve, twipsCurve;
  GetHalfEdgeCurve(h, mapCurve);
  Curve::Shift(mapCurve, -kMapFracBits, twipsCurve);
  return Path::AppendCurve(path, twipsCurve);
}

}  // namespace

int AppendLoopToPath(const Loop& loop, Path& path) {
  HalfEdge* h = loop.firstHalf;
  do {
    if (AppendHalfEdgeCurve(*h, path) != 0) return -1;
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
  return 0;
}

// The walk follows the face; where the next half-edge c has a bridge
// partner s it goes round the hole from s instead, and back at s it
// carries on with c. The straight pieces between c's start and s's start
// (once each way) are the slit.
//
//   ●◀────────────────────●
//   │                     ▲      c: boundary half-edge
//   │      ●────▶●        │      s: hole half-edge
//   │      ▲     │        │
//   ▼      │     ▼        │
//   │      ●◀────● s      │
//   │             ┊       │
//   ●────────────▶●──────▶●
//                 c
int AppendLoopToPathBridged(Loop& loop, Path& path) {
  if (const int result = BuildLoopBridges(loop); result != 0) return result;
  const int32_t stamp = NextVisitStamp();
  HalfEdge* h = loop.firstHalf;
  while (h->visit != stamp) {
    h->visit = stamp;
    if (AppendHalfEdgeCurve(*h, path) != 0) return -1;
    h = NextHalfEdgeOnOutline(*h);
  }
  // When the first half-edge ends a bridge, the walk stops at the hole's
  // vertex: the slit's way back closes the outline.
  Point start;
  Point::Shift(loop.firstHalf->vertex->point, -kMapFracBits, start);
  return Path::AppendPoint(path, start);
}

}  // namespace penmoor
