// Vertices and their rings: each vertex keeps the half-edges leaving it
// in a singly linked ring, read cyclically. Attaching a half-edge finds
// or makes the vertex at its start point; a two-entry cache serves the
// consecutive edges of a stroke, which share end points.
//
// A sorted ring runs in ascending leaving angle (y grows downward):
//
//          h0 (-90)
//          ▲
//          │
//   h3 ◀── V ──▶ h1 (0)      V.firstHalf = h0, h0.next = h1, ...,
//  (180)   │                 h3.next = null; read cyclically
//          ▼
//          h2 (90)
#include <cstdint>
#include <cstdlib>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// The two vertices found or made last, for one map (null = empty).
struct VertexAttachCache {
  const PlanarMap* map;
  Vertex* vertices[2];
  int nextSlot;
};

VertexAttachCache attachCache;

Vertex* CachedVertexAt(const PlanarMap& map, const Point& p) {
  if (attachCache.map != &map) return nullptr;
  for (Vertex* v : attachCache.vertices) {
    if (v && v->point == p) return v;
  }
  return nullptr;
}

void RememberVertex(const PlanarMap& map, Vertex* v) {
  if (attachCache.map == &map) {
    attachCache.vertices[attachCache.nextSlot] = v;
    attachCache.nextSlot ^= 1;
    return;
  }
  attachCache = {&map, {v, v}, 0};
}

Vertex* VertexInCellAt(const QuadCell& cell, const Point& p) {
  for (QuadLink* link = cell.firstItem[kQuadVertexItems]; link; link = link->next) {
    Vertex* v = VertexOfLink(link);
    if (v->point == p) return v;
  }
  return nullptr;
}

// The vertex at p from the index, made (zeroed, at the head of its
// cell's list) when there is none; null when the pool is exhausted.
Vertex* FindOrMakeVertex(PlanarMap& map, const Point& p) {
  Rect at;
  Rect::FromPoint(p, at);
  QuadCell* cell = FindCell(map.index, at, true);
  if (Vertex* v = VertexInCellAt(*cell, p)) return v;
  Vertex* v = AllocVertex();
  if (!v) return nullptr;
  *v = Vertex{};
  v->point = p;
  LinkIntoCell(*cell, kQuadVertexItems, v->link);
  return v;
}

const Edge& EdgeOfHalf(const HalfEdge& half) {
  // EdgeOf only computes an address; nothing is written through it.
  return *EdgeOf(const_cast<HalfEdge*>(&half));
}

}  // namespace

void ForgetVertexAttachCache() { attachCache = {}; }

int AttachHalfEdge(PlanarMap& map, HalfEdge& half) {
  const Curve& curve = EdgeOfHalf(half).curve;
  const Point p = (half.flags & kHalfEdgeIsSecond) ? curve.end : curve.start;
  Vertex* v = CachedVertexAt(map, p);
  if (!v) {
    v = FindOrMakeVertex(map, p);
    if (!v) return -1;
    RememberVertex(map, v);
  }
  NoteVertexChange(map, *v);
  AddHalfEdgeToVertex(*v, half);
  return 0;
}

void AddHalfEdgeToVertex(Vertex& vertex, HalfEdge& half) {
  InvalidateVertexLoops(vertex);
  half.vertex = &vertex;
  half.next = vertex.firstHalf;
  vertex.firstHalf = &half;
}

void RemoveHalfEdgeFromVertex(HalfEdge& half) {
  Vertex* v = half.vertex;
  if (!v) return;
  InvalidateVertexLoops(*v);
  HalfEdge** link = &v->firstHalf;
  while (*link != &half) link = &(*link)->next;
  *link = half.next;
  half.next = nullptr;
  half.vertex = nullptr;
}

// Loops through a sorted vertex are valid; before its ring changes they
// are discarded while the boundary they follow is still intact.
void InvalidateVertexLoops(Vertex& vertex) {
  if (!(vertex.flags & kVertexSorted)) return;
  vertex.flags &= ~kVertexSorted;
  for (HalfEdge* h = vertex.firstHalf; h; h = h->next) {
    if (h->loop) DiscardLoop(*h->loop);
  }
}

void FreeVertex(Vertex& vertex) {
  while (vertex.firstHalf) RemoveHalfEdgeFromVertex(*vertex.firstHalf);
  if (vertex.link.prevLink) RemoveFromCell(vertex.link);
  ForgetVertexAttachCache();
  FreeVertexRecord(&vertex);
}

void NoteVertexChange(PlanarMap& map, const Vertex& vertex) {
  Rect::IncludePoint(vertex.point, map.unsortedVertices);
  Rect::IncludePoint(vertex.point, map.orphanVertices);
}

void NoteAllVertices(PlanarMap& map) {
  constexpr Rect kEverywhere = {Rect::kEmpty + 1, INT32_MAX, Rect::kEmpty + 1, INT32_MAX};
  map.unsortedVertices = kEverywhere;
  map.orphanVertices = kEverywhere;
}

// Only a vertex whose ring lost a half can be an orphan, and each such
// vertex was noted.
void FreeOrphanVertices(PlanarMap& map) {
  if (Rect::IsEmpty(map.orphanVertices)) return;
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadVertexItems, &map.orphanVertices);
  // The scan runs one item ahead, so the vertex it returned may go.
  while (Vertex* v = NextVertex(scan)) {
    if (!v->firstHalf) FreeVertex(*v);
  }
  Rect::Union(map.emptiedCells, map.orphanVertices, map.emptiedCells);
  Rect::SetEmpty(map.orphanVertices);
}

HalfEdge* PrevHalfEdgeAtVertex(HalfEdge& half) {
  HalfEdge* prev = half.vertex->firstHalf;
  if (prev == &half) {
    while (prev->next) prev = prev->next;
    return prev;
  }
  while (prev->next != &half) prev = prev->next;
  return prev;
}

void GetHalfEdgeCurve(const HalfEdge& half, Curve& out) {
  const Curve& curve = EdgeOfHalf(half).curve;
  if (half.flags & kHalfEdgeIsSecond) {
    Curve::Reverse(curve, out);
  } else {
    out = curve;
  }
}

int32_t GetHalfEdgeAngle(const HalfEdge& half) {
  Curve leaving;
  GetHalfEdgeCurve(half, leaving);
  return Curve::TangentAngle(leaving, 0);
}

int32_t AngleDistance(int32_t a, int32_t b) {
  const int64_t d = std::llabs(int64_t{a} - b) % kDeg360;
  return static_cast<int32_t>(d > kDeg180 ? kDeg360 - d : d);
}

}  // namespace penmoor
