// Shape and arc recognition on hand-drawn strokes of a few hundred
// samples, as the Pencil offers every stroke in Straighten mode.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/geometry/shape_recognize.h"
#include "tests/support/stroke_samples.h"

namespace penmoor {
namespace {

// The Assistant's "Normal" shape level, at 100% zoom (15 twips per 1/100
// inch of screen).
constexpr PackedTolerance kShapeNormal = 0x14004010;
constexpr int32_t kUnit = 15;

void BM_RecognizeCircle(benchmark::State& state) {
  Jitter jitter(7, 25);
  PointBuffer stroke;
  SampleEllipse(stroke, {3000, 3000}, 1440, 1440, 30, 360, 400, jitter);
  Rect rect;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RecognizeClosedShape(stroke, rect, kShapeNormal, kUnit));
  }
}
BENCHMARK(BM_RecognizeCircle);

void BM_RecognizeSquare(benchmark::State& state) {
  Jitter jitter(7, 25);
  PointBuffer stroke;
  SamplePolyline(stroke, {{1000, 4000}, {1000, 1000}, {4000, 1000}, {4000, 4000}, {1000, 4000}},
                 400, jitter);
  Rect rect;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RecognizeClosedShape(stroke, rect, kShapeNormal, kUnit));
  }
}
BENCHMARK(BM_RecognizeSquare);

void BM_RecognizeHalfEllipse(benchmark::State& state) {
  Jitter jitter(5, 20);
  PointBuffer stroke;
  SampleEllipse(stroke, {5000, 5000}, 1600, 2000, 0, 180, 300, jitter);
  ArcMatch arc;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RecognizeArc(stroke, arc, kShapeNormal, kUnit));
  }
}
BENCHMARK(BM_RecognizeHalfEllipse);

// A scribble is offered to both recognisers and refused by both: the
// price every stroke that ends up fitted pays first.
void BM_RefuseScribble(benchmark::State& state) {
  std::mt19937 gen(42);
  std::vector<Point> corners;
  for (int i = 0; i < 12; ++i) {
    corners.push_back(
        {static_cast<int32_t>(1000 + gen() % 3000), static_cast<int32_t>(1000 + gen() % 3000)});
  }
  Jitter jitter(3, 20);
  PointBuffer stroke;
  SamplePolyline(stroke, corners, 400, jitter);
  Rect rect;
  ArcMatch arc;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RecognizeClosedShape(stroke, rect, kShapeNormal, kUnit));
    benchmark::DoNotOptimize(RecognizeArc(stroke, arc, kShapeNormal, kUnit));
  }
}
BENCHMARK(BM_RefuseScribble);

}  // namespace
}  // namespace penmoor
