// Inserting an edge so the map stays planar: its ends are snapped to half
// twips, it is split where it crosses existing edges and splits them in
// turn, and an edge coincident with an existing one merges into it.
//
// Crossing at P (rounded to half a twip):
//
//          X                    X1
//          |                    |
//   e -----+----- ;    e1 ------P------ e2     X1, X2 re-inserted
//          |                    |              first, then e1, e2
//                               X2
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/path.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

// Curves meet when they come this close (an eighth of a twip): well
// inside the half-twip grid the meeting point is rounded to.
constexpr int32_t kIntersectTolerance = 32;
// Ends this close give a straight edge: at half-twip resolution a curve
// between them would be a blot.
constexpr int32_t kShortEdge = kHalfTwip;
// An end this close to the other end's control leg leaves the curve no
// visible bend.
constexpr int32_t kStraightLeg = kHalfTwip;
// Edges with equal ends whose midpoints agree within 4 twips, or which
// are both this flat, are one edge drawn twice.
constexpr int32_t kCoincidence = 1024;
// Each crossing costs an insertion a few steps (both edges split, their
// pieces go in again), so this many per edge of the map is more than an
// edge can need. Nearly coincident curves far beyond the drawing's
// usual size can split and merge the same pieces in a cycle; the budget
// ends such an insertion as a failure instead of never.
constexpr int64_t kStepsPerMapEdge = 8;
constexpr int64_t kLeastStepBudget = 4096;
// Flipping both win bits: a re-inserted piece of an old edge plays the
// new edge's part.
constexpr int kSwapRoles = kInsertLineWins | kInsertFillsWin;

void StraightenIfNearLeg(Curve& c) {
  if (c.isLine) return;
  if (Point::DistanceToSegment(c.start, c.control, c.end) <= kStraightLeg ||
      Point::DistanceToSegment(c.end, c.control, c.start) <= kStraightLeg) {
    Curve::SetLine(c.start, c.end, c);
  }
}

bool IsCoincident(const Curve& e, const Curve& x, const CurveIntersections& hits) {
  if (hits.count < 2) return false;
  const bool sameEnds = e.start == x.start && e.end == x.end;
  const bool swappedEnds = e.start == x.end && e.end == x.start;
  if (!sameEnds && !swappedEnds) return false;
  Point eMiddle, xMiddle;
  Curve::PointAt(e, kFixedHalf, eMiddle);
  Curve::PointAt(x, kFixedHalf, xMiddle);
  return Point::NearlyEqual(eMiddle, xMiddle, kCoincidence) ||
         (Curve::IsFlat(e, kCoincidence) && Curve::IsFlat(x, kCoincidence));
}

// The to side takes the from side's fill when that wins, else only its
// selection; either way no selection is lost.
void MergeSideFill(int flags, const HalfEdge& from, HalfEdge& to) {
  if (HasStyle(from.fill) && ((flags & kInsertFillsWin) || !HasStyle(to.fill))) {
    if (to.vertex) InvalidateVertexLoops(*to.vertex);
    to.fill = from.fill | (to.fill & kStyleSelectedBit);
  } else {
    to.fill |= from.fill & kStyleSelectedBit;
  }
}

// e is an unlinked copy of x (either direction): x takes its styles as
// the flags say and e goes.
int MergeCoincidentEdge(PlanarMap& map, Edge& e, Edge& x, int32_t stamp, int flags) {
  if (TouchEdge(map, x) != 0) {
    FreeEdgeRecord(&e);
    return -1;
  }
  // Loops through x's ends are discarded below, so their rings are sorted
  // again.
  for (const HalfEdge& half : x.half) {
    if (half.vertex) NoteVertexChange(map, *half.vertex);
  }
  if (x.half[1].vertex) InvalidateVertexLoops(*x.half[1].vertex);
  if ((flags & kInsertLineWins) && HasStyle(e.line)) {
    x.line = (e.line & kStyleIndexMask) | (x.line & kStyleSelectedBit);
  } else {
    x.line |= e.line & kStyleSelectedBit;
  }
  HalfEdge& along = e.curve.start == x.curve.start ? x.half[0] : x.half[1];
  MergeSideFill(flags, e.half[0], along);
  MergeSideFill(flags, e.half[1], *Twin(&along));
  x.half[0].visit = stamp;
  return DeleteEdge(map, e);
}

