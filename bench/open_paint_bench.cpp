// Opening a saved drawing and painting it the first time: one page whose
// drawing is a grid of 50,000 or 100,000 edges with lines (the file is
// written once, before timing), opened and shown in a 1920 x 1080 view
// with the page as wide as the view. Timed: the open and the first paint,
// which loads the page and builds the loops; the counters split the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/bench_maps.h"
#include "bench/bench_qt_app.h"
#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "model/objects/pic_shape.h"

namespace penmoor {
namespace {

constexpr QSize kClient(1920, 1080);
constexpr int16_t kEdgeLineTwips = 10;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The saved drawing of about edges edges, written on first use; empty
// when it cannot be written.
std::string SavedGridDrawing(int64_t edges) {
  static std::map<int64_t, std::string> written;
  std::string& path = written[edges];
  if (!path.empty()) return path;
  const std::filesystem::path folder = PENMOOR_BENCH_FILE_DIR;
  std::filesystem::create_directories(folder);
  const std::string file = (folder / ("grid-" + std::to_string(edges) + ".pmr")).string();
  CTabloDoc doc;
  doc.OnNewDocument();
  doc.SetBounds(kGridPageBounds);
  auto* shape = new CPicShape();
  GridStyles styles;
  if (LoadGridMap(shape->map, CellsForEdges(edges), kEdgeLineTwips, styles) != 0) return {};
  doc.firstPage->root->InsertChild(shape, InsertWhere::kFrontmost);
  if (doc.DoSave(file, true)) path = file;
  return path;
}

void BM_OpenAndFirstPaint(benchmark::State& state) {
  QApplication& app = BenchApplication();  // before any widget
  (void)app;
  const std::string path = SavedGridDrawing(state.range(0));
  if (path.empty()) return state.SkipWithError("the drawing could not be written");
  double openMs = 0;
  double paintMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<CTabloDoc>();
    auto view = std::make_unique<CTabloView>();
    state.ResumeTiming();

    const Clock::time_point start = Clock::now();
    if (!doc->OnOpenDocument(path)) return state.SkipWithError(doc->LastError().c_str());
    const Clock::time_point opened = Clock::now();
    view->AttachDocument(*doc, nullptr);
    view->resize(kClient);
    view->OnInitialUpdate();
    view->SetZoom(FixDiv(kClient.width(), doc->bounds.xmax, kFixedFracBits), nullptr, 0);
    benchmark::DoNotOptimize(view->PaintOffscreen());
    const Clock::time_point painted = Clock::now();
    openMs += Milliseconds(opened - start);
    paintMs += Milliseconds(painted - opened);

    state.PauseTiming();
    view->DetachDocument();
    view.reset();
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["open_ms"] = openMs / static_cast<double>(state.iterations());
  state.counters["first_paint_ms"] = paintMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenAndFirstPaint)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
