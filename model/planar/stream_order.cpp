// The writer's visiting order: seeds sorted by geometry, rings read by
// leaving angle.
#include "model/planar/stream_order.h"

#include <algorithm>
#include <tuple>

#include "model/geometry/curve.h"
#include "model/geometry/quad_tree.h"
#include "model/planar/edges.h"

namespace penmoor {

namespace {

auto PointKey(const Point& p) { return std::tuple(p.x, p.y); }

bool Below(const Point& a, const Point& b) { return PointKey(a) < PointKey(b); }

// The half of the edge leaving its lower end point.
HalfEdge& LowerHalf(Edge& e) { return Below(e.curve.end, e.curve.start) ? e.half[1] : e.half[0]; }

// Orientation-free: the same edge read back reversed sorts the same.
auto EdgeKey(Edge& e) {
  const HalfEdge& h = LowerHalf(e);
  Curve c;
  GetHalfEdgeCurve(h, c);
  return std::tuple(PointKey(c.start), PointKey(c.end), PointKey(c.control), c.isLine);
}

auto LeavingKey(const HalfEdge& h) {
  Curve c;
  GetHalfEdgeCurve(h, c);
  return std::tuple(GetHalfEdgeAngle(h), PointKey(c.end), PointKey(c.control));
}

// The ring member after (forward) or before h in cyclic angle order.
HalfEdge& RingNeighbourByAngle(HalfEdge& h, bool forward) {
  const auto key = LeavingKey(h);
  HalfEdge* nearest = nullptr;  // the nearest key beyond h's in the direction
  HalfEdge* extreme = &h;       // the key to wrap round to
  auto nearestKey = key;
  auto extremeKey = key;
  for (HalfEdge* r = h.vertex->firstHalf; r; r = r->next) {
    if (r == &h) continue;
    const auto k = LeavingKey(*r);
    const bool beyond = forward ? key < k : k < key;
    if (beyond && (!nearest || (forward ? k < nearestKey : nearestKey < k))) {
      nearest = r;
      nearestKey = k;
    }
    if (forward ? k < extremeKey : extremeKey < k) {
      extreme = r;
      extremeKey = k;
    }
  }
  return nearest ? *nearest : *extreme;
}

}  // namespace

std::vector<HalfEdge*> ChainSeeds(PlanarMap& map) {
  std::vector<Edge*> edges;
  edges.reserve(map.edgeCount);
  IndexScan scan;
  StartIndexScan(scan, map.index, kQuadEdgeItems, nullptr);
  while (Edge* edge = NextEdge(scan)) edges.push_back(edge);
  std::sort(edges.begin(), edges.end(),
            [](Edge* a, Edge* b) { return EdgeKey(*a) < EdgeKey(*b); });
  std::vector<HalfEdge*> seeds;
  seeds.reserve(edges.size());
  for (Edge* e : edges) seeds.push_back(&LowerHalf(*e));
  return seeds;
}

HalfEdge& RingSuccessorByAngle(HalfEdge& h) { return RingNeighbourByAngle(h, true); }

HalfEdge& RingPredecessorByAngle(HalfEdge& h) { return RingNeighbourByAngle(h, false); }

}  // namespace penmoor
