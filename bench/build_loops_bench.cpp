// BuildLoops right after a map is loaded, beside GEOS's polygonizer
// (faces with their shells and holes) on the same edges. Two kinds of map
// from 10,000 to 200,000 edges: a grid of squares, and dense scribbles of
// straight pieces (drawn once per size, then loaded edge by edge). Loading
// is not timed; each iteration loads a fresh map, as nothing short of that
// makes every loop and ring unbuilt again. GEOS is handed the edges as
// two-point line strings, made before the timing starts.
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "bench/bench_maps.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "tests/support/geos_segment.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr uint32_t kScribbleSeed = 20;

const std::vector<Curve>& GridCurves(int64_t edges) {
  static std::map<int64_t, std::vector<Curve>> made;
  std::vector<Curve>& curves = made[edges];
  if (curves.empty()) {
    PlanarMap map;
    GridStyles grid;
    if (LoadGridMap(map, CellsForEdges(edges), 0, grid) == 0) curves = MapCurves(map);
  }
  return curves;
}

const std::vector<Curve>& ScribbleCurves(int64_t edges) {
  static std::map<int64_t, std::vector<Curve>> drawn;
  std::vector<Curve>& curves = drawn[edges];
  if (curves.empty()) {
    PlanarMap map;
    if (DrawScribbleMap(map, edges, kScribbleSeed) == 0) curves = MapCurves(map);
  }
  return curves;
}

void RunBuildLoops(benchmark::State& state, const std::vector<Curve>& curves) {
  if (curves.empty()) return state.SkipWithError("map not made");
  size_t loops = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto map = std::make_unique<PlanarMap>();
    if (LoadCurves(*map, curves) != 0) return state.SkipWithError("map not loaded");
    state.ResumeTiming();

    if (BuildLoops(*map) != 0) return state.SkipWithError("loops not built");

    state.PauseTiming();
    if (loops == 0) loops = MapLoops(*map).size();
    map.reset();
    state.ResumeTiming();
  }
  state.counters["edges"] = static_cast<double>(curves.size());
  state.counters["loops"] = static_cast<double>(loops);
}

void RunPolygonize(benchmark::State& state, const std::vector<Curve>& curves) {
  if (curves.empty()) return state.SkipWithError("map not made");
  GEOSContextHandle_t geos = GEOS_init_r();
  std::vector<GEOSGeometry*> lines;
  for (const Curve& c : curves) lines.push_back(GeosSegment(geos, c.start, c.end));
  int faces = 0;
  for (auto _ : state) {
    GEOSGeometry* polygons =
        GEOSPolygonize_r(geos, lines.data(), static_cast<unsigned>(lines.size()));
    state.PauseTiming();
    if (!polygons) return state.SkipWithError("GEOS could not polygonize");
    faces = GEOSGetNumGeometries_r(geos, polygons);
    GEOSGeom_destroy_r(geos, polygons);
    state.ResumeTiming();
  }
  for (GEOSGeometry* line : lines) GEOSGeom_destroy_r(geos, line);
  GEOS_finish_r(geos);
  state.counters["edges"] = static_cast<double>(curves.size());
  state.counters["faces"] = faces;
}

void BM_BuildLoopsAfterLoad(benchmark::State& state) {
  RunBuildLoops(state, GridCurves(state.range(0)));
}
void BM_GeosPolygonizeGrid(benchmark::State& state) {
  RunPolygonize(state, GridCurves(state.range(0)));
}
void BM_BuildLoopsScribbles(benchmark::State& state) {
  RunBuildLoops(state, ScribbleCurves(state.range(0)));
}
void BM_GeosPolygonizeScribbles(benchmark::State& state) {
  RunPolygonize(state, ScribbleCurves(state.range(0)));
}

void EdgeCounts(benchmark::internal::Benchmark* b) {
  for (int64_t edges : {10000, 25000, 50000, 100000, 200000}) b->Arg(edges);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BuildLoopsAfterLoad)->Apply(EdgeCounts);
BENCHMARK(BM_GeosPolygonizeGrid)->Apply(EdgeCounts);
BENCHMARK(BM_BuildLoopsScribbles)->Apply(EdgeCounts);
BENCHMARK(BM_GeosPolygonizeScribbles)->Apply(EdgeCounts);

}  // namespace
}  // namespace penmoor
