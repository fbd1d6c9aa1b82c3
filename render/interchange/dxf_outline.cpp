/*
 * Turns an entity into a list of path entries: a straight piece adds its end point, a curved one a
 * control point and then its end. Circles, arcs and polyline bulges all pass through AppendDxfArc
 * and so are cut by the same rule. Coordinates stay doubles in the entity's own system; no
 * placement is applied here.
 */
#include "render/interchange/dxf_outline.h"

#include <cmath>
#include <numbers>

namespace penmoor {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMaxPieceDegrees = 45;
// Bulges of smaller included angles are straight to the eye.
constexpr double kMinBulgeDegrees = 0.5;
constexpr int16_t kClosedPolyline = 1;

// fmod keeps the sign of its argument, so -90 stays -90 and needs the added turn to become 270.
double ReducedDegrees(double angle) {
  const double r = std::fmod(angle, 360.0);
  return r < 0 ? r + 360 : r;
}

// Drops a point equal to the last one, but not after a control point, whose piece would then lack
// its end.
void AppendPoint(double x, double y, std::vector<DxfPathEntry>& out) {
  if (!out.empty() && !out.back().isControl && out.back().x == x && out.back().y == y) return;
  out.push_back({x, y, false});
}

// The arc a bulge puts between the last point and (x, y).
void AppendBulge(double bulge, double x, double y, double minChord, std::vector<DxfPathEntry>& out) {
  // Needs a point already in out; PolylineOutline puts vertex 0 there first.
  const DxfPathEntry p = out.back();
  const double dx = x - p.x, dy = y - p.y;
  const double chord = std::hypot(dx, dy);
  // A bulge is the tangent of a quarter of the included angle: 1 gives 4 * 45 = 180 degrees, a
  // half circle. Above 1 the tangent in offset turns negative, which moves the centre to the
  // chord's other side.
  const double included = 4 * std::atan(std::fabs(bulge));
  if (chord > minChord && included > kMinBulgeDegrees * kDegree) {
    // The centre lies off the chord's middle, left of it for an
    // anticlockwise (positive) bulge.
    const double offset = (chord / 2) / std::tan(included / 2) * (bulge > 0 ? 1 : -1);
    const double cx = p.x + dx / 2 - dy / chord * offset;
    const double cy = p.y + dy / 2 + dx / chord * offset;
    const double start = std::atan2(p.y - cy, p.x - cx) / kDegree;
    const double sweep = (bulge > 0 ? included : -included) / kDegree;
    AppendDxfArc(cx, cy, std::hypot(p.x - cx, p.y - cy), start, sweep, out);
    // The arc ends there already but for rounding.
    out.back() = {x, y, false};
    return;
  }
  AppendPoint(x, y, out);
}

std::vector<DxfPathEntry> PolylineOutline(const DxfEntity& e, double minChord) {
  std::vector<DxfPathEntry> out;
  if (e.vertices.empty()) return out;
  out.push_back({e.vertices[0].x, e.vertices[0].y, false});
  // A closed polyline takes one more round: with 4 vertices, i = 4 leads from vertex 3 back to
  // vertex 0, using the bulge of vertex 3.
  const size_t ends = e.vertices.size() + ((e.flags & kClosedPolyline) ? 1 : 0);
  for (size_t i = 1; i < ends; ++i) {
    const DxfVertex& from = e.vertices[i - 1];
    const DxfVertex& to = e.vertices[i % e.vertices.size()];
    if (from.bulge != 0)
      AppendBulge(from.bulge, to.x, to.y, minChord, out);
    else
      AppendPoint(to.x, to.y, out);
  }
  return out;
}

}  // namespace

void AppendDxfArc(double cx, double cy, double radius, double start, double sweep, std::vector<DxfPathEntry>& out) {
  // The small subtraction keeps a sweep that is 90 but for rounding at 2 pieces instead of 3. A
  // sweep of 100 gives 3 pieces of 33.3 degrees.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kMaxPieceDegrees - 1e-9)));
  const double step = sweep / pieces * kDegree;
  // The control point lies where the tangents at the piece's ends meet: for radius 100 and 45
  // degrees, 100 / cos(22.5) = 108.24 from the centre.
  const double controlRadius = radius / std::cos(step / 2);
  const double first = start * kDegree;
  AppendPoint(cx + radius * std::cos(first), cy + radius * std::sin(first), out);
  for (int i = 0; i < pieces; ++i) {
    const double middle = first + (i + 0.5) * step;
    const double end = first + (i + 1) * step;
    out.push_back({cx + controlRadius * std::cos(middle), cy + controlRadius * std::sin(middle), true});
    out.push_back({cx + radius * std::cos(end), cy + radius * std::sin(end), false});
  }
}

std::vector<DxfPathEntry> DxfOutline(const DxfEntity& e, double minChord) {
  std::vector<DxfPathEntry> out;
  switch (e.kind) {
    case DxfKind::kLine:
      out.push_back({e.x, e.y, false});
      out.push_back({e.x2, e.y2, false});
      break;
    case DxfKind::kCircle:
      if (e.r40 > 0) AppendDxfArc(e.x, e.y, e.r40, 0, 360, out);
      break;
    case DxfKind::kArc: {
      const double start = ReducedDegrees(e.r50);
      // Reduced again so that an arc across 0 works: from 350 to 10 the difference is -340, the
      // sweep 20. Equal angles give 0 and no outline.
      const double sweep = ReducedDegrees(ReducedDegrees(e.r51) - start);
      if (e.r40 > 0 && sweep > 0) AppendDxfArc(e.x, e.y, e.r40, start, sweep, out);
      break;
    }
    case DxfKind::kPolyline: return PolylineOutline(e, minChord);
    default: break;
  }
  return out;
}

}  // namespace penmoor
