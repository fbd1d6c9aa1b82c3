// Straighten and Smooth of 10,000 selected edges and Align of 1,000
// pieces, beside GEOS's topology-preserving simplification of the same
// lines (a different job: it only drops points within a tolerance, where
// the refit recognises shapes and fits curves, so the figures bound what
// a plain simplifier costs on the same input).
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <vector>

#include "editing/commands/align_rects.h"
#include "editing/commands/refit_chains.h"
#include "model/geometry/units.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"

namespace penmoor {
namespace {

constexpr int kLines = 250;
constexpr int kStepsPerLine = 40;  // 250 x 40 = 10,000 edges
constexpr int32_t kHundredth = 14;  // twips per 1/100 inch at 100 %
constexpr int32_t kPixel = 15;

// The waves in twips: line i runs along y = 200 i.
std::vector<std::vector<Point>> Waves() {
  std::vector<std::vector<Point>> lines(kLines);
  for (int i = 0; i < kLines; ++i) {
    for (int k = 0; k <= kStepsPerLine; ++k) {
      lines[i].push_back({720 + k * 60, 720 + i * 200 + static_cast<int32_t>(40 * std::sin(k * 0.4 + i))});
    }
  }
  return lines;
}

void BuildMap(const std::vector<std::vector<Point>>& lines, PlanarMap& map) {
  InitPlanarMap(map, nullptr);
  LineStyle style{};
  style.colour = 0xFF000000;
  style.width = 20;
  const uint16_t line = FindOrAddLineStyle(map, style);
  for (const std::vector<Point>& points : lines) {
    Path path;
    for (const Point& p : points) Path::AppendPoint(path, p);
    AddPathEdges(map, path, line, 0, 0);
  }
  SelectAllInMap(map, true);
}

void Refit(benchmark::State& state, RefitKind kind) {
  const auto lines = Waves();
  const RefitParams params = RefitParamsFor(kind, 0, kPixel);
  for (auto _ : state) {
    state.PauseTiming();
    PlanarMap map;
    BuildMap(lines, map);
    state.ResumeTiming();
    DeleteShortSelectedChains(map, ScaleTolerance(params.shortChain, kHundredth, 0));
    NormalizePlanarMap(map);
    RefitSelectedChains(map, params, kHundredth, kPixel);
    NormalizePlanarMap(map);
    benchmark::DoNotOptimize(map.edgeCount);
    state.PauseTiming();
    FreePlanarMapContents(map);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLines * kStepsPerLine);
}

void BM_Straighten10000Edges(benchmark::State& state) { Refit(state, RefitKind::kStraighten); }
void BM_Smooth10000Edges(benchmark::State& state) { Refit(state, RefitKind::kSmooth); }

void BM_GeosTopologyPreservingSimplify(benchmark::State& state) {
  GEOSContextHandle_t geos = GEOS_init_r();
  const auto lines = Waves();
  std::vector<GEOSGeometry*> parts;
  for (const std::vector<Point>& points : lines) {
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos, static_cast<unsigned>(points.size()), 2);
    for (unsigned k = 0; k < points.size(); ++k) GEOSCoordSeq_setXY_r(geos, sequence, k, points[k].x, points[k].y);
    parts.push_back(GEOSGeom_createLineString_r(geos, sequence));
  }
  GEOSGeometry* all = GEOSGeom_createCollection_r(geos, GEOS_MULTILINESTRING, parts.data(),
                                                  static_cast<unsigned>(parts.size()));
  // One screen pixel at 100 %, the order of the refit's curve tolerance.
  const double tolerance = kPixel;
  for (auto _ : state) {
    GEOSGeometry* simple = GEOSTopologyPreserveSimplify_r(geos, all, tolerance);
    benchmark::DoNotOptimize(simple);
    GEOSGeom_destroy_r(geos, simple);
  }
  state.SetItemsProcessed(state.iterations() * kLines * kStepsPerLine);
  GEOSGeom_destroy_r(geos, all);
  GEOS_finish_r(geos);
}

void BM_Align1000Pieces(benchmark::State& state) {
  std::vector<AlignItem> items;
  for (int i = 0; i < 1000; ++i) {
    const Rect r{(i * 7919) % 100000, (i * 7919) % 100000 + 300 + i % 50, (i * 104729) % 80000,
                 (i * 104729) % 80000 + 200 + i % 30};
    items.push_back({r, r});
  }
  for (auto _ : state) {
    AlignRects(items, kSpaceGaps, kSpaceCentre, kMatchWidth);
    benchmark::DoNotOptimize(items.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

BENCHMARK(BM_Straighten10000Edges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Smooth10000Edges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeosTopologyPreservingSimplify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Align1000Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace penmoor
