// The exact area of a polygon inside each pixel, by clipping it to the
// pixel's four sides: the reference anti-aliased coverage is held to.
#pragma once

#include <cmath>
#include <vector>

namespace penmoor::scantest {

struct ExactPoint {
  double x, y;
};
using ExactPolygon = std::vector<ExactPoint>;

// The part of p on one side of the line x = v (axis 0) or y = v (axis 1).
inline ExactPolygon ClipToSide(const ExactPolygon& p, int axis, double v, bool keepBelow) {
  ExactPolygon out;
  auto coord = [axis](const ExactPoint& q) { return axis ? q.y : q.x; };
  auto inside = [&](const ExactPoint& q) { return keepBelow ? coord(q) <= v : coord(q) >= v; };
  for (size_t i = 0; i < p.size(); ++i) {
    const ExactPoint& a = p[i];
    const ExactPoint& b = p[(i + 1) % p.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) {
      const double t = (v - coord(a)) / (coord(b) - coord(a));
      out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return out;
}

inline double PolygonArea(const ExactPolygon& p) {
  double twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const ExactPoint& a = p[i];
    const ExactPoint& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

// The fraction of pixel (x, y) a simple polygon covers.
inline double PixelCoverage(const ExactPolygon& p, int x, int y) {
  ExactPolygon c = ClipToSide(p, 0, x, false);
  c = ClipToSide(c, 0, x + 1, true);
  c = ClipToSide(c, 1, y, false);
  c = ClipToSide(c, 1, y + 1, true);
  return c.size() < 3 ? 0 : PolygonArea(c);
}

}  // namespace penmoor::scantest
