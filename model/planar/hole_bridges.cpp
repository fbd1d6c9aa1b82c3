// Hole bridges: each hole of a filled face is tied to the face's boundary
// (or to a hole already tied) at the nearest pair of vertices, so the face
// can be emitted as one outline with a zero-width slit per hole.
//
//   boundary ●──────c──────▶●        c.bridge = s, s.bridge = c: the
//            ┊ bridge                outline leaves the boundary before c,
//       hole ●──────s──────▶●        runs around the hole from s and
//                                    comes back to c.
//
// Sections: the temporary index of start points, the candidate search,
// building the bridges, walking and clearing them.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/geometry/mem.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/rect.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "model/planar/styles.h"

namespace penmoor {

namespace {

// The items array grows by this many holes at a time; most faces have few.
constexpr int kBridgeItemGrowth = 20;
// Best distance of a hole not paired yet: beyond any bridge worth making.
constexpr int32_t kNoBridgeYet = 0x0FFFFFFF;

// --- Temporary index of start points --------------------------------
// The half-edges of one loop, chained per cell through their bridge
// fields: the cell's edge-list head holds the first half-edge of its
// chain. Half-edges have no QuadLink, and the tree is private to one
// search, so its lists are only ever read back through these two helpers
// and NextIndexCell (which hands out a cell's head without following it).

HalfEdge* FirstHalfInCell(const QuadCell& cell) {
  return reinterpret_cast<HalfEdge*>(cell.firstItem[kQuadEdgeItems]);
}

void ChainIntoCell(QuadCell& cell, HalfEdge& h) {
  h.bridge = FirstHalfInCell(cell);
  cell.firstItem[kQuadEdgeItems] = reinterpret_cast<QuadLink*>(&h);
}

Rect StartPointRect(const HalfEdge& h) {
  Rect r;
  Rect::FromPoint(h.vertex->point, r);
  return r;
}

// The level FindCell reached for r. The temporary root holds every start
// point, so it never grows, and a cell above the target depth is one whose
// child could not be created.
int LevelOfCell(const QuadTree& tree, const QuadCell& cell, const Rect& r) {
  int level = tree.rootLevel;
  for (const QuadCell* c = tree.root; c != &cell; c = c->children[GetChildQuadrant(*c, r)]) {
    ++level;
  }
  return level;
}

// 0, or -2 when a cell could not be created.
int IndexStartPoints(QuadTree& tree, Loop& loop) {
  HalfEdge* h = loop.firstHalf;
  do {
    h->flags &= ~kHalfEdgeBridgeTaken;
    const Rect at = StartPointRect(*h);
    QuadCell* cell = FindCell(tree, at, true);
    if (LevelOfCell(tree, *cell, at) < tree.targetDepth) return -2;
    ChainIntoCell(*cell, *h);
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
  return 0;
}

void ClearChainLinks(Loop& loop) {
  HalfEdge* h = loop.firstHalf;
  do {
    h->bridge = nullptr;
    h = NextHalfEdgeOnFace(*h);
  } while (h != loop.firstHalf);
}

// --- Candidate search ------------------------------------------------

void SearchCell(const QuadCell& cell, HalfEdge& s, BridgeItem& item) {
  for (HalfEdge* c = FirstHalfInCell(cell); c; c = c->bridge) {
    if (c->flags & kHalfEdgeBridgeTaken) continue;
    const int32_t d = Point::Distance(c->vertex->point, s.vertex->point);
    if (d < item.bestDistance) {
      item.bestDistance = d;
      item.boundary = c;
      item.holeHalf = &s;
    }
  }
}

int32_t Clamped(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// s's own cell first, so the best distance shrinks before the cells
// around it are chosen.
void SearchAroundStart(QuadTree& tree, HalfEdge& s, BridgeItem& item) {
  const Rect at = StartPointRect(s);
  const QuadCell* home = FindCell(tree, at, false);
  SearchCell(*home, s, item);
  const int64_t reach = item.bestDistance;
  const Rect near = {Clamped(at.xmin - reach), Clamped(at.xmax + reach), Clamped(at.ymin - reach),
                     Clamped(at.ymax + reach)};
  IndexScan scan;
  StartIndexScan(scan, tree, kQuadEdgeItems, &near);
  while (NextIndexCell(scan)) {
    if (scan.cell != home) SearchCell(*scan.cell, s, item);
  }
}

void SearchHole(QuadTree& tree, BridgeItem& item) {
  HalfEdge* s = item.hole->firstHalf;
  do {
    SearchAroundStart(tree, *s, item);
    s = NextHalfEdgeOnFace(*s);
  } while (s != item.hole->firstHalf);
}

// --- Building --------------------------------------------------------

void PairBridge(const BridgeItem& item) {
  item.boundary->bridge = item.holeHalf;
  item.holeHalf->bridge = item.boundary;
}

void UnpairBridges(const BridgeItem* items, int count) {
  for (int i = 0; i < count; ++i) {
    if (!items[i].boundary) continue;
    items[i].boundary->bridge = nullptr;
    items[i].holeHalf->bridge = nullptr;
  }
}

// One item per hole (every child that is not a line); 0 or -1.
int CollectHoles(const Loop& loop, BridgeItem*& items, int& count) {
  int capacity = 0;
  for (Loop* child = loop.firstChild; child; child = child->next) {
    if (child->flags & kLoopZeroArea) continue;
    if (count == capacity) {
      capacity += kBridgeItemGrowth;
      void* block = items;
      if (MemResize(std::size_t(capacity) * sizeof(BridgeItem), block) != 0) return -1;
      items = static_cast<BridgeItem*>(block);
    }
    items[count++] = {child, kNoBridgeYet, nullptr, nullptr};
  }
  return 0;
}

// Ties the holes nearest first, each search also offering the hole just
// tied as boundary to the holes left; 0 or -2.
int TieHoles(Loop& loop, BridgeItem* items, int count) {
  int result = FindBridgeCandidates(items, count, loop, nullptr);
  if (result != 0) return result;
  for (int left = count; left > 0;) {
    std::stable_sort(items, items + left, [](const BridgeItem& a, const BridgeItem& b) {
      return a.bestDistance > b.bestDistance;
    });
    const BridgeItem& nearest = items[--left];
    if (!nearest.boundary) continue;  // nothing within reach: left out of the outline
    result = FindBridgeCandidates(items, left, *nearest.hole, nearest.holeHalf);
    if (result != 0) {
      UnpairBridges(items + left + 1, count - left - 1);
      return result;
    }
    PairBridge(nearest);
  }
  return 0;
}

}  // namespace

int FindBridgeCandidates(BridgeItem* items, int count, Loop& boundary, HalfEdge* takenEnd) {
  // Cells are half-open: one more unit on the high sides holds the start
  // points lying on the bounds' right and bottom edges.
  Rect rootRect = boundary.bounds;
  rootRect.xmax += 1;
  rootRect.ymax += 1;
  QuadTree tree;
  if (InitQuadTree(tree, rootRect, kTemporaryIndexDepth) != 0) return -2;
  const int result = IndexStartPoints(tree, boundary);
  if (result == 0) {
    if (takenEnd) takenEnd->flags |= kHalfEdgeBridgeTaken;
    for (int i = 0; i < count; ++i) {
      BridgeItem& item = items[i];
      if (Rect::Gap(item.hole->bounds, boundary.bounds) >= item.bestDistance) continue;
      SearchHole(tree, item);
      if (item.boundary) item.boundary->flags |= kHalfEdgeBridgeTaken;
    }
  }
  ClearChainLinks(boundary);
  FreeQuadTree(tree);
  return result;
}

int BuildLoopBridges(Loop& loop) {
  const bool filledFace = (loop.flags & kLoopOuter) && (loop.fill & kStyleIndexMask);
  if (!filledFace || (loop.flags & kLoopBridged)) return 0;
  BridgeItem* items = nullptr;
  int count = 0;
  int result = CollectHoles(loop, items, count);
  if (result == 0) result = TieHoles(loop, items, count);
  MemFree(items);
  if (result == 0) loop.flags |= kLoopBridged;
  return result;
}

// --- Walking and clearing --------------------------------------------

HalfEdge* NextHalfEdgeOnOutline(HalfEdge& h) {
  HalfEdge* next = NextHalfEdgeOnFace(h);
  return next->bridge ? next->bridge : next;
}

void ClearLoopBridges(HalfEdge& h) {
  const int32_t stamp = NextVisitStamp();
  HalfEdge* cur = &h;
  while (cur->visit != stamp) {
    cur->visit = stamp;
    if (cur->loop) cur->loop->flags &= ~kLoopBridged;
    HalfEdge* next = NextHalfEdgeOnFace(*cur);
    if (HalfEdge* partner = next->bridge) {
      // Each bridge is crossed twice; it is cut on the way back, so the
      // walk still reaches everything beyond it.
      if (next->visit == stamp) {
        next->bridge = nullptr;
        partner->bridge = nullptr;
      }
      next = partner;
    }
    cur = next;
  }
}

}  // namespace penmoor
