// Pen strokes for the recognisers' tests: figures sampled densely, with a
// seeded jitter so that every run sees the same stroke. Coordinates are
// twips, y growing downward; angles in degrees turn clockwise on the page.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "model/geometry/point.h"
#include "model/geometry/point_buffer.h"

namespace penmoor {

// Moves points by up to amplitude on each axis, the same way every run.
class Jitter {
 public:
  Jitter(uint32_t seed, int32_t amplitude) : gen_(seed), amplitude_(amplitude) {}

  Point operator()(Point p) {
    if (amplitude_ == 0) return p;
    return {p.x + Offset(), p.y + Offset()};
  }

 private:
  // mt19937's output is fixed by the standard, unlike the distributions.
  int32_t Offset() { return static_cast<int32_t>(gen_() % (2 * amplitude_ + 1)) - amplitude_; }

  std::mt19937 gen_;
  int32_t amplitude_;
};

// n samples of the ellipse around centre with radii rx, ry, from startDeg
// over sweepDeg (negative sweeps run counter-clockwise on the page). A
// full turn stops one step short of its start, as a pen would.
inline void SampleEllipse(PointBuffer& out, Point centre, int32_t rx, int32_t ry, double startDeg,
                          double sweepDeg, int n, Jitter& jitter) {
  PointBuffer::Clear(out);
  const bool fullTurn = std::abs(sweepDeg) >= 360;
  const int steps = fullTurn ? n : n - 1;
  for (int i = 0; i < n; ++i) {
    const double a = (startDeg + sweepDeg * i / steps) * std::numbers::pi / 180;
    const Point p = {centre.x + static_cast<int32_t>(std::lround(rx * std::cos(a))),
                     centre.y + static_cast<int32_t>(std::lround(ry * std::sin(a)))};
    PointBuffer::Append(out, jitter(p));
  }
}

// n samples spread evenly along the polyline through corners.
inline void SamplePolyline(PointBuffer& out, const std::vector<Point>& corners, int n,
                           Jitter& jitter) {
  PointBuffer::Clear(out);
  std::vector<double> along = {0};
  for (size_t i = 1; i < corners.size(); ++i) {
    along.push_back(along.back() +
                    std::hypot(corners[i].x - corners[i - 1].x, corners[i].y - corners[i - 1].y));
  }
  size_t side = 1;
  for (int i = 0; i < n; ++i) {
    const double s = along.back() * i / (n - 1);
    while (side + 1 < corners.size() && along[side] < s) ++side;
    const double f = (s - along[side - 1]) / (along[side] - along[side - 1]);
    const Point& a = corners[side - 1];
    const Point& b = corners[side];
    const Point p = {a.x + static_cast<int32_t>(std::lround(f * (b.x - a.x))),
                     a.y + static_cast<int32_t>(std::lround(f * (b.y - a.y)))};
    PointBuffer::Append(out, jitter(p));
  }
}

// Twice the signed area enclosed by the points: positive when they run
// clockwise on the page.
inline int64_t SignedArea2(const std::vector<Point>& points) {
  int64_t sum = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    sum += int64_t{a.x} * b.y - int64_t{b.x} * a.y;
  }
  return sum;
}

}  // namespace penmoor
