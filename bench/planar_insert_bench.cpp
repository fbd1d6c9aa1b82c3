// Inserting one stroke into maps of about 1,000, 10,000 and 100,000 edges
// (a grid of squares over the same page area, loops built as after a
// redraw). The stroke either runs corner to corner, crossing every row and
// column (crossings grow with the square root of the edge count), or
// crosses a fixed 20 rows and columns in the middle (the map's size alone).
//
// Each map is built once per size. The timed step draws the stroke and
// commits the edit; undoing it from the edit's own change log (and
// rebuilding the loops) is not timed and returns the map to the state
// every iteration starts from.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_maps.h"
#include "model/geometry/path.h"
#include "model/planar/edges.h"
#include "model/planar/loops.h"
#include "model/planar/planar_map.h"
#include "tests/support/planar_fixtures.h"

namespace penmoor {
namespace {

constexpr int kStrokePieces = 8;
constexpr int kFixedSpan = 20;  // cells crossed by the short stroke

// A gently curving stroke along the diagonal from cell first to cell
// first + span, starting inside a cell so that it meets no grid vertex.
void DiagonalStroke(int first, int span, int32_t spacing, Path& out) {
  Path::Clear(out);
  const double from = kGridOrigin.x + (first + 0.37) * spacing;
  const double length = (span - 0.74) * spacing;
  auto at = [&](double t, double bend) {
    return Point{static_cast<int32_t>(from + t * length + bend),
                 static_cast<int32_t>(from + t * length - bend)};
  };
  Path::AppendPoint(out, at(0, 0));
  for (int i = 0; i < kStrokePieces; ++i) {
    const double bend = (i % 2 ? -0.4 : 0.4) * spacing;
    Path::AppendEntry(out, at((i + 0.5) / kStrokePieces, bend), true);
    Path::AppendEntry(out, at((i + 1.0) / kStrokePieces, 0), false);
  }
}

void RunInsertStroke(benchmark::State& state, bool wholeGrid) {
  const int cells = CellsForEdges(state.range(0));
  const int32_t spacing = GridSpacing(cells);
  PlanarMap map;
  GridStyles grid;
  if (LoadGridMap(map, cells, 0, grid) != 0) return state.SkipWithError("grid not loaded");
  const uint16_t fillA = grid.fillA;
  const uint16_t line = SolidLine(map, 20, 0xFF000000);
  if (BuildLoops(map) != 0) return state.SkipWithError("loops not built");
  UndoRecorder undo(map);
  const size_t gridEdges = MapEdges(map).size();

  Path stroke;
  const int span = wholeGrid ? cells : kFixedSpan;
  DiagonalStroke((cells - span) / 2, span, spacing, stroke);
  size_t strokeEdges = 0;
  for (auto _ : state) {
    if (AddPathEdges(map, stroke, line, fillA, 0) != 0) return state.SkipWithError("insert failed");
    CommitEdit(map);

    state.PauseTiming();
    if (strokeEdges == 0) strokeEdges = MapEdges(map).size() - gridEdges;
    if (undo.ReplayLastLog() != 0) return state.SkipWithError("undo failed");
    undo.FreeLogs();
    FreeOrphanVertices(map);
    if (BuildLoops(map) != 0) return state.SkipWithError("loops not rebuilt");
    state.ResumeTiming();
  }
  // Each crossing splits a grid edge and ends a stroke piece: two edges more.
  state.counters["edges"] = static_cast<double>(gridEdges);
  state.counters["crossings"] = static_cast<double>(strokeEdges - kStrokePieces) / 2;
}

void BM_InsertStrokeAcrossGrid(benchmark::State& state) { RunInsertStroke(state, true); }
void BM_InsertShortStroke(benchmark::State& state) { RunInsertStroke(state, false); }

BENCHMARK(BM_InsertStrokeAcrossGrid)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsertShortStroke)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace penmoor