// An unlinked edge waiting to go in, with its batch stamp and flags.
struct PendingEdge {
  Edge* edge;
  int32_t stamp;
  int flags;
};

// The edges still to go in, the next one last. Pieces of a split are
// pushed rather than inserted at once, so a stroke across thousands of
// edges never nests a call per crossing.
using WorkList = std::vector<PendingEdge>;
// One step pushes at most both pieces of e and both pieces of x.
constexpr std::size_t kMostPushedPerStep = 4;

void PushPieces(WorkList& work, Edge& first, Edge& rest, int32_t stamp, int flags) {
  work.push_back({&rest, stamp, flags});
  work.push_back({&first, stamp, flags});
}

// Splits the unlinked edge e at t with the joint exactly at p: e keeps
// the first piece and rest, a new edge with its styles, the second. 0, or
// -1 with e freed.
int SplitEdge(Edge& e, int32_t t, const Point& p, Edge*& rest) {
  Curve first, second;
  Curve::SplitAt(e.curve, t, first, second);
  first.end = p;
  second.start = p;
  if (NewEdge(second, rest) != 0) {
    FreeEdgeRecord(&e);
    return -1;
  }
  CopyEdgeStyles(e, *rest);
  e.curve = first;
  return 0;
}

enum class Meeting {
  kApart,     // nothing to do with this edge
  kConsumed,  // e was merged away, or handed to the work list with the pieces
  kFailed,    // a pool, the heap or the log ran out; e is freed or in the map
};

// The meeting an insertion step ends in, by its 0 / -1 result.
Meeting Ended(int result, Meeting onSuccess) { return result == 0 ? onSuccess : Meeting::kFailed; }

// Where a hit splits: the point on x, unless that lies beyond the
// tolerance from the point on e. On a very long x one step of the hit's
// parameter spans more than the tolerance, so a point of e lying on x
// can round to x's end; splitting there would leave e a sliver to x's end
// that meets x again and again.
Point SplitPoint(const Edge& e, const Edge& x, const CurveHit& hit) {
  Curve before, after;
  Curve::SplitAt(x.curve, hit.t2, before, after);
  Point p = before.end;
  Point onE;
  Curve::PointAt(e.curve, hit.t1, onE);
  if (!Point::NearlyEqual(p, onE, kIntersectTolerance)) p = onE;
  RoundPointToHalfTwip(p);
  return p;
}

// The hits of e with the existing edge x, in order, until one calls for
// a split. The pieces of x go in first, with the roles of new and old
// swapped, then those of e (or e again, to look for its next crossing).
Meeting SplitAtHits(PlanarMap& map, Edge& e, Edge& x, const CurveIntersections& hits, int32_t stamp,
                    int flags, WorkList& work) {
  for (int i = 0; i < hits.count; ++i) {
    const CurveHit& hit = hits.hits[i];
    Point p = SplitPoint(e, x, hit);
    const bool splitsX = p != x.curve.start && p != x.curve.end;
    const bool splitsE = p != e.curve.start && p != e.curve.end;
    if (!splitsX && !splitsE) continue;
    Edge* eRest = nullptr;
    if (splitsE && SplitEdge(e, hit.t1, p, eRest) != 0) return Meeting::kFailed;
    Edge* xRest = nullptr;
    if (splitsX && (UnlinkEdge(map, x) != 0 || SplitEdge(x, hit.t2, p, xRest) != 0)) {
      FreeEdgeRecord(&e);
      if (eRest) FreeEdgeRecord(eRest);
      return Meeting::kFailed;
    }
    if (eRest) {
      PushPieces(work, e, *eRest, stamp, flags);
    } else {
      work.push_back({&e, stamp, flags});
    }
    if (xRest) PushPieces(work, x, *xRest, 0, flags ^ kSwapRoles);
    return Meeting::kConsumed;
  }
  return Meeting::kApart;
}

