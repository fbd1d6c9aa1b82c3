// BuildLoops right after a map is loaded: a grid of squares linked edge by
// edge (about 12,500, 25,000 and 50,000 edges), then every ring sorted and
// every loop built and placed in the tree. Loading is not timed; each
// iteration loads a fresh map, as nothing short of that makes every loop
// and ring unbuilt again.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/bench_maps.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

void BM_BuildLoopsAfterLoad(benchmark::State& state) {
  const int cells = CellsForEdges(state.range(0));
  size_t loops = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto map = std::make_unique<PlanarMap>();
    GridStyles grid;
    if (LoadGridMap(*map, cells, 0, grid) != 0) return state.SkipWithError("grid not loaded");
    state.ResumeTiming();

    if (BuildLoops(*map) != 0) return state.SkipWithError("loops not built");

    state.PauseTiming();
    if (loops == 0) loops = MapLoops(*map).size();
    map.reset();
    state.ResumeTiming();
  }
  state.counters["edges"] = 2.0 * cells * (cells + 1);
  state.counters["loops"] = static_cast<double>(loops);
}

BENCHMARK(BM_BuildLoopsAfterLoad)->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
