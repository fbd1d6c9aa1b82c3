// The loop tree: nesting tests, placement of a new loop, sibling-list
// upkeep, discarding a loop and freeing the tree.
//
//   root header
//     └─ non-outer loop (outside of a group of edges)
//          └─ outer loop (a bounded face, sharing its edges)
//               ├─ non-outer loop (a hole: a group inside the face)
//               └─ zero-area loop (a line inside the face)
//
// Only a first child records its parent; later siblings hold null.
#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

bool IsOuter(const Loop& loop) { return loop.flags & kLoopOuter; }

Loop* LastSibling(Loop& loop) {
  Loop* last = &loop;
  while (last->next) last = last->next;
  return last;
}

// The point halfway along the curve of the loop's first half-edge: never
// on another loop's outline, since edges meet only at their ends.
Point FirstCurveMidpoint(const Loop& loop) {
  Point mid;
  Curve::PointAt(EdgeOf(loop.firstHalf)->curve, kFixedHalf, mid);
  return mid;
}

}  // namespace

Loop* ParentLoop(const Loop& loop) {
  const Loop* first = &loop;
  while (first->prev) first = first->prev;
  return first->parent;
}

bool LoopsShareEdge(const Loop& a, const Loop& b) {
  const Loop& walked = a.edgeCount <= b.edgeCount ? a : b;
  const Loop& other = &walked == &a ? b : a;
  HalfEdge* h = walked.firstHalf;
  do {
    if (Twin(h)->loop == &other) return true;
    h = NextHalfEdgeOnFace(*h);
  } while (h != walked.firstHalf);
  return false;
}

int CompareLoopNesting(const Loop& a, const Loop& b) {
  if (!Rect::Overlaps(a.bounds, b.bounds)) return 0;
  // Partners sharing edges: the outer one lies inside the other.
  if (LoopsShareEdge(a, b)) {
    if (IsOuter(b) && !IsOuter(a)) return 1;
    if (IsOuter(a) && !IsOuter(b)) return -1;
    return 0;
  }
  if (IsPointInLoop(a, FirstCurveMidpoint(b))) return 1;
  if (IsPointInLoop(b, FirstCurveMidpoint(a))) return -1;
  return 0;
}

void InsertLoopInTree(Loop& parent, Loop& loop) {
  Loop* p = &parent;
  Loop* child = p->firstChild;
  while (child) {
    Loop* following = child->next;
    const int nesting = CompareLoopNesting(*child, loop);
    if (nesting == 1) {  // loop goes below child: start over one level down
      p = child;
      following = child->firstChild;
    } else if (nesting == -1) {  // child goes below loop
      UnlinkLoop(*child);
      AddChildLoop(loop, *child);
    }
    child = following;
  }
  AddChildLoop(*p, loop);
}

void UnlinkLoop(Loop& loop) {
  if (loop.prev) {
    loop.prev->next = loop.next;
  } else if (loop.parent) {
    loop.parent->firstChild = loop.next;
  }
  if (loop.next) {
    loop.next->prev = loop.prev;
    if (!loop.prev) loop.next->parent = loop.parent;
  }
  loop.next = nullptr;
  loop.prev = nullptr;
  loop.parent = nullptr;
}

void AppendSiblingLoop(Loop& first, Loop& loop) {
  Loop* last = LastSibling(first);
  last->next = &loop;
  loop.prev = last;
  loop.next = nullptr;
  loop.parent = nullptr;
}

void AddChildLoop(Loop& parent, Loop& child) {
  // A new hole changes the bridged outline; the root header has no map.
  if (parent.map && (parent.flags & kLoopBridged)) ClearLoopBridges(*parent.firstHalf);
  if (parent.firstChild) {
    AppendSiblingLoop(*parent.firstChild, child);
    return;
  }
  parent.firstChild = &child;
  child.parent = &parent;
  child.prev = nullptr;
  child.next = nullptr;
}

void DiscardLoop(Loop& loop) {
  Rect::Union(loop.map->rebuild, loop.bounds, loop.map->rebuild);
  for (HalfEdge* h = loop.firstHalf; h->loop; h = NextHalfEdgeOnFace(*h)) {
    if (h->bridge) ClearLoopBridges(*h);
    h->loop = nullptr;
  }
  // The children move up one level, after the loop's last sibling.
  if (Loop* child = loop.firstChild) {
    Loop* last = LastSibling(loop);
    last->next = child;
    child->prev = last;
    child->parent = nullptr;
    loop.firstChild = nullptr;
    Loop* parent = ParentLoop(loop);
    if (parent && parent->map && (parent->flags & kLoopBridged)) {
      ClearLoopBridges(*parent->firstHalf);
    }
  }
  UnlinkLoop(loop);
  FreeLoopRecord(&loop);
}

void FreeLoopTree(Loop* first) {
  // Each loop's children are spliced in after it, so the tree is freed as
  // one list, without recursion however deep it nests.
  Loop* loop = first;
  while (loop) {
    if (Loop* child = loop->firstChild) {
      LastSibling(*child)->next = loop->next;
      loop->next = child;
    }
    Loop* next = loop->next;
    FreeLoopRecord(loop);
    loop = next;
  }
}

}  // namespace penmoor
