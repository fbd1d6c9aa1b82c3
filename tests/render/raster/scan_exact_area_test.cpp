// Anti-aliased pixels against the exact area their shapes cover: single
// polygons under both fill rules, two polygons sharing an edge (their
// colours mix by area, with no seam of the background between them), and
// a polygon drawn over an equal one (the later wins every shared sample).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/render/raster/cairo_reference.h"
#include "tests/render/raster/exact_coverage.h"

namespace penmoor::scantest {
namespace {

constexpr int32_t kSize = 64;
constexpr int32_t kUnit = 64;  // scenes are given in 1/64 pixel

struct Layer {
  ExactPolygon polygon;  // pixels, on the 1/64 grid
  uint32_t colour;
};

// Convex polygons: corners at sorted random angles on an ellipse, some
// reaching past the target's sides.
ExactPolygon RandomConvex(std::mt19937& random, int corners) {
  std::uniform_real_distribution<double> angle(0, 2 * M_PI), radius(6, 28), centre(20, 44);
  std::vector<double> angles;
  for (int i = 0; i < corners; ++i) angles.push_back(angle(random));
  std::sort(angles.begin(), angles.end());
  const double cx = centre(random), cy = centre(random), rx = radius(random), ry = radius(random);
  ExactPolygon p;
  for (double a : angles)
    p.push_back({std::round((cx + rx * std::cos(a)) * kUnit) / kUnit, std::round((cy + ry * std::sin(a)) * kUnit) / kUnit});
  return p;
}

Outline OutlineOf(const ExactPolygon& p) {
  auto point = [](const ExactPoint& q) { return Point{int32_t(std::lround(q.x * kUnit)), int32_t(std::lround(q.y * kUnit))}; };
  Outline o{point(p[0]), {}};
  for (size_t i = 1; i < p.size(); ++i) o.pieces.push_back({false, {}, point(p[i])});
  return o;
}

// Channel c of the exact result: the layers' areas from the top down,
// each layer's area taken as lying under the ones above where they overlap
// (true for the scenes here: they share edges or coincide).
double ExactChannel(const std::vector<Layer>& layers, int x, int y, int shift) {
  double covered = 0, value = 0;
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    const double a = std::min(PixelCoverage(it->polygon, x, y), 1 - covered);
    if (a <= 0) continue;
    value += a * (it->colour >> shift & 0xFF);
    covered += a;
  }
  return value + (1 - covered) * 255;
}

struct Differences {
  int worst = 0;
  int64_t total = 0, pixels = 0;
};

void Compare(const std::vector<Layer>& layers, EdgeKind kind, bool coincident, Differences& d) {
  std::vector<ReferenceShape> shapes;
  for (const Layer& l : layers) shapes.push_back({{OutlineOf(l.polygon)}, l.colour, kind});
  Target32 ours(kSize, kSize);
  ScanFillAntiAliased(ours, shapes, kUnit);
  std::vector<Layer> reference = layers;
  if (coincident) reference.erase(reference.begin());  // wholly hidden
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      for (int shift : {0, 8, 16}) {
        const int exact = int(std::lround(ExactChannel(reference, x, y, shift)));
        const int got = int(ours.At(x, y) >> (16 - shift) & 0xFF);  // the target holds 0xRRGGBB
        const bool plain = (exact == 255 && got == 255);
        if (plain) continue;
        const int diff = std::abs(exact - got);
        d.worst = std::max(d.worst, diff);
        d.total += diff;
        ++d.pixels;
      }
}

TEST(ScanExactArea, AntiAliasedPixelsMatchTheExactArea) {
  struct Scene {
    const char* name;
    EdgeKind kind;
    std::vector<Layer> (*make)(std::mt19937&);
    bool coincident;
  };
  const Scene scenes[] = {
      {"convex, winding", EdgeKind::NonZero,
       [](std::mt19937& r) { return std::vector<Layer>{{RandomConvex(r, 3 + int(r() % 6)), kBlack}}; }, false},
      {"convex, even-odd", EdgeKind::OneSided,
       [](std::mt19937& r) { return std::vector<Layer>{{RandomConvex(r, 3 + int(r() % 6)), kBlack}}; }, false},
      {"sharing an edge", EdgeKind::OneSided,
       [](std::mt19937& r) {
         const ExactPolygon q = RandomConvex(r, 4);
         return std::vector<Layer>{{{q[0], q[1], q[2]}, kRed}, {{q[0], q[2], q[3]}, kBlue}};
       },
       false},
      {"drawn over its twin", EdgeKind::NonZero,
       [](std::mt19937& r) {
         const ExactPolygon p = RandomConvex(r, 5);
         return std::vector<Layer>{{p, kRed}, {p, kBlue}};
       },
       true},
  };
  for (const Scene& scene : scenes) {
    Differences d;
    for (uint32_t seed = 1; seed <= 25; ++seed) {
      std::mt19937 random(seed);
      Compare(scene.make(random), scene.kind, scene.coincident, d);
    }
    ASSERT_GT(d.pixels, 1000) << scene.name;
    EXPECT_LE(d.worst, 8) << scene.name;
    EXPECT_LT(double(d.total) / double(d.pixels), 2.0) << scene.name;
    RecordProperty(std::string(scene.name) + " worst", d.worst);
  }
}

}  // namespace
}  // namespace penmoor::scantest
