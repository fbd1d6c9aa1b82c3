// Merging one fitted pencil stroke into maps of about 1,000, 10,000 and
// 100,000 edges (the grid of bench_maps.h, every edge with a line, loops
// built as after a redraw), with the pencil's merge mode. The stroke is
// a hand's wavy line along a diagonal, fitted as the Pencil's Smooth mode
// fits it; it either crosses the whole grid
// (crossings grow with the square root of the edge count) or a fixed 20
// rows and columns in the middle (the map's size alone).
//
// Each target map is built once per size. Every iteration must merge into
// the same map, and it is put back by undoing the merge from the edit's
// own change log outside the timing: copying a 100,000-edge map per
// iteration would cost far more than the merge, and the undo log is how a
// shape takes a stroke back anyway.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "bench/bench_maps.h"
#include "model/geometry/path.h"
#include "model/geometry/point_buffer.h"
#include "model/geometry/stroke_fit.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/map_ops.h"
#include "model/planar/planar_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr int kFixedSpan = 20;  // cells crossed by the short stroke
// A hand's stroke, the same at every grid density: a sample a pixel, a
// swing of 60 twips each side every 600 twips.
constexpr double kSampleStep = 15;  // twips
constexpr double kSwing = 60;       // twips
constexpr double kWaveLength = 600;  // twips
constexpr int16_t kLineWidth = 20;      // twips, of the grid and the stroke

// The Pencil at 100% zoom on a 96 dpi display: 1/100 inch is 14.4 twips
// (3686 map units), a pixel 15 twips; its Smooth block with the "Normal"
// curve level.
constexpr int32_t kUnit = 3686;
constexpr int32_t kPixelUnit = TwipsToMapUnits(15);
constexpr StrokeFitParams kSmooth = {0, 0x300FF00, 0x300FF00, 90 * kDegree, 0x2800FF00, 0};

// Samples in map units along a diagonal over cells first to first +
// span, half a cell below the grid's vertex diagonal so that it crosses
// edges near their middles and meets no vertex on the way.
void SampleWavyDiagonal(int first, int span, int32_t spacing, PointBuffer& out) {
  PointBuffer::Clear(out);
  const double fromX = kGridOrigin.x + (first + 0.2) * spacing;
  const double fromY = fromX + 0.5 * spacing;
  const double length = (span - 1.0) * spacing * std::numbers::sqrt2;
  const int samples = static_cast<int>(length / kSampleStep);
  for (int i = 0; i <= samples; ++i) {
    const double along = i * kSampleStep / std::numbers::sqrt2;
    const double swing = kSwing / std::numbers::sqrt2 *
                         std::sin(2 * std::numbers::pi * i * kSampleStep / kWaveLength);
    const double x = fromX + along + swing;
    const double y = fromY + along - swing;
    PointBuffer::Append(out, {static_cast<int32_t>(std::lround(x * kMapUnitsPerTwip)),
                              static_cast<int32_t>(std::lround(y * kMapUnitsPerTwip))});
  }
}

// The stroke as the Pencil puts it in: fitted in map units, back in
// twips, its curves the edges of a temporary map with the pencil's line
// and no fills. 0 or -1.
int BuildStrokeMap(int first, int span, int32_t spacing, PlanarMap& stroke) {
  PointBuffer samples;
  SampleWavyDiagonal(first, span, spacing, samples);
  Path path;
  FitStrokeToPath(path, kSmooth, kUnit, kPixelUnit, samples);
  Path::Shift(path, -kMapFracBits);
  if (InitPlanarMap(stroke, nullptr) != 0) return -1;
  const uint16_t line = SolidLine(stroke, kLineWidth, 0xFF000000);
  if (AddPathEdges(stroke, path, line, 0, 0) != 0) return -1;
  CommitEdit(stroke);
  return 0;
}

void RunMergeStroke(benchmark::State& state, bool wholeGrid) {
  const int cells = CellsForEdges(state.range(0));
  const int32_t spacing = GridSpacing(cells);
  PlanarMap map;
  GridStyles grid;
  if (LoadGridMap(map, cells, kLineWidth, grid) != 0)
    return state.SkipWithError("grid not loaded");
  if (BuildLoops(map) != 0) return state.SkipWithError("loops not built");
  UndoRecorder undo(map);
  const size_t gridEdges = map.edgeCount;

  const int span = wholeGrid ? cells : kFixedSpan;
  PlanarMap stroke;
  if (BuildStrokeMap((cells - span) / 2, span, spacing, stroke) != 0)
    return state.SkipWithError("stroke not built");

  size_t mergedEdges = 0;
  for (auto _ : state) {
    if (MergePlanarMap(stroke, map, kMergeStroke) != 0) return state.SkipWithError("merge failed");
    CommitEdit(map);

    state.PauseTiming();
    if (mergedEdges == 0) mergedEdges = map.edgeCount;
    if (undo.ReplayLastLog() != 0) return state.SkipWithError("undo failed");
    undo.FreeLogs();
    FreeOrphanVertices(map);
    if (BuildLoops(map) != 0) return state.SkipWithError("loops not rebuilt");
    if (map.edgeCount != gridEdges) return state.SkipWithError("undo left edges behind");
    state.ResumeTiming();
  }
  state.counters["edges"] = static_cast<double>(gridEdges);
  state.counters["strokeEdges"] = static_cast<double>(stroke.edgeCount);
  state.counters["edgesAdded"] = static_cast<double>(mergedEdges - gridEdges);
}

void BM_MergeStrokeAcrossGrid(benchmark::State& state) { RunMergeStroke(state, true); }
void BM_MergeShortStroke(benchmark::State& state) { RunMergeStroke(state, false); }

BENCHMARK(BM_MergeStrokeAcrossGrid)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergeShortStroke)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace penmoor
