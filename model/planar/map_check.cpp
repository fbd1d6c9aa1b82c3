// CheckMapInvariants: walks the whole map and reports the first broken
// invariant as a sentence with coordinates. Sections, in the order run:
//   1. index: cell lists, back links, each item in the cell its Rect picks
//   2. edges: both halves attached, in the ring of their start vertex
//   3. rings: halves start at the vertex's point, sorted rings ascend
//   4. loops: the face walk of each built loop closes over its halves
//   5. the map's edge count
#include "model/planar/map_check.h"

#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"

namespace penmoor {

namespace {

std::ostream& operator<<(std::ostream& os, const Point& p) {
  return os << "(" << p.x << "," << p.y << ")";
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "{x " << r.xmin << ".." << r.xmax << ", y " << r.ymin << ".." << r.ymax << "}";
}

std::ostream& operator<<(std::ostream& os, const Edge& e) {
  if (e.curve.isLine) return os << "the edge " << e.curve.start << "-" << e.curve.end;
  return os << "the edge " << e.curve.start << " " << e.curve.control << " " << e.curve.end;
}

// The accessors of planar_map.h take mutable records; the checker only reads.
const Edge& EdgeOfHalf(const HalfEdge& h) { return *EdgeOf(const_cast<HalfEdge*>(&h)); }

bool IsSecondHalf(const HalfEdge& h) { return (h.flags & kHalfEdgeIsSecond) != 0; }

// The second half runs against the stored curve, so its start is the curve's end: on an edge
// (0,0)-(10,0), half 1 starts at (10,0). The point comes from the curve and not from h.vertex,
// which lets CheckRing compare the two.
Point HalfStart(const HalfEdge& h) {
  const Curve& c = EdgeOfHalf(h).curve;
  return IsSecondHalf(h) ? c.end : c.start;
}

Point HalfEnd(const HalfEdge& h) {
  const Curve& c = EdgeOfHalf(h).curve;
  return IsSecondHalf(h) ? c.start : c.end;
}

// Holds a reference only, so it must be streamed while the half-edge is alive.
struct DescribeHalf {
  const HalfEdge& h;
};

std::ostream& operator<<(std::ostream& os, DescribeHalf d) {
  return os << "the half-edge " << HalfStart(d.h) << "->" << HalfEnd(d.h);
}

// The stream operators for Point, Rect and Edge have to stay above this template. They sit in an
// unnamed namespace, which argument-dependent lookup on those types does not search, so only
// operators declared before this point are found.
template <class... Parts>
std::string Sentence(const Parts&... parts) {
  std::ostringstream os;
  (os << ... << parts);
  return os.str();
}

// Good for one Run: the first section fills the edge and vertex sets that the later ones look
// things up in. They are not cleared, so a second Run would report the first indexed item as
// listed twice.
class MapChecker {
 public:
  explicit MapChecker(const PlanarMap& map) : map_(map), tree_(const_cast<QuadTree&>(map.index)) {}

  // An empty string means that every section passed. The order matters, since each section leans
  // on what the earlier ones established: the loop walks step through vertex rings, so the rings
  // are checked before them.
  std::string Run() {
    if (!map_.index.root) return "The map has no index: it was never initialised or was freed.";
    std::string failure = CheckCell(*map_.index.root);
    if (failure.empty()) failure = CheckEdgesInRings();
    if (failure.empty()) failure = CheckVertexRings();
    if (failure.empty()) failure = CheckLoops();
    if (failure.empty()) failure = CheckEdgeCount();
    return failure;
  }

 private:
  // --- 1. index -----------------------------------------------------------

  std::string CheckCell(const QuadCell& cell) {
    // Once a failure is set, the remaining lists and child cells are passed over, so the first
    // sentence found is the one returned.
    std::string failure = CheckCellList(cell, kQuadEdgeItems);
    if (failure.empty()) failure = CheckCellList(cell, kQuadVertexItems);
    for (const QuadCell* child : cell.children) {
      if (failure.empty() && child) failure = CheckCell(*child);
    }
    return failure;
  }

