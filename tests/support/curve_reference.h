// Slow, obvious double-precision references for the curve tests: dense
// sampling, polyline distances and crossings, and seeded random curves.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "model/geometry/curve.h"
#include "model/geometry/point.h"

namespace penmoor::reference {

struct Vec {
  double x;
  double y;
};

// Converts before any arithmetic, so products of large coordinates can't overflow an integer and
// fractions survive.
inline Vec ToVec(const Point& p) { return {double(p.x), double(p.y)}; }
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double s, Vec a) { return {s * a.x, s * a.y}; }
// Twice the signed area of the triangle the two vectors span; zero when they are parallel or
// either is zero.
inline double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double Norm(Vec a) { return std::hypot(a.x, a.y); }
inline double Distance(Vec a, Vec b) { return Norm(a - b); }

inline Vec QuadAt(const Curve& c, double t) {
  const double u = 1 - t;
  return u * u * ToVec(c.start) + 2 * t * u * ToVec(c.control) + t * t * ToVec(c.end);
}

// The control of the piece of c between parameters a and b.
inline Vec QuadBlossom(const Curve& c, double a, double b) {
  // Equal parameters give the point QuadAt gives, and 0 and 1 give the curve's own control. For 0
  // and 0.5 the weights are 0.5, 0.5 and 0, halfway from start to control.
  return (1 - a) * (1 - b) * ToVec(c.start) + ((1 - a) * b + a * (1 - b)) * ToVec(c.control) +
         a * b * ToVec(c.end);
}

inline Vec CubicAt(const CubicCurve& q, double t) {
  const double u = 1 - t;
  return u * u * u * ToVec(q.p0) + 3 * u * u * t * ToVec(q.p1) + 3 * u * t * t * ToVec(q.p2) +
         t * t * t * ToVec(q.p3);
}

// Returns segments + 1 points, both ends included, with point i at parameter i / segments.
// segments must be positive, or the division has no meaning.
inline std::vector<Vec> Sample(const Curve& c, int segments) {
  std::vector<Vec> points;
  for (int i = 0; i <= segments; ++i) points.push_back(QuadAt(c, double(i) / segments));
  return points;
}

inline double DistanceToSegment(Vec a, Vec b, Vec p) {
  const Vec ab = b - a;
  const double len2 = Dot(ab, ab);
  // A zero-length segment counts as its point a, which avoids 0 / 0. The clamp makes points beyond
  // an end measure to that end.
  const double t = len2 == 0 ? 0 : std::clamp(Dot(p - a, ab) / len2, 0.0, 1.0);
  return Distance(a + t * ab, p);
}

inline double DistanceToPolyline(const std::vector<Vec>& line, Vec p) {
  // Stays infinite when the line has fewer than two points, as there is no segment to measure.
  double best = INFINITY;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    best = std::min(best, DistanceToSegment(line[i], line[i + 1], p));
  }
  return best;
}

inline double DistanceToCurve(const Curve& c, Vec p) {
  return DistanceToPolyline(Sample(c, 2048), p);
}

// A crossing of two polylines: the point and the parameters (0..1) along
// each, with the angle between the crossing segments in degrees.
struct Crossing {
  Vec point;
  double t1;
  double t2;
  double angle;
};

// Tests every segment pair by solving a[i] + u * r = b[j] + v * s. Parallel pairs, overlapping
// ones included, yield nothing.
inline std::vector<Crossing> PolylineCrossings(const std::vector<Vec>& a,
                                               const std::vector<Vec>& b) {
  std::vector<Crossing> found;
  const double na = double(a.size() - 1);
  const double nb = double(b.size() - 1);
  for (size_t i = 0; i + 1 < a.size(); ++i) {
    for (size_t j = 0; j + 1 < b.size(); ++j) {
      const Vec r = a[i + 1] - a[i];
      const Vec s = b[j + 1] - b[j];
      const double d = Cross(r, s);
      // Also skips zero-length segments, so neither the divisions by d nor the one by the norms
      // below meets a zero.
      if (d == 0) continue;
      const double u = Cross(b[j] - a[i], s) / d;
      // For r = (10,0) from (0,0) and s = (0,10) from (5,-5), d is 100 and both cross products are
      // 50, so u = v = 0.5 and the point is (5,0).
      const double v = Cross(b[j] - a[i], r) / d;
      // Half-open on both, so a crossing at a shared sample counts once.
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      // The absolute value folds the angle into 0 to 90 degrees; the min keeps rounding from
      // handing acos a value above 1.
      const double angle = std::acos(std::min(1.0, std::abs(Dot(r, s)) / (Norm(r) * Norm(s)))) *
                           180 / std::numbers::pi;
      // With evenly spaced samples these are curve parameters too: u = 0.5 on segment 3 of 8 gives
      // 3.5 / 8 = 0.4375.
      found.push_back({a[i] + u * r, (i + u) / na, (j + v) / nb, angle});
    }
  }
  return found;
}

// Even-odd inside test of a closed polygon.
inline bool InsidePolygon(const std::vector<Vec>& polygon, Vec p) {
  bool inside = false;
  // j trails i and starts at the last point, so the closing edge is tested without repeating the
  // first point.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec a = polygon[j];
    const Vec b = polygon[i];
    // The first test passes only when the ends' y differ, so the division is never by zero. A
    // vertex level with p counts as not above it, so an edge pair passing through there toggles
    // once.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

class RandomCurves {
 public:
  explicit RandomCurves(uint32_t seed) : engine_(seed) {}

  // Both bounds can be drawn, and lo must not exceed hi. Each draw advances the shared engine, so
  // an added call changes the values that follow.
  int32_t Coordinate(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(engine_);
  }
  Point PointIn(int32_t lo, int32_t hi) { return {Coordinate(lo, hi), Coordinate(lo, hi)}; }
  Curve CurveIn(int32_t lo, int32_t hi) {
    Curve c;
    Curve::Set(PointIn(lo, hi), PointIn(lo, hi), PointIn(lo, hi), c);
    return c;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace penmoor::reference
