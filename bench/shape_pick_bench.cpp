// PickShapeElement on maps of about 1,000, 10,000 and 100,000 edges (the
// grid of bench_maps.h, every edge with a 20-twip line, loops built), at
// the middle of the grid: on a line, inside a filled square, and on
// empty paper beside the grid. The grid covers the same page area at
// every size, so a larger map puts more edges within the pick's reach.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_maps.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "model/planar/shape_pick.h"

namespace penmoor {
namespace {

constexpr int16_t kLineWidth = 20;      // twips
// Small enough that the centre of the densest grid's 44-twip squares
// lies off every line (22 twips from the centre lines, 12 from the paint).
constexpr int32_t kPickTolerance = 8;  // twips
constexpr int32_t kLineClickOffset = 3;  // twips off the line's centre
// Farther from the grid's corner than the pick's 200-twip reach.
constexpr Point kPaperClick = {kGridOrigin.x - 400, kGridOrigin.y - 400};

enum class Click { kOnLine, kOnFill, kOnPaper };

Point ClickPoint(Click click, int cells) {
  const int32_t spacing = GridSpacing(cells);
  const int32_t cellX = kGridOrigin.x + cells / 2 * spacing;
  const int32_t cellY = kGridOrigin.y + cells / 2 * spacing;
  switch (click) {
    case Click::kOnLine:  // beside the middle of a horizontal grid edge
      return {cellX + spacing / 2, cellY + kLineClickOffset};
    case Click::kOnFill:  // the centre of a square
      return {cellX + spacing / 2, cellY + spacing / 2};
    case Click::kOnPaper:
      break;
  }
  return kPaperClick;
}

// Whether the pick found what the click aims at.
bool PickedAsAimed(Click click, const ShapePickQuery& q) {
  switch (click) {
    case Click::kOnLine:
      return q.edge != nullptr;
    case Click::kOnFill:
      return q.fillLoop != nullptr && q.edge == nullptr;
    case Click::kOnPaper:
      break;
  }
  return !q.fillLoop && !q.edge && !q.vertex;
}

void BM_PickShapeElement(benchmark::State& state, Click click) {
  const int cells = CellsForEdges(state.range(0));
  PlanarMap map;
  GridStyles grid;
  if (LoadGridMap(map, cells, kLineWidth, grid) != 0)
    return state.SkipWithError("grid not loaded");
  if (BuildLoops(map) != 0) return state.SkipWithError("loops not built");

  ShapePickQuery query{};
  Matrix::SetIdentity(query.matrix);
  query.point = ClickPoint(click, cells);
  query.tolerance = kPickTolerance;
  PickShapeElement(map, query);
  if (!PickedAsAimed(click, query)) return state.SkipWithError("the click missed its target");

  for (auto _ : state) {
    PickShapeElement(map, query);
    benchmark::DoNotOptimize(query.edge);
  }
  state.counters["edges"] = static_cast<double>(map.edgeCount);
}

BENCHMARK_CAPTURE(BM_PickShapeElement, on_line, Click::kOnLine)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PickShapeElement, on_fill, Click::kOnFill)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PickShapeElement, on_paper, Click::kOnPaper)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace penmoor