  std::string CheckCellList(const QuadCell& cell, int kind) {
    // prevLink holds the address of the pointer that leads to the link. In a list A, B, A's must
    // be the cell's firstItem slot and B's must be &A.next.
    QuadLink* const* expectedBack = &cell.firstItem[kind];
    for (QuadLink* link = cell.firstItem[kind]; link; link = link->next) {
      std::string what = kind == kQuadEdgeItems ? DescribeEdgeLink(link) : DescribeVertexLink(link);
      // This also ends a list that runs in a cycle: a link met again is reached through a
      // different pointer, which its single prevLink cannot match as well.
      if (link->prevLink != expectedBack) {
        return Sentence(what, " in the cell ", cell.rect,
                        " has a back link that does not point at the link before it.");
      }
      if (!Remember(kind, link)) {
        return Sentence(what, " is listed twice in the index (the cell ", cell.rect,
                        " holds it again).");
      }
      Rect rect = IndexedRect(kind, link);
      const QuadCell* home = FindCell(tree_, rect, false);
      // The home cell is looked up afresh from the item's Rect, so an item left in its old cell
      // after that Rect changed is reported here.
      if (home != &cell) {
        return Sentence(what, " with bounds ", rect, " is in the cell ", cell.rect,
                        " but belongs in the cell ", home->rect, ".");
      }
      expectedBack = &link->next;
    }
    return {};
  }

  static std::string DescribeEdgeLink(QuadLink* link) { return Sentence(*EdgeOfLink(link)); }

  static std::string DescribeVertexLink(QuadLink* link) {
    return Sentence("the vertex ", VertexOfLink(link)->point);
  }

  // False when the item was seen before.
  bool Remember(int kind, QuadLink* link) {
    // The set finds repeats; the vector keeps the order of the index walk, so later sections visit
    // items in that order and not in the set's unspecified one.
    if (kind == kQuadEdgeItems) {
      const Edge* edge = EdgeOfLink(link);
      if (!edgeSet_.insert(edge).second) return false;
      edges_.push_back(edge);
    } else {
      const Vertex* vertex = VertexOfLink(link);
      if (!vertexSet_.insert(vertex).second) return false;
      vertices_.push_back(vertex);
    }
    return true;
  }

  // --- 2. edges -----------------------------------------------------------

  std::string CheckEdgesInRings() const {
    for (const Edge* edge : edges_) {
      for (int side = 0; side < 2; ++side) {
        const HalfEdge& h = edge->half[side];
        // Half 0 must have the flag clear and half 1 must have it set. This comes first because
        // HalfStart and HalfEnd, used in the messages below, take their direction from the flag.
        if (IsSecondHalf(h) != (side == 1)) {
          return Sentence("Half ", side, " of ", *edge, " has the wrong second-half flag.");
        }
        if (!h.vertex) return Sentence("Half ", side, " of ", *edge, " has no start vertex.");
        if (!vertexSet_.count(h.vertex)) {
          return Sentence("The start vertex ", h.vertex->point, " of ", DescribeHalf{h},
                          " is not in the index.");
        }
        if (!RingHolds(*h.vertex, h)) {
          return Sentence(DescribeHalf{h}, " is missing from the ring of its vertex ",
                          h.vertex->point, ".");
        }
      }
    }
    return {};
  }

  // Rings were not checked yet: the walk stops after as many steps as the
  // index has half-edges, in case a ring runs in a cycle.
  bool RingHolds(const Vertex& v, const HalfEdge& wanted) const {
    std::size_t steps = 0;
    // With 3 indexed edges the limit is 6, so up to seven entries are looked at; a sound ring
    // holds at most six.
    for (const HalfEdge* h = v.firstHalf; h && steps <= 2 * edges_.size(); h = h->next, ++steps) {
      if (h == &wanted) return true;
    }
    return false;
  }

  // --- 3. rings -----------------------------------------------------------

  std::string CheckVertexRings() const {
    for (const Vertex* v : vertices_) {
      std::string failure = CheckRing(*v);
      if (!failure.empty()) return failure;
    }
    return {};
  }

  // Covers the opposite direction to CheckEdgesInRings: there each indexed half must be in a ring,
  // here each ring entry must belong to an indexed edge. A vertex with an empty ring passes.
  std::string CheckRing(const Vertex& v) const {
    std::unordered_set<const HalfEdge*> seen;
    const HalfEdge* previous = nullptr;
    for (const HalfEdge* h = v.firstHalf; h; previous = h, h = h->next) {
      // Tested before anything else in the step, so a cycle ends the walk at the first half-edge
      // met again.
      if (!seen.insert(h).second)
        return Sentence("The ring of the vertex ", v.point, " runs in a cycle.");
      if (!edgeSet_.count(&EdgeOfHalf(*h))) {
        return Sentence("The ring of the vertex ", v.point, " holds a half-edge of ",
                        EdgeOfHalf(*h), ", which is not in the index.");
      }
      if (h->vertex != &v) {
        return Sentence("The ring of the vertex ", v.point, " holds ", DescribeHalf{*h},
                        ", whose start vertex is another.");
      }
      if (HalfStart(*h) != v.point) {
        return Sentence(DescribeHalf{*h}, " starts away from its vertex ", v.point, ".");
      }
      // Only neighbours in a ring marked sorted are compared, and equal angles pass: 90, 90, 180
      // degrees is accepted, 180, 90 is not. The last half is not compared with the first.
      if ((v.flags & kVertexSorted) && previous &&
          GetHalfEdgeAngle(*previous) > GetHalfEdgeAngle(*h)) {
        return Sentence("The ring of the vertex ", v.point, " is marked sorted, but ",
                        DescribeHalf{*previous}, " (angle ", GetHalfEdgeAngle(*previous),
                        ") comes before ", DescribeHalf{*h}, " (angle ", GetHalfEdgeAngle(*h),
                        ", 16.16 degrees).");
      }
    }
    return {};
  }

