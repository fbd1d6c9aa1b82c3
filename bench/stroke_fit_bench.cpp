// Stroke fitting of a long freehand stroke, as the Pencil fits it when
// the button is released: 8000 samples in map units at 100% zoom.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "model/geometry/stroke_fit.h"
#include "model/geometry/units.h"

namespace penmoor {
namespace {

// At 100% zoom on a 96 dpi display 1/100 inch is 14.4 twips (3686.4 map
// units) and a pixel 15 twips.
constexpr int32_t kUnit = 3686;
constexpr int32_t kPixelUnit = TwipsToMapUnits(15);

// The Pencil's Straighten and Smooth blocks with the Assistant's "Normal"
// line and curve levels.
constexpr StrokeFitParams kStraighten = {0xA002010,    0x300FF00,  0x300FF00,
                                         30 * kDegree, 0x5000FF00, 0};
constexpr StrokeFitParams kSmooth = {0, 0x300FF00, 0x300FF00, 90 * kDegree, 0x2800FF00, 0};

// About a pixel between samples; waves of 20 to 60 pixels whose height
// swells and fades, on a slow drift: a hand writing loops.
void DrawWavyStroke(PointBuffer& out) {
  PointBuffer::Clear(out);
  const double pixel = kPixelUnit;
  for (int i = 0; i < kPointBufferMaxPoints; ++i) {
    const double s = i;
    const double wavelength = 40 + 20 * std::sin(s / 900);
    const double height = pixel * (8 + 6 * std::sin(s / 310));
    const double x = pixel * 0.8 * s;
    const double y =
        height * std::sin(2 * std::numbers::pi * s / wavelength) + pixel * 300 * std::sin(s / 2500);
    PointBuffer::Append(out, {static_cast<int32_t>(std::lround(x)) + 0x100000,
                              static_cast<int32_t>(std::lround(y)) + 0x800000});
  }
}

void BM_FitStrokeToPath(benchmark::State& state, const StrokeFitParams& params) {
  PointBuffer points;
  DrawWavyStroke(points);
  Path path;
  for (auto _ : state) {
    FitStrokeToPath(path, params, kUnit, kPixelUnit, points);
    benchmark::DoNotOptimize(path.count);
  }
  state.counters["samples"] = points.count;
  state.counters["entries"] = path.count;
  state.SetItemsProcessed(state.iterations() * points.count);
}

BENCHMARK_CAPTURE(BM_FitStrokeToPath, straighten, kStraighten)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FitStrokeToPath, smooth, kSmooth)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
