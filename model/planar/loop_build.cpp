// Building loops: the face walk, one loop per boundary cycle, and the
// lazy rebuild of the loops inside the map's rebuild Rect.
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/rect.h"
#include "model/planar/edges.h"
#include "model/planar/loop_crossing_bands.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// The fill of a loop is the value most of its half-edges carry; sixteen
// distinct values are plenty for a boundary that is meant to be uniform,
// and values beyond them are rare enough to ignore.
constexpr int kFillTallySlots = 16;
// Loop edge counts are uint16; a longer loop (a huge tree of dangling
// lines) counts as the longest, which still sends it to the index paths.
constexpr uint16_t kLoopEdgeCountLimit = UINT16_MAX;

struct FillTally {
  uint16_t value[kFillTallySlots] = {};
  uint32_t count[kFillTallySlots] = {};
  int used = 0;

  // All 16 bits count, so a selected fill is tallied apart from its
  // unselected twin.
  void Add(uint16_t fill) {
    for (int i = 0; i < used; ++i) {
      if (value[i] == fill) {
        ++count[i];
        return;
      }
    }
    if (used == kFillTallySlots) return;
    value[used] = fill;
    count[used++] = 1;
  }

  // The most frequent value; on equal tallies the one met first.
  uint16_t Winner() const {
    int best = 0;
    for (int i = 1; i < used; ++i) {
      if (count[i] > count[best]) best = i;
    }
    return used ? value[best] : 0;
  }
};

}  // namespace

//        twin(h)          next(h)
//   ●◀───────────── V ─────────────▶●
//        ─────────────▶
//              h
// next(h) follows twin(h) in V's ring (ascending angle, wrapping), which
// turns left as far as possible: the face stays on the left.
HalfEdge* NextHalfEdgeOnFace(HalfEdge& h) {
  HalfEdge* twin = Twin(&h);
  return twin->next ? twin->next : twin->vertex->firstHalf;
}

int BuildLoopFromHalfEdge(PlanarMap& map, HalfEdge& h, Loop*& loop) {
  loop = AllocLoop();
  if (!loop) return -1;
  *loop = Loop{};
  loop->map = &map;
  loop->firstHalf = &h;
  Rect::SetEmpty(loop->bounds);

  FillTally tally;
  for (HalfEdge* cur = &h; !cur->loop; cur = NextHalfEdgeOnFace(*cur)) {
    cur->loop = loop;
    Rect curveBounds;
    Curve::Bounds(EdgeOf(cur)->curve, curveBounds);
    Rect::Union(loop->bounds, curveBounds, loop->bounds);
    if (loop->edgeCount < kLoopEdgeCountLimit) ++loop->edgeCount;
    tally.Add(cur->fill);
  }
  loop->fill = tally.Winner();
  ComputeLoopOrientation(*loop);
  InsertLoopInTree(map.loopRoot, *loop);
  return 0;
}

int BuildLoops(PlanarMap& map) {
  if (Rect::IsEmpty(map.rebuild)) return 0;
  if (SortVertexRings(map) != 0) return -1;
  // New loops are tested against the long outlines around them again and
  // again; bands make each test cost the curves at the point's height.
  CrossingBandScope bands;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &map.rebuild);
  // Every edge of the cells the scan visits is looked at: a half-edge
  // without a loop needs one wherever it lies.
  while (Edge* edge = NextEdge(scan)) {
    for (HalfEdge& half : edge->half) {
      Loop* loop = nullptr;
      if (!half.loop && BuildLoopFromHalfEdge(map, half, loop) != 0) return -1;
    }
  }
  Rect::SetEmpty(map.rebuild);
  return 0;
}

}  // namespace penmoor