  // --- 4. loops -----------------------------------------------------------

  std::string CheckLoops() {
    // An explicit stack keeps deep nesting off the call stack. The root header is left out, as it
    // has no outline to walk.
    std::vector<const Loop*> pending;
    if (map_.loopRoot.firstChild) pending.push_back(map_.loopRoot.firstChild);
    while (!pending.empty()) {
      const Loop* loop = pending.back();
      pending.pop_back();
      // Inserting before following any links makes the traversal end even if next or firstChild
      // leads back to a loop already seen.
      if (!loopSet_.insert(loop).second) return "The loop tree reaches one loop twice.";
      std::string failure = CheckLoopWalk(*loop);
      if (!failure.empty()) return failure;
      // The sibling is pushed first so that the child is popped first: a loop's whole subtree is
      // checked before its next sibling.
      if (loop->next) pending.push_back(loop->next);
      if (loop->firstChild) pending.push_back(loop->firstChild);
    }
    return CheckHalfLoopsInTree();
  }

  // The face walk from the first half must come back to it after exactly
  // edgeCount halves, each pointing at the loop.
  static std::string CheckLoopWalk(const Loop& loop) {
    if (!loop.firstHalf)
      return Sentence("The loop with bounds ", loop.bounds, " has no half-edge.");
    const HalfEdge* h = loop.firstHalf;
    uint32_t visited = 0;
    do {
      if (h->loop != &loop) {
        return Sentence(DescribeHalf{*h}, " lies on the loop from ", HalfStart(*loop.firstHalf),
                        " but does not point at it.");
      }
      // Stops a walk that circles without meeting firstHalf again. With edgeCount 4, a fifth half
      // is reported here, while a walk closing after 3 is caught by the comparison after the loop.
      if (++visited > loop.edgeCount) {
        return Sentence("The loop from ", HalfStart(*loop.firstHalf), " does not close within its ",
                        loop.edgeCount, " half-edges.");
      }
      h = NextHalfEdgeOnFace(const_cast<HalfEdge&>(*h));
      if (!h)
        return Sentence("The face walk of the loop from ", HalfStart(*loop.firstHalf),
                        " breaks off.");
    } while (h != loop.firstHalf);
    if (visited != loop.edgeCount) {
      return Sentence("The loop from ", HalfStart(*loop.firstHalf), " closes after ", visited,
                      " half-edges but counts ", loop.edgeCount, ".");
    }
    return {};
  }

  // A half-edge pointing at a loop outside the tree points at freed memory.
  std::string CheckHalfLoopsInTree() const {
    for (const Edge* edge : edges_) {
      for (const HalfEdge& h : edge->half) {
        // A null loop is accepted, since DiscardLoop leaves its halves that way. The pointer is
        // only looked up by address, not followed, so a stale one can be tested.
        if (h.loop && !loopSet_.count(h.loop)) {
          return Sentence(DescribeHalf{h}, " points at a loop that is not in the map's loop tree.");
        }
      }
    }
    return {};
  }

  // --- 5. edge count ------------------------------------------------------

  std::string CheckEdgeCount() const {
    // Remember rejects repeats, so the size of edges_ is the number of distinct edges in the
    // index.
    if (map_.edgeCount == edges_.size()) return {};
    return Sentence("The map counts ", map_.edgeCount, " edges but its index holds ", edges_.size(),
                    ".");
  }

  const PlanarMap& map_;
  // FindCell without creating leaves the tree as it is.
  QuadTree& tree_;
  std::vector<const Edge*> edges_;
  std::unordered_set<const Edge*> edgeSet_;
  std::vector<const Vertex*> vertices_;
  std::unordered_set<const Vertex*> vertexSet_;
  // Filled by CheckLoops while it walks the tree; complete only when that walk ends, which is why
  // CheckHalfLoopsInTree runs last there.
  std::unordered_set<const Loop*> loopSet_;
};

}  // namespace

// Each call uses a new checker with empty sets. The map must not change during the call, because
// the checker holds pointers into it.
std::string CheckMapInvariants(const PlanarMap& map) { return MapChecker(map).Run(); }

}  // namespace penmoor
