// SnapQuery: one search for the point a placed or dragged point snaps to.
// Sources offer candidates, each with a priority; a better (lower)
// priority wins whatever its distance within the tolerance, and among
// equal priorities the nearer candidate. Alignment candidates pin only
// one coordinate each; the x of the best x-alignment and the y of the best
// y-alignment together form one combined candidate, which may lie beyond
// the tolerance (each of its coordinates is within it).
//
// Points and distances are document twips.
#pragma once

#include <cstdint>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "model/planar/planar_map.h"

namespace penmoor {

// Candidate priorities, best first.
enum SnapPriority : uint16_t {
  kSnapVertex = 1,  // map vertex, object box point, earlier own point
  kSnapGuideCrossing = 2,
  kSnapEdgeMidpoint = 4,  // of a straight edge
  kSnapEdgePoint = 5,
  kSnapNeighbourAlignment = 6,
  kSnapNeighbourMidpoint = 7,
  kSnapNeighbourGuideCrossing = 8,
  kSnapNeighbourLine = 9,
  kSnapGrid = 10,
  kSnapNothing = 15,
  // Offered priority meaning "the combined alignment point": it takes the
  // better of the two alignment priorities.
  kSnapAlignmentPoint = 256,
};

enum class SnapAxis { kX, kY };

// Alignment distance while an axis has no alignment.
inline constexpr int32_t kNoAlignment = 0x7FFFFFFF;

struct SnapQuery {
  Point query;
  int32_t tolerance;
  int32_t bestDistance;
  Point best;
  uint16_t bestPriority;
  // The best point is the combined alignment point: then only its
  // aligned axes snapped.
  int32_t bestIsAlignment;
  int32_t alignDistanceX;
  int32_t alignDistanceY;
  Point alignment;  // x from the x-alignment, y from the y-alignment
  uint16_t alignPriorityX;
  uint16_t alignPriorityY;
  const Vertex* dragged;  // never a candidate; null when none
  int32_t skipSelected;   // the selection is being moved: not a target
  int32_t onlySelected;
};

// Whether the query's selection flags rule out a target of that state.
inline bool SelectionExcludes(const SnapQuery& q, bool selected) {
  return (q.skipSelected && selected) || (q.onlySelected && !selected);
}

void InitSnapQuery(SnapQuery& q, const Point& point, int32_t tolerance);
// The priority by which the best point's x (or y) snapped: kSnapNothing
// for an axis the combined alignment point left as it was.
uint16_t BestAxisPriority(const SnapQuery& q, SnapAxis axis);
// |a - b|, held to int32.
int32_t AxisDistance(int32_t a, int32_t b);

// Pins one axis of the alignment to coordinate, distance away from the
// query point, when distance is below limit and no alignment of better
// priority, or of the same priority and nearer, holds that axis; true
// when taken.
bool AlignAxis(SnapQuery& q, SnapAxis axis, uint16_t priority, int32_t distance,
               int32_t coordinate, int32_t limit);
// True when p became the best candidate.
bool OfferSnapPoint(SnapQuery& q, uint16_t priority, const Point& p);
// p pins the axis on which it lies nearer the query point.
void OfferAlignment(SnapQuery& q, uint16_t priority, const Point& p);
// The nine handle points of a non-empty rect, handles 0 to 8 in order.
void OfferRectSnapPoints(SnapQuery& q, uint16_t priority, const Rect& rect);
// Where the alignment guides (the vertical line through the x-alignment,
// the horizontal one through the y-alignment) cross the curve.
void OfferGuideCrossings(SnapQuery& q, uint16_t priority, const Curve& curve);

}  // namespace penmoor