Meeting MeetEdge(PlanarMap& map, Edge& e, Edge& x, const Rect& bounds, int32_t stamp, int flags,
                 WorkList& work) {
  if (stamp != 0 && x.half[0].visit == stamp) return Meeting::kApart;
  Rect hull;
  Curve::HullBounds(x.curve, hull);
  if (!Rect::Overlaps(hull, bounds)) return Meeting::kApart;
  CurveIntersections hits;
  Curve::Intersect(e.curve, x.curve, hits, kIntersectTolerance);
  if (hits.count == 0) return Meeting::kApart;
  if (IsCoincident(e.curve, x.curve, hits)) {
    return Ended(MergeCoincidentEdge(map, e, x, stamp, flags), Meeting::kConsumed);
  }
  return SplitAtHits(map, e, x, hits, stamp, flags, work);
}

// One scan over the edges near e; it ends at the first meeting that
// changes the map.
Meeting MeetEdgesNear(PlanarMap& map, Edge& e, const Rect& bounds, int32_t stamp, int flags,
                      WorkList& work) {
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, &bounds);
  while (Edge* x = NextEdgeNear(scan, map)) {
    const Meeting meeting = MeetEdge(map, e, *x, bounds, stamp, flags, work);
    if (meeting != Meeting::kApart) return meeting;
  }
  return Meeting::kApart;
}

// One step for the edge taken off the work list: linked when it meets
// nothing, else merged or split onto the list. 0 or -1 (e is freed or in
// the map).
int InsertStep(PlanarMap& map, Edge& e, int32_t stamp, int flags, WorkList& work) {
  Curve& c = e.curve;
  RoundCurveEnds(c);
  if (Point::NearlyEqual(c.start, c.end, kShortEdge)) {
    if (c.start == c.end) return DeleteEdge(map, e);
    Curve::SetLine(c.start, c.end, c);
  }
  StraightenIfNearLeg(c);
  Rect bounds;
  Curve::Bounds(c, bounds);
  e.half[0].visit = stamp;
  switch (MeetEdgesNear(map, e, bounds, stamp, flags, work)) {
    case Meeting::kApart:
      return LinkEdge(map, e);
    case Meeting::kConsumed:
      return 0;
    case Meeting::kFailed:
      return -1;
  }
  return -1;
}

}  // namespace

int InsertEdge(PlanarMap& map, Edge& edge, int32_t stamp, int flags) {
  WorkList work;
  try {
    work.push_back({&edge, stamp, flags});
  } catch (const std::bad_alloc&) {
    FreeEdgeRecord(&edge);
    return -1;
  }
  const auto fail = [&work] {
    for (const PendingEdge& pending : work) FreeEdgeRecord(pending.edge);
    return -1;
  };
  int64_t stepsLeft = kLeastStepBudget + kStepsPerMapEdge * map.edgeCount;
  while (!work.empty()) {
    if (--stepsLeft < 0) return fail();
    const PendingEdge next = work.back();
    work.pop_back();
    int result = -1;
    try {
      work.reserve(work.size() + kMostPushedPerStep);
      result = InsertStep(map, *next.edge, next.stamp, next.flags, work);
    } catch (const std::bad_alloc&) {
      FreeEdgeRecord(next.edge);  // the list could not grow: nothing was changed yet
    }
    if (result != 0) return fail();
  }
  return 0;
}

int AddPathEdges(PlanarMap& map, const Path& path, uint16_t line, uint16_t fill0, uint16_t fill1) {
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  Curve twips;
  while (PathCurveIterator::Next(it, twips)) {
    Curve mapCurve;
    Curve::Shift(twips, kMapFracBits, mapCurve);
    Edge* edge = nullptr;
    if (NewEdge(mapCurve, edge) != 0) return -1;
    edge->line = line;
    edge->half[0].fill = fill0;
    edge->half[1].fill = fill1;
    if (InsertEdge(map, *edge, 0, kInsertLineWins | kInsertFillsWin) != 0) return -1;
  }
  return 0;
}

}  // namespace penmoor
