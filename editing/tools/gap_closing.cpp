#include "editing/tools/gap_closing.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "model/geometry/point.h"
#include "model/geometry/quad_tree.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/tool_ops.h"

namespace penmoor {

namespace {

// The closest-approach search takes pieces flatter than 8 twips as their
// chords: finer would not move a bridge visibly.
constexpr int32_t kApproachMinSize = TwipsToMapUnits(8);
// Closest points this close on both axes are a shared vertex, not a gap.
constexpr int32_t kTouchingDistance = 8;
// The bridge is tested for lying inside at an eighth of its length from
// either end; its ends themselves lie on outlines.
constexpr int32_t kBridgeProbeNearEnd = kFixedOne / 8;
constexpr int32_t kBridgeProbeFarEnd = kFixedOne - kFixedOne / 8;
// After the merge, loose ends within 10 twips of an edge are snapped onto
// it, so that a bridge and the edge it nearly meets end in one vertex.
constexpr int32_t kMendSnapDistance = TwipsToMapUnits(10);

constexpr std::size_t kNoBridge = SIZE_MAX;

bool Before(const BoundaryPosition& a, const BoundaryPosition& b) {
  return std::tie(a.loop, a.start) < std::tie(b.loop, b.start);
}

// The half an edge is searched under: its numbered half with the smaller
// position, or null when neither half is numbered.
HalfEdge* SearchedHalf(const BoundaryNumbering& numbering, Edge& edge) {
  const BoundaryPosition* first = numbering.Find(&edge.half[0]);
  const BoundaryPosition* second = numbering.Find(&edge.half[1]);
  if (!first) return second ? &edge.half[1] : nullptr;
  return second && Before(*second, *first) ? &edge.half[1] : &edge.half[0];
}

struct BridgeSearch {
  const PlanarMap& map;
  const BoundaryNumbering& numbering;
  std::vector<GapBridge>& bridges;
  int32_t gap;
  bool haveLoop;
  std::size_t last = kNoBridge;  // the bridge made or improved last
};

// The same gap seen from neighbouring half-edges: both ends lie near
// along the boundary to those of a known bridge.
bool SameGap(const BoundaryNumbering& numbering, const GapBridge& known, const GapBridge& found) {
  for (int i = 0; i < 2; ++i) {
    if (!NearAlongBoundary(numbering, *known.ends[i], known.params[i], *found.ends[i],
                           found.params[i])) {
      return false;
    }
  }
  return true;
}

std::size_t MatchingBridge(const BridgeSearch& search, const GapBridge& found) {
  if (search.last != kNoBridge && SameGap(search.numbering, search.bridges[search.last], found)) {
    return search.last;
  }
  for (std::size_t i = search.bridges.size(); i-- > 0;) {
    if (SameGap(search.numbering, search.bridges[i], found)) return i;
  }
  return kNoBridge;
}

bool LiesInside(const BridgeSearch& search, const Curve& bridge) {
  Point nearEnd, farEnd;
  Point::Lerp(bridge.start, bridge.end, kBridgeProbeNearEnd, nearEnd);
  Point::Lerp(bridge.start, bridge.end, kBridgeProbeFarEnd, farEnd);
  return IsInsideNumberedBoundary(search.map, search.numbering, nearEnd, search.haveLoop) &&
         IsInsideNumberedBoundary(search.map, search.numbering, farEnd, search.haveLoop);
}

// Keeps the closest approach of a gap: a new gap becomes a bridge, a
// known one takes the nearer pair of points.
void ConsiderBridge(BridgeSearch& search, const GapBridge& found) {
  std::size_t match = MatchingBridge(search, found);
  if (match != kNoBridge && search.bridges[match].distance <= found.distance) return;
  if (!LiesInside(search, found.curve)) return;
  if (match == kNoBridge) {
    search.bridges.push_back(found);
    match = search.bridges.size() - 1;
  } else {
    search.bridges[match] = found;
  }
  search.last = match;
}

// The closest approach of s and p when it is a gap worth bridging.
bool FindApproach(const BridgeSearch& search, HalfEdge& s, HalfEdge& p, GapBridge& out) {
  Curve sCurve, pCurve;
  GetHalfEdgeCurve(s, sCurve);
  GetHalfEdgeCurve(p, pCurve);
  out.ends[0] = &s;
  out.ends[1] = &p;
  out.distance = Curve::NearestPoints(sCurve, pCurve, search.gap, kApproachMinSize,
                                      out.params[0], out.params[1]);
  if (out.distance >= search.gap) return false;
  Point onS, onP;
  Curve::PointAt(sCurve, out.params[0], onS);
  Curve::PointAt(pCurve, out.params[1], onP);
  if (std::abs(onS.x - onP.x) <= kTouchingDistance &&
      std::abs(onS.y - onP.y) <= kTouchingDistance) {
    return false;
  }
  Curve::SetLine(onS, onP, out.curve);
  return true;
}

// The gaps between s and the numbered half-edges after it. Each edge is
// searched once, from its half with the smaller position.
void SearchFromHalfEdge(BridgeSearch& search, const Rect& clip, HalfEdge& s) {
  const BoundaryPosition& sAt = *search.numbering.Find(&s);
  const BoundaryPosition* twinAt = search.numbering.Find(Twin(&s));
  if (twinAt && Before(*twinAt, sAt)) return;
  Rect box;
  Curve::Bounds(EdgeOf(&s)->curve, box);
  Rect::Inset(-search.gap, box);
  Rect::Intersect(box, clip, box);
  if (Rect::IsEmpty(box)) return;
  IndexScan scan;
  StartIndexScan(scan, search.map.index, kQuadEdgeItems, &box);
  while (Edge* edge = NextEdge(scan)) {
    HalfEdge* p = SearchedHalf(search.numbering, *edge);
    if (!p || !Before(sAt, *search.numbering.Find(p))) continue;
    if (NearAlongBoundary(search.numbering, s, kFixedHalf, *p, kFixedHalf)) continue;
    Rect hull;
    Curve::HullBounds(edge->curve, hull);
    if (!Rect::Overlaps(hull, box)) continue;
    GapBridge found;
    if (FindApproach(search, s, *p, found)) ConsiderBridge(search, found);
  }
}

// Whether the tick count now lies after the deadline, across a wrap too.
bool HasPassed(uint32_t now, uint32_t deadline) {
  return static_cast<int32_t>(now - deadline) > 0;
}

int AddBridgeEdges(const std::vector<GapBridge>& bridges, PlanarMap& temp) {
  for (const GapBridge& bridge : bridges) {
    Edge* edge = nullptr;
    if (NewEdge(bridge.curve, edge) != 0) return -1;
    if (InsertEdge(temp, *edge, 0, 0) != 0) return -1;
  }
  return 0;
}

}  // namespace

void FindGapBridges(const PlanarMap& map, const Loop& loop, bool haveLoop, int32_t gap,
                    const Rect& clip, const BoundaryNumbering& numbering,
                    std::vector<GapBridge>& bridges) {
  if (!Rect::Overlaps(loop.bounds, clip)) return;
  BridgeSearch search{map, numbering, bridges, gap, haveLoop};
  ForEachLoopHalfEdge(loop, [&](HalfEdge& s) {
    SearchFromHalfEdge(search, clip, s);
    return 0;
  });
}

int CloseGaps(PlanarMap& map, const Loop* loop, int32_t gap, const Rect& clip,
              const TickClock& clock) {
  // A given loop comes from built loops; building again could free it.
  if (!loop && BuildLoops(map) != 0) return -1;
  std::vector<GapBridge> bridges;
  {
    BoundaryNumbering numbering;
    NumberLoopBoundaries(map, loop, gap, numbering);
    const uint32_t deadline = clock() + kGapClosingMilliseconds;
    for (const Loop* numbered : numbering.loops) {
      if (numbered != numbering.loops.front() && HasPassed(clock(), deadline)) break;
      FindGapBridges(map, *numbered, loop != nullptr, gap, clip, numbering, bridges);
    }
    // The positions go before the map changes under them.
  }
  PlanarMap temp;
  if (InitPlanarMap(temp, &map.index.root->rect) != 0) return -1;
  temp.index.targetDepth = kTemporaryIndexDepth;
  if (AddBridgeEdges(bridges, temp) != 0) return -1;
  if (MergePlanarMap(temp, map, kMergeGapFill) != 0) return -1;
  return MendEdgeEnds(map, 0, kMendSnapDistance, 0, clip);
}

}  // namespace penmoor
