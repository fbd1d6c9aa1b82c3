// Wide strokes: the sides are the centre line offset by half the width
// along its normals, and corners, caps and dots are arcs of that radius.
#include <algorithm>
#include <cmath>

#include "model/geometry/units.h"
#include "render/raster/scan_state.h"

namespace penmoor {

namespace {

// Sharp curves are halved at most this often before their sides are refit.
constexpr int kMaxWideSplits = 5;
// Arcs between points this close (half the larger axis distance) are a
// single straight edge.
constexpr int32_t kJoinMinDistance = 3;
// Sweeps in 1/16 degree: below 1 degree nothing shows; beyond 180 degrees
// the corner is an inner one and is closed straight.
constexpr int32_t kSweepUnitShift = kAngleFracBits - 4;
constexpr int32_t kMinSweep = 16;
constexpr int32_t kMaxSweep = 2880;
constexpr int32_t kMaxArcSteps = 16;
// Steps of an arc: 71/65536 * radius * sweep / 3, about one step per 1.5
// target units of arc length at small radii.
constexpr int32_t kArcStepFactor = 71;

Point Normal(Point tangent, int32_t halfWidth) {
  Point n{tangent.y, -tangent.x};
  Point::SetLength(n, halfWidth);
  return n;
}

Point StartTangent(const Curve& c) {
  const Point t = c.control - c.start;
  return t == Point{0, 0} || c.isLine ? c.end - c.start : t;
}

Point EndTangent(const Curve& c) {
  const Point t = c.end - c.control;
  return t == Point{0, 0} ? c.end - c.start : t;
}

int32_t Angle16th(const Point& p, const Point& centre) {
  return Point::AngleFrom(p, &centre) >> kSweepUnitShift;
}

// Anti-aliased arcs are steps whose chords stay within 1/8 pixel of the
// circle: a stroke a pixel or two wide needs no more than two or three,
// and one thinner than a quarter pixel's radius is joined straight.
constexpr double kArcTolerancePixels = 1.0 / 8;

int64_t AntiAliasedArcSteps(const ScanState& s, int32_t radius, int32_t sweep) {
  const double r = double(radius) / (1 << s.unitShift);
  if (r <= kArcTolerancePixels) return 1;
  const double stepAngle = 2 * std::acos(1 - kArcTolerancePixels / r);
  const double sweepAngle = sweep / 16.0 * M_PI / 180;
  return static_cast<int64_t>(std::ceil(sweepAngle / stepAngle));
}

}  // namespace

void AddWideSegment(ScanState& s, const Curve& c) {
  if (Curve::IsSharp(c) && s.splitDepth < kMaxWideSplits) {
    StrokeHalves(s, c, AddWideSegment);
    return;
  }
  const int32_t half = s.strokeWidth / 2;
  const Point n0 = Normal(StartTangent(c), half);
  const Point n1 = c.isLine ? n0 : Normal(EndTangent(c), half);
  const StrokePoints start{c.start + n0, c.start, c.start - n0};
  const StrokePoints end{c.end + n1, c.end, c.end - n1};
  if (c.isLine) {
    AddLineEdge(s, end.left, start.left);
    AddLineEdge(s, start.right, end.right);
  } else {
    Curve left, right;
    Curve::Refit(c, start.left, end.left, left);
    Curve::Reverse(left, left);
    Curve::Refit(c, start.right, end.right, right);
    AddCurveEdge(s, left);
    AddCurveEdge(s, right);
  }
  RecordSegmentEnds(s, start, end);
}

void AddRoundJoin(ScanState& s, const Point& a, const Point& b, const Point& centre) {
  if (Point::HalfMaxAxisDistance(a, b) > kJoinMinDistance) {
    const int32_t from = Angle16th(a, centre);
    const int32_t full = 360 << 4;
    const int32_t sweep = ((from - Angle16th(b, centre)) % full + full) % full;
    const int32_t radius = s.strokeWidth / 2;
    const int64_t steps = s.antiAlias ? AntiAliasedArcSteps(s, radius, sweep)
                                      : ((int64_t{kArcStepFactor} * radius * sweep) >> 16) / 3;
    if (sweep >= kMinSweep && sweep <= kMaxSweep && steps > 1) {
      const int32_t n = static_cast<int32_t>(std::min<int64_t>(steps, kMaxArcSteps));
      Point p = a;
      for (int32_t i = 1; i < n; ++i) {
        const int32_t angle = (from - sweep * i / n) << kSweepUnitShift;
        Point q;
        Point::FromPolar(radius, angle, &centre, q);
        AddLineEdge(s, p, q);
        p = q;
      }
      AddLineEdge(s, p, b);
      return;
    }
  }
  AddLineEdge(s, a, b);
}

}  // namespace penmoor
