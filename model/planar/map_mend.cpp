// Mending edge ends after an edit: two straight edges that continue each
// other through a vertex become one, a loose end close to another edge
// is snapped onto it, and a loose edge too short to see goes.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/mem.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// A joint may stray from the straight line by a sixteenth of either
// edge's length: a short edge cannot lose a visible corner.
constexpr int32_t kJoinLengthDivisor = 16;

constexpr int kInsertMended = kInsertLineWins | kInsertFillsWin;

// The vertices to visit, taken before mending starts: inserting edges
// splits crowded cells and moves vertices under a live index scan.
// Mending frees no vertex, so the pointers stay valid.
struct VertexList {
  Vertex** items = nullptr;
  std::size_t count = 0;
  std::size_t capacity = 0;

  VertexList() = default;
  VertexList(const VertexList&) = delete;
  VertexList& operator=(const VertexList&) = delete;
  ~VertexList() { MemFree(items); }

  int Append(Vertex* v) {
    if (count == capacity) {
      const std::size_t grown = capacity < kQuarterGrowthFrom ? capacity + kSmallArrayGrowth
                                                              : capacity + capacity / 4;
      void* block = items;
      if (MemResize(grown * sizeof(Vertex*), block) != 0) return -1;
      items = static_cast<Vertex**>(block);
      capacity = grown;
    }
    items[count++] = v;
    return 0;
  }
};

int CollectVertices(const PlanarMap& map, const Rect& rect, VertexList& out) {
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadVertexItems, &rect);
  while (Vertex* v = NextVertex(scan)) {
    if (v->firstHalf && Rect::ContainsPoint(rect, v->point) && out.Append(v) != 0) return -1;
  }
  return 0;
}

//   ● ─────── r's edge ─────── V ─────── s's edge ─────── ●
//     c1 (oriented to end at V)  c2 (oriented to start at V)
//
// The joined edge runs along c1, the direction of twin(r), so its sides
// take twin(r)'s fill on the left and r's on the right.
int JoinCollinearEdges(PlanarMap& map, HalfEdge& r, HalfEdge& s, int32_t joinTolerance) {
  Edge& first = *EdgeOf(&r);
  Edge& second = *EdgeOf(&s);
  if (&first == &second || !first.curve.isLine || !second.curve.isLine ||
      first.line != second.line) {
    return 0;
  }
  Curve c1, c2;
  GetHalfEdgeCurve(*Twin(&r), c1);
  GetHalfEdgeCurve(s, c2);
  const int32_t tol = std::min({Curve::Length(c1) / kJoinLengthDivisor, joinTolerance,
                                Curve::Length(c2) / kJoinLengthDivisor});
  Curve joined;
  if (!Curve::MergeCollinearLines(c1, c2, tol, joined)) return 0;
  Edge* edge = nullptr;
  if (NewEdge(joined, edge) != 0) return -1;
  edge->line = first.line;
  edge->half[0].fill = Twin(&r)->fill;
  edge->half[1].fill = r.fill;
  if (DeleteEdge(map, first) != 0 || DeleteEdge(map, second) != 0) {
    FreeEdgeRecord(edge);
    return -1;
  }
  return InsertEdge(map, *edge, 0, kInsertMended);
}

// Cuts x at the point nearest to p (within reach) rounded to half a
// twip, which goes to at; x keeps the first piece and a new edge with its
// styles the second, both linked without crossing tests. An end of x
// nearest to p leaves x whole. 1 when there is a point, 0 when none, -1.
int SplitEdgeNearPoint(PlanarMap& map, Edge& x, const Point& p, int32_t reach, Point& at) {
  const int32_t t = Curve::NearestPoint(x.curve, p, reach, nullptr);
  if (t == kNoParam) return 0;
  Curve first, second;
  Curve::SplitAt(x.curve, t, first, second);
  at = first.end;
  RoundPointToHalfTwip(at);
  if (at == x.curve.start || at == x.curve.end) return 1;
  first.end = at;
  second.start = at;
  Edge* rest = nullptr;
  if (NewEdge(second, rest) != 0) return -1;
  CopyEdgeStyles(x, *rest);
  if (UnlinkEdge(map, x) != 0) {
    FreeEdgeRecord(rest);
    return -1;
  }
  x.curve = first;
  if (LinkEdge(map, x) != 0) {
    FreeEdgeRecord(rest);
    return -1;
  }
  return LinkEdge(map, *rest) == 0 ? 1 : -1;
}

// The end of c that the half leaves from moves to p.
void MoveHalfEdgeStart(const HalfEdge& half, const Point& p, Curve& c) {
  const bool fromStart = !(half.flags & kHalfEdgeIsSecond);
  const Point start = fromStart ? p : c.start;
  const Point end = fromStart ? c.end : p;
  if (c.isLine) {
    Curve::SetLine(start, end, c);
  } else {
    Curve::Refit(c, start, end, c);
  }
}

//              E
//              │
//              V          (within snap of X)
//   X ─────────P─────────     X splits at P; E's end moves from V to P
int MendLooseEnd(PlanarMap& map, Vertex& v, HalfEdge& loose, int32_t minimumLength,
                 int32_t snapDistance) {
  Edge& e = *EdgeOf(&loose);
  if (Point::Distance(e.curve.start, e.curve.end) < minimumLength) return DeleteEdge(map, e);
  Edge* x = FindNearestEdge(map, v.point, snapDistance, &e, nullptr);
  if (!x) return 0;
  Point at;
  const int split = SplitEdgeNearPoint(map, *x, v.point, snapDistance, at);
  if (split <= 0) return split;
  if (UnlinkEdge(map, e) != 0) return -1;
  MoveHalfEdgeStart(loose, at, e.curve);
  return InsertEdge(map, e, 0, kInsertMended);
}

int MendVertex(PlanarMap& map, Vertex& v, int32_t minimumLength, int32_t snapDistance,
               int32_t joinTolerance) {
  HalfEdge* r = v.firstHalf;
  if (!r) return 0;  // an earlier mend took its edges away
  HalfEdge* s = r->next;
  if (!s) return MendLooseEnd(map, v, *r, minimumLength, snapDistance);
  if (!s->next) return JoinCollinearEdges(map, *r, *s, joinTolerance);
  return 0;  // three or more edges meet: a junction is meant
}

}  // namespace

int MendEdgeEnds(PlanarMap& map, int32_t minimumLength, int32_t snapDistance,
                 int32_t joinTolerance, const Rect& rect) {
  if (Rect::IsEmpty(rect)) return 0;
  VertexList vertices;
  if (CollectVertices(map, rect, vertices) != 0) return -1;
  for (std::size_t i = 0; i < vertices.count; ++i) {
    if (MendVertex(map, *vertices.items[i], minimumLength, snapDistance, joinTolerance) != 0)
      return -1;
  }
  return 0;
}

}  // namespace penmoor
