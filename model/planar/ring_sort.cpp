// Sorting vertex rings by leaving angle, which the face walk relies on.
// Two half-edges leaving within a degree of each other cannot be ordered
// reliably, so such a pair is first split into a shared edge and two
// remainders that leave further apart; splitting makes new vertices,
// hence whole passes repeat within a budget.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/geometry/curve.h"
#include "model/geometry/mem.h"
#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/planar_map.h"

namespace penmoor {

namespace {

// Passes that may split before a final pass sorts whatever remains: a
// split can leave a new near-parallel pair at its joint, and a few passes
// settle real drawings while a pathological one still ends.
constexpr int kRingSplitPasses = 5;
// Leaving angles this close are taken as parallel.
constexpr int32_t kParallelAngle = kDegree;
// A vertex this close (2 twips) to the line through the two controls
// joins its curves without a visible corner.
constexpr int32_t kSmoothJointDistance = 512;
// Degree bits saturate here.
constexpr int kDegreeCap = 4;
// First capacity of the ring scratch array; it doubles beyond.
constexpr std::size_t kInitialRingCapacity = 16;

struct RingEntry {
  HalfEdge* half;
  int32_t angle;
};

// One ring's half-edges, reused across the rings of a sort. Rings of any
// size are held whole, so sorting never drops a half-edge.
struct RingScratch {
  RingEntry* entries = nullptr;
  std::size_t capacity = 0;
  std::size_t count = 0;

  RingScratch() = default;
  RingScratch(const RingScratch&) = delete;
  RingScratch& operator=(const RingScratch&) = delete;
  ~RingScratch() { MemFree(entries); }
};

int CollectRing(const Vertex& v, RingScratch& ring) {
  std::size_t n = 0;
  for (const HalfEdge* h = v.firstHalf; h; h = h->next) ++n;
  if (n > ring.capacity) {
    std::size_t capacity = std::max(ring.capacity * 2, kInitialRingCapacity);
    capacity = std::max(capacity, n);
    void* block = ring.entries;
    if (MemResize(capacity * sizeof(RingEntry), block) != 0) return -1;
    ring.entries = static_cast<RingEntry*>(block);
    ring.capacity = capacity;
  }
  ring.count = 0;
  for (HalfEdge* h = v.firstHalf; h; h = h->next) ring.entries[ring.count++] = {h, 0};
  return 0;
}

void ComputeAngles(RingScratch& ring) {
  for (std::size_t i = 0; i < ring.count; ++i) {
    ring.entries[i].angle = GetHalfEdgeAngle(*ring.entries[i].half);
  }
}

// Index k of the first pair (k, k + 1) of an angle-sorted ring leaving
// within kParallelAngle, the last pair wrapping to the first angle plus
// 360 degrees; count when there is none.
std::size_t FirstParallelPair(const RingScratch& ring) {
  const RingEntry* e = ring.entries;
  const std::size_t n = ring.count;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (int64_t{e[k + 1].angle} - e[k].angle <= kParallelAngle) return k;
  }
  if (int64_t{e[0].angle} + kDeg360 - e[n - 1].angle <= kParallelAngle) return n - 1;
  return n;
}

void RelinkRing(Vertex& v, const RingScratch& ring) {
  v.firstHalf = ring.entries[0].half;
  for (std::size_t i = 0; i + 1 < ring.count; ++i) {
    ring.entries[i].half->next = ring.entries[i + 1].half;
  }
  ring.entries[ring.count - 1].half->next = nullptr;
}

void MarkSorted(Vertex& v, const RingScratch& ring) {
  const int degree = static_cast<int>(std::min<std::size_t>(ring.count, kDegreeCap));
  const bool smooth =
      ring.count == 2 && IsSmoothJoint(*ring.entries[0].half, *ring.entries[1].half, v);
  int flags = v.flags & ~(kVertexDegreeMask | kVertexSmoothJoint);
  flags |= kVertexSorted | (degree << kVertexDegreeShift);
  if (smooth) flags |= kVertexSmoothJoint;
  v.flags = static_cast<int16_t>(flags);
}

enum class RingResult { kSorted, kSplit, kFailed };

// Sorts one ring, or splits its first near-parallel pair while the
// budget lasts (the ring then stays unsorted for the next pass).
RingResult SortRing(PlanarMap& map, Vertex& v, RingScratch& ring, int budget) {
  if (CollectRing(v, ring) != 0) return RingResult::kFailed;
  if (ring.count >= 2) {
    ComputeAngles(ring);
    std::size_t pair = ring.count;
    if (ring.count == 2) {
      // Two edges are ordered either way round; only a plain near-equal
      // angle calls for a split (179.8 and -179.9 degrees do not).
      if (std::llabs(int64_t{ring.entries[0].angle} - ring.entries[1].angle) <= kParallelAngle) {
        pair = 0;
      }
    }
    // Stable, so equal angles keep their ring order and sorting is
    // repeatable.
    std::stable_sort(ring.entries, ring.entries + ring.count,
                     [](const RingEntry& a, const RingEntry& b) { return a.angle < b.angle; });
    if (ring.count > 2) pair = FirstParallelPair(ring);
    if (pair < ring.count && budget > 0) {
      HalfEdge& h1 = *ring.entries[pair].half;
      HalfEdge& h2 = *ring.entries[(pair + 1) % ring.count].half;
      // Both ends of one closed edge cannot be pulled apart by splitting.
      if (EdgeOf(&h1) != EdgeOf(&h2)) {
        return SplitNearParallelEdges(map, h1, h2) == 0 ? RingResult::kSplit : RingResult::kFailed;
      }
    }
    RelinkRing(v, ring);
  }
  MarkSorted(v, ring);
  return RingResult::kSorted;
}

}  // namespace

// Splitting during a pass changes the index under the scan, but never
// frees a vertex or a cell; a vertex the scan misses stays unsorted and
// is met by the next pass, and the final pass changes nothing.
// Only noted vertices can be unsorted, so a pass looks at those alone.
// A split notes more: the query grows with them, and the cells not yet
// reached are tested against the grown query, so the pass meets just
// the vertices a scan of the whole index would meet.
int SortVertexRings(PlanarMap& map) {
  if (Rect::IsEmpty(map.unsortedVertices)) return 0;
  RingScratch ring;
  for (int budget = kRingSplitPasses;; --budget) {
    bool changed = false;
    IndexScan scan;
    StartIndexScan(scan, map.index, kQuadVertexItems, &map.unsortedVertices);
    while (Vertex* v = NextVertex(scan)) {
      if (v->flags & kVertexSorted) continue;
      const RingResult result = SortRing(map, *v, ring, budget);
      if (result == RingResult::kFailed) return -1;
      if (result == RingResult::kSplit) {
        changed = true;
        scan.query = map.unsortedVertices;
      }
    }
    if (!changed) break;
  }
  Rect::SetEmpty(map.unsortedVertices);
  return 0;
}

bool IsSmoothJoint(const HalfEdge& h0, const HalfEdge& h1, const Vertex& v) {
  Curve c0, c1;
  GetHalfEdgeCurve(h0, c0);
  GetHalfEdgeCurve(h1, c1);
  if (c0.isLine || c1.isLine) return false;
  return Point::DistanceToSegment(c0.control, c1.control, v.point) <= kSmoothJointDistance;
}

}  // namespace penmoor
