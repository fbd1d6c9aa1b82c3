#include "editing/tools/snap_query.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "model/geometry/units.h"

namespace penmoor {
namespace {

// Guides reach this far past the curve's hull box, so that a crossing at
// an end of the curve still lies inside the guide.
constexpr int32_t kGuideOverhangTwips = 100;
// Crossings are searched to within one twip.
constexpr int32_t kGuideCrossingTolerance = kMapUnitsPerTwip;

// Offers the crossings of one guide (in map units) with the curve.
void OfferCrossings(SnapQuery& q, uint16_t priority, const Curve& mapCurve, const Point& from,
                    const Point& to) {
  Curve guide;
  Curve::SetLine(from, to, guide);
  CurveIntersections hits;
  Curve::Intersect(mapCurve, guide, hits, kGuideCrossingTolerance);
  for (int i = 0; i < hits.count; ++i) {
    if (hits.hits[i].overlap) continue;
    Point twips;
    Point::Shift(hits.hits[i].point1, -kMapFracBits, twips);
    OfferSnapPoint(q, priority, twips);
  }
}

}  // namespace

int32_t AxisDistance(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t{a} - b), INT32_MAX));
}

void InitSnapQuery(SnapQuery& q, const Point& point, int32_t tolerance) {
  q = SnapQuery{};
  q.query = q.best = q.alignment = point;
  q.tolerance = q.bestDistance = tolerance;
  q.alignDistanceX = q.alignDistanceY = kNoAlignment;
  q.bestPriority = q.alignPriorityX = q.alignPriorityY = kSnapNothing;
}

bool OfferSnapPoint(SnapQuery& q, uint16_t priority, const Point& p) {
  const bool combined = priority == kSnapAlignmentPoint;
  if (combined) priority = std::min(q.alignPriorityX, q.alignPriorityY);
  if (priority > q.bestPriority) return false;
  const int32_t limit = priority == q.bestPriority ? q.bestDistance : q.tolerance;
  const int32_t d = Point::Distance(q.query, p);
  // Each coordinate of the combined point is within the tolerance on its
  // own; together they may be farther.
  if (!combined && d >= limit) return false;
  q.bestDistance = d;
  q.bestPriority = priority;
  q.best = p;
  q.bestIsAlignment = combined;
  return true;
}

uint16_t BestAxisPriority(const SnapQuery& q, SnapAxis axis) {
  if (!q.bestIsAlignment) return q.bestPriority;
  return axis == SnapAxis::kX ? q.alignPriorityX : q.alignPriorityY;
}

bool AlignAxis(SnapQuery& q, SnapAxis axis, uint16_t priority, int32_t distance,
               int32_t coordinate, int32_t limit) {
  const bool onX = axis == SnapAxis::kX;
  uint16_t& heldPriority = onX ? q.alignPriorityX : q.alignPriorityY;
  int32_t& heldDistance = onX ? q.alignDistanceX : q.alignDistanceY;
  // A better priority wins whatever its distance, as among snap points.
  if (heldPriority < priority || distance >= limit) return false;
  if (heldPriority == priority && distance >= heldDistance) return false;
  heldPriority = priority;
  heldDistance = distance;
  (onX ? q.alignment.x : q.alignment.y) = coordinate;
  return true;
}

void OfferAlignment(SnapQuery& q, uint16_t priority, const Point& p) {
  const int32_t dx = AxisDistance(p.x, q.query.x);
  const int32_t dy = AxisDistance(p.y, q.query.y);
  if (dx < dy)
    AlignAxis(q, SnapAxis::kX, priority, dx, p.x, q.tolerance);
  else
    AlignAxis(q, SnapAxis::kY, priority, dy, p.y, q.tolerance);
  OfferSnapPoint(q, kSnapAlignmentPoint, q.alignment);
}

void OfferRectSnapPoints(SnapQuery& q, uint16_t priority, const Rect& rect) {
  if (Rect::IsEmpty(rect)) return;
  for (uint16_t handle = 0; handle <= kCentreHandle; ++handle) {
    Point p;
    Rect::HandlePoint(rect, handle, p);
    OfferSnapPoint(q, priority, p);
  }
}

// Worked in map units, so that crossings keep sub-twip precision until
// they are offered.
void OfferGuideCrossings(SnapQuery& q, uint16_t priority, const Curve& curve) {
  const bool alignedX = q.alignDistanceX != kNoAlignment;
  const bool alignedY = q.alignDistanceY != kNoAlignment;
  if (!alignedX && !alignedY) return;
  Curve mapCurve;
  Curve::Shift(curve, kMapFracBits, mapCurve);
  Rect extent;
  Curve::HullBounds(mapCurve, extent);
  Rect::Inset(-TwipsToMapUnits(kGuideOverhangTwips), extent);
  Point guide;
  Point::Shift(q.alignment, kMapFracBits, guide);
  if (alignedX) {
    OfferCrossings(q, priority, mapCurve, {guide.x, extent.ymin}, {guide.x, extent.ymax});
  }
  if (alignedY) {
    OfferCrossings(q, priority, mapCurve, {extent.xmin, guide.y}, {extent.xmax, guide.y});
  }
}

}  // namespace penmoor
