// Straighten and Smooth of 10,000 selected edges and Align of 1,000
// pieces, beside GEOS's topology-preserving simplification of the same
// lines (a different job: it only drops points within a tolerance, where
// the refit recognises shapes and fits curves, so the figures bound what
// a plain simplifier costs on the same input). The refits and Align are
// timed twice: alone on a bare map, and as the user meets them, from the
// command in a 1280 x 800 view to its repainted off-screen image.
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <QSize>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/bench_qt_app.h"
#include "bench/bench_view.h"
#include "editing/commands/align_command.h"
#include "editing/commands/align_rects.h"
#include "editing/commands/editing_command_ids.h"
#include "editing/commands/editing_commands.h"
#include "editing/commands/refit_chains.h"
#include "editing/commands/view_change.h"
#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "model/objects/pic_shape.h"
#include "model/planar/edges.h"
#include "model/planar/map_ops.h"

namespace penmoor {
namespace {

constexpr int kLines = 673;
constexpr int kStepsPerLine = 40;  // 26,920 segments, 10,001 edges once normalised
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

// Squares of 200 twips, 40 to a row: 1,000 unconnected pieces.
std::vector<std::vector<Point>> Squares() {
  std::vector<std::vector<Point>> squares;
  for (int i = 0; i < 1000; ++i) {
    const Point p{720 + (i % 40) * 400 + (i * 37) % 90, 720 + (i / 40) * 400 + (i * 53) % 110};
    squares.push_back({p, {p.x + 200, p.y}, {p.x + 200, p.y + 200}, {p.x, p.y + 200}, p});
  }
  return squares;
}

void AddLines(const std::vector<std::vector<Point>>& lines, PlanarMap& map) {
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

void BuildMap(const std::vector<std::vector<Point>>& lines, PlanarMap& map) {
  InitPlanarMap(map, nullptr);
  AddLines(lines, map);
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

// The lines as the page's own drawing, all selected, in a view showing
// the whole page with the editing commands in its message map.
class DrawingView {
 public:
  explicit DrawingView(const std::vector<std::vector<Point>>& lines) {
    ShowNewDrawing(drawing_, Rect{0, 18000, 0, 136000}, view_, kClient);
    AddEditingCommands(view_);
    // Drawn in one change, as a drawing comes to be.
    if (!RunViewChange(view_, [this, &lines] { AddLines(lines, view_.EditedShape()->map); })) std::abort();
    view_.SetZoom(FixDiv(kClient.height(), drawing_.bounds.ymax, kFixedFracBits), nullptr, 0);
    view_.PaintOffscreen();
  }
  ~DrawingView() { view_.DetachDocument(); }

  CTabloView& View() { return view_; }
  uint32_t Edges() { return view_.EditedShape()->map.edgeCount; }

  // Times the command through to the repaint, then undoes it untimed.
  void Run(benchmark::State& state, const std::function<void()>& command) {
    state.counters["map_edges"] = Edges();
    for (auto _ : state) {
      const uint32_t before = Edges();
      command();
      benchmark::DoNotOptimize(view_.PaintOffscreen());
      state.PauseTiming();
      state.counters["edges_after"] = Edges();
      if (Edges() == before && view_.ShownPage()->undoList == nullptr) std::abort();  // it did nothing
      view_.ShownPage()->Undo();
      view_.PaintOffscreen();
      state.ResumeTiming();
    }
  }

 private:
  static constexpr QSize kClient{1280, 800};
  QApplication& app_ = BenchApplication();  // before any widget
  CTabloDoc drawing_;
  CTabloView view_;
};

void RefitInView(benchmark::State& state, uint32_t command) {
  DrawingView drawing(Waves());
  const uint32_t edges = drawing.Edges();
  drawing.Run(state, [&] {
    if (!ExecuteCommand(drawing.View(), command)) std::abort();
  });
  state.SetItemsProcessed(state.iterations() * edges);
}

void BM_Straighten10000EdgesToRepaintedView(benchmark::State& state) { RefitInView(state, kCmdStraighten); }
void BM_Smooth10000EdgesToRepaintedView(benchmark::State& state) { RefitInView(state, kCmdSmoothStroke); }

void BM_Align1000PiecesToRepaintedView(benchmark::State& state) {
  DrawingView drawing(Squares());
  drawing.Run(state, [&] {
    if (!RunViewChange(drawing.View(), [&] { AlignSelection(drawing.View(), kSpaceGaps, kSpaceCentre, kMatchWidth); })) {
      std::abort();
    }
  });
  state.SetItemsProcessed(state.iterations() * 1000);
}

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
BENCHMARK(BM_Straighten10000EdgesToRepaintedView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Smooth10000EdgesToRepaintedView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Align1000PiecesToRepaintedView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
