// The loop tree: nesting tests, placement of a new loop, sibling-list
// upkeep, discarding a loop and freeing the tree.
//
//   root header
//     └─ non-outer loop (outside of a group of edges)
//          └─ outer loop (a bounded face, sharing its edges)
//               ├─ non-outer loop (a hole: a group inside the face)
//               └─ zero-area loop (a line inside the face)
//
// Only a first child records its parent; later siblings hold null. A
// parent with many children keeps them in a spatial index as well
// (loop_child_index.h), whose children name it: placing a loop compares
// it only with the siblings its bounds overlap.
#include <cstdint>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/rect.h"
#include "model/geometry/units.h"
#include "model/planar/loop_child_index.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

bool IsOuter(const Loop& loop) { return loop.flags & kLoopOuter; }

// A loop placed below a parent may have to take the parent's fill: the
// map lists it for the next normalisation.
void JoinUnsettledLoops(Loop& loop) {
  if ((loop.flags & kLoopUnsettled) || !loop.map) return;
  loop.flags |= kLoopUnsettled;
  loop.unsettledPrev = nullptr;
  loop.unsettledNext = loop.map->firstUnsettledLoop;
  if (loop.unsettledNext) loop.unsettledNext->unsettledPrev = &loop;
  loop.map->firstUnsettledLoop = &loop;
}

Loop* LastSibling(Loop& loop) {
  Loop* last = &loop;
  while (last->next) last = last->next;
  return last;
}

// Links child after parent's last child; the index, once there, keeps the
// last child, and a list grown long enough gets one.
void AppendChild(Loop& parent, Loop& child) {
  JoinUnsettledLoops(child);
  int walked = 0;
  Loop* last = nullptr;
  if (parent.childIndex) {
    last = LastIndexedChild(parent);
  } else if (parent.firstChild) {
    for (last = parent.firstChild; last->next; last = last->next) ++walked;
  }
  child.parent = last ? nullptr : &parent;
  child.indexParent = nullptr;
  child.next = nullptr;
  child.prev = last;
  if (last) {
    last->next = &child;
  } else {
    parent.firstChild = &child;
  }
  if (parent.childIndex) {
    IndexChildLoop(parent, child);
  } else if (walked >= kIndexedChildCount) {
    IndexLoopChildren(parent);  // on failure the list is walked, as it is now
  }
}

void ClearBridgesOf(Loop* loop) {
  // The root header has no map and no outline.
  if (loop && loop->map && (loop->flags & kLoopBridged)) ClearLoopBridges(*loop->firstHalf);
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
  if (loop.indexParent) return loop.indexParent;
  // Unindexed lists are short: walk back to the first child.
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
  // Siblings are disjoint, so at most one holds the loop; the others it
  // may hold. Only siblings whose bounds overlap can nest with it.
  thread_local std::vector<Loop*> overlapping;
  Loop* p = &parent;
  for (;;) {
    FindChildrenOverlapping(*p, loop.bounds, overlapping);
    Loop* holder = nullptr;
    for (Loop* child : overlapping) {
      const int nesting = CompareLoopNesting(*child, loop);
      if (nesting == 1) {  // loop goes below child: look one level down
        holder = child;
        break;
      }
      if (nesting == -1) {  // child goes below loop
        UnlinkLoop(*child);
        AddChildLoop(loop, *child);
      }
    }
    if (!holder) break;
    p = holder;
  }
  AddChildLoop(*p, loop);
}

void UnlinkLoop(Loop& loop) {
  Loop* parent = ParentLoop(loop);
  if (parent && parent->childIndex) UnindexChildLoop(*parent, loop);
  loop.indexParent = nullptr;
  if (loop.prev) {
    loop.prev->next = loop.next;
  } else if (parent) {
    parent->firstChild = loop.next;
  }
  if (loop.next) {
    loop.next->prev = loop.prev;
    if (!loop.prev) loop.next->parent = parent;
  }
  loop.next = nullptr;
  loop.prev = nullptr;
  loop.parent = nullptr;
}

void AddChildLoop(Loop& parent, Loop& child) {
  // A new hole changes the bridged outline.
  ClearBridgesOf(&parent);
  AppendChild(parent, child);
}

void DiscardLoop(Loop& loop) {
  Rect::Union(loop.map->rebuild, loop.bounds, loop.map->rebuild);
  for (HalfEdge* h = loop.firstHalf; h->loop; h = NextHalfEdgeOnFace(*h)) {
    if (h->bridge) ClearLoopBridges(*h);
    h->loop = nullptr;
  }
  // An index outlives the children that left it; it goes with the loop.
  FreeLoopChildIndex(loop);
  // The children move up one level, after the loop's last sibling.
  if (Loop* child = loop.firstChild) {
    Loop* parent = ParentLoop(loop);
    loop.firstChild = nullptr;
    if (parent) {
      while (child) {
        Loop* next = child->next;
        AppendChild(*parent, *child);
        child = next;
      }
    } else {  // a top-level list linked by hand
      Loop* last = LastSibling(loop);
      last->next = child;
      child->prev = last;
      child->parent = nullptr;
      for (Loop* moved = child; moved; moved = moved->next) JoinUnsettledLoops(*moved);
    }
    ClearBridgesOf(parent);
  }
  UnlinkLoop(loop);
  LeaveUnsettledLoops(loop);
  FreeLoopRecord(&loop);
}

void LeaveUnsettledLoops(Loop& loop) {
  if (!(loop.flags & kLoopUnsettled)) return;
  loop.flags &= ~kLoopUnsettled;
  if (loop.unsettledPrev) {
    loop.unsettledPrev->unsettledNext = loop.unsettledNext;
  } else {
    loop.map->firstUnsettledLoop = loop.unsettledNext;
  }
  if (loop.unsettledNext) loop.unsettledNext->unsettledPrev = loop.unsettledPrev;
  loop.unsettledNext = nullptr;
  loop.unsettledPrev = nullptr;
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
    FreeLoopChildIndex(*loop);
    LeaveUnsettledLoops(*loop);
    FreeLoopRecord(loop);
    loop = next;
  }
}

}  // namespace penmoor
