// The scan converter against two independent rasterisers, cairo's image
// surface and QPainter on a QImage, filling the same scenes at 1920 x 1080:
// heavy overdraw (2,000 large overlapping shapes) and many small edges
// (10,000 pentagons, 50,000 edges), each with and without anti-aliasing.
// cairo and Qt are here for comparison only.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <random>
#include <vector>

#include "render/raster/scan_converter.h"
#include "tests/render/raster/cairo_reference.h"

namespace penmoor {
namespace {

using scantest::CairoFill;
using scantest::Outline;
using scantest::ReferenceShape;
using scantest::ScanFill;
using scantest::Target32;

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
// Scenes are made in 1/64 pixel, the scan converter's anti-aliased unit.
constexpr int32_t kUnit = 64;
// cairo's own default flattening tolerance, in pixels.
constexpr double kCairoTolerance = 0.1;

// Rounds to the nearest 1/64 pixel, so points are off the true circle by at most half a unit on
// each axis.
Point Polar(Point c, double r, double a) {
  return {c.x + int32_t(std::lround(r * std::cos(a))), c.y + int32_t(std::lround(r * std::sin(a)))};
}

// Circles of 8 quadratic arcs and random pentagons, alternating.
std::vector<ReferenceShape> MakeScene(int count, double minRadius, double maxRadius, uint32_t seed) {
  // A fixed seed gives every run the same scene, so timings can be compared.
  std::mt19937 random(seed);
  // Centres may lie anywhere on the page, up to its very edge, so shapes can reach beyond it and
  // clipping is part of the work.
  std::uniform_int_distribution<int32_t> x(0, kWidth * kUnit), y(0, kHeight * kUnit);
  std::uniform_real_distribution<double> radius(minRadius * kUnit, maxRadius * kUnit), angle(0, 2 * M_PI);
  std::uniform_int_distribution<uint32_t> channel(0, 255);
  std::vector<ReferenceShape> scene;
  for (int i = 0; i < count; ++i) {
    // Braces fix the order of the two draws, x before y. Reordering any draw from the generator
    // changes the rest of the scene.
    const Point c{x(random), y(random)};
    const double r = radius(random);
    Outline o;
    if (i % 2) {
      o.start = Polar(c, r, 0);
      // Each arc spans 45 degrees. Its control point is where the tangents at both ends meet, at r
      // / cos(22.5 degrees), about 1.082 r. The last arc ends on the start point.
      for (int k = 0; k < 8; ++k)
        o.pieces.push_back({true, Polar(c, r / std::cos(M_PI / 8), M_PI / 4 * (k + 0.5)), Polar(c, r, M_PI / 4 * (k + 1))});
    } else {
      const double a0 = angle(random);
      o.start = Polar(c, r, a0);
      // Four lines at steps of 72 degrees, with radii 0.7, 0.8, 0.9 and 1.0 r after a start at r.
      // The fifth edge is the closing one and is not stored.
      for (int k = 1; k < 5; ++k) o.pieces.push_back({false, {}, Polar(c, r * (0.6 + 0.1 * k), a0 + 2 * M_PI * k / 5)});
    }
    scene.push_back({{o}, 0xFF000000 | channel(random) << 16 | channel(random) << 8 | channel(random), EdgeKind::NonZero});
  }
  return scene;
}

const std::vector<ReferenceShape>& Overdraw() {
  static const auto scene = MakeScene(2000, 60, 300, 1);
  return scene;
}
const std::vector<ReferenceShape>& SmallEdges() {
  static const auto scene = MakeScene(2 * 10000, 3, 8, 2);  // pentagons are every other shape
  static const auto pentagons = [] {
    std::vector<ReferenceShape> p;
    // The first piece tells the kinds apart: a curve for circles, a line for pentagons. Half of
    // the 20,000 shapes remain, 10,000 with five edges each.
    for (const ReferenceShape& s : scene)
      if (!s.outlines[0].pieces[0].curve) p.push_back(s);
    return p;
  }();
  return pentagons;
}
const std::vector<ReferenceShape>& SceneOf(int index) { return index == 0 ? Overdraw() : SmallEdges(); }

// The third argument: 0 renders on one thread, 1 on as many as the
// machine lends.
void ScanConverterFill(benchmark::State& state) {
  const auto& scene = SceneOf(int(state.range(0)));
  const bool antiAlias = state.range(1) != 0;
  std::vector<uint32_t> pixels(size_t(kWidth) * kHeight, 0xFFFFFF);
  DibSection dib{reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 4, 32, nullptr, nullptr};
  CScanConverter sc({0, 0, kWidth, kHeight}, antiAlias, &dib);
  // The benchmark argument and the field run opposite ways: argument 0 becomes 1 thread, argument
  // 1 becomes 0, which lets the converter choose.
  sc.renderThreads = state.range(2) ? 0 : 1;
  Matrix unit;
  // The scale is 1/64 in 16.16 fixed point, 0x10000 / 64 = 1024, which takes scene units to
  // pixels.
  Matrix::SetScale(0x10000 / kUnit, 0x10000 / kUnit, unit);
  sc.SetMatrix(unit, nullptr);
  for (auto _ : state) {
    ScanFill(sc, scene);
    sc.Render();
    sc.Reset();
    // The flag is cleared by hand so that no iteration starts with the one before's.
    sc.drawnOver = false;
    benchmark::DoNotOptimize(pixels.data());
  }
}

void CairoSurfaceFill(benchmark::State& state) {
  const auto& scene = SceneOf(int(state.range(0)));
  Target32 target(kWidth, kHeight);
  for (auto _ : state) {
    CairoFill(scene, kUnit, state.range(1) != 0, target, kCairoTolerance);
    benchmark::DoNotOptimize(target.pixels.data());
  }
}

// Paths are built inside the loop on purpose of equal terms: the other two loops also start from
// the raw scene.
void QPainterFill(benchmark::State& state) {
  const auto& scene = SceneOf(int(state.range(0)));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, state.range(1) != 0);
    painter.setPen(Qt::NoPen);
    for (const ReferenceShape& s : scene) {
      // MakeScene gives each shape exactly one outline; further ones would be ignored here.
      const Outline& o = s.outlines[0];
      QPainterPath path(QPointF(double(o.start.x) / kUnit, double(o.start.y) / kUnit));
      // Matches the scene's NonZero rule, as Qt's default is odd-even.
      path.setFillRule(Qt::WindingFill);
      for (const auto& p : o.pieces) {
        const QPointF end(double(p.end.x) / kUnit, double(p.end.y) / kUnit);
        if (p.curve)
          path.quadTo(QPointF(double(p.control.x) / kUnit, double(p.control.y) / kUnit), end);
        else
          path.lineTo(end);
      }
      // Adds the pentagon's fifth edge.
      path.closeSubpath();
      // Red is in the low byte of a scene colour, blue in the third.
      painter.fillPath(path, QColor(int(s.colour & 0xFF), int(s.colour >> 8 & 0xFF), int(s.colour >> 16 & 0xFF)));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// Arguments: scene (0 overdraw, 1 small edges), anti-aliasing (0, 1).
#define SCENES ArgNames({"scene", "aa"})->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)
// Two scenes, two anti-aliasing modes and two thread settings make eight runs. Wall-clock time is
// used because the main thread's CPU time would leave out work done on other threads.
BENCHMARK(ScanConverterFill)
    ->ArgNames({"scene", "aa", "threads"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Also on wall-clock time, to be comparable with the converter's figures.
BENCHMARK(CairoSurfaceFill)->SCENES->UseRealTime();
BENCHMARK(QPainterFill)->SCENES->UseRealTime();

}  // namespace
}  // namespace penmoor
