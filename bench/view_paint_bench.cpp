// The drawing view painting a 1920 x 1080 client area of a dense drawing
// (a 50,000-edge map filling the page): a full repaint, and the strip a
// ten-pixel scroll brings into view. Both paint the off-screen image as a
// window paint would, in Normal (aliased) and Smooth quality.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/bench_maps.h"
#include "bench/bench_qt_app.h"
#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "model/objects/pic_shape.h"

namespace penmoor {
namespace {

constexpr int64_t kEdges = 50000;
constexpr QSize kClient(1920, 1080);
constexpr int16_t kEdgeLineTwips = 10;
constexpr int kScrollPixels = 10;

// A drawing of one page holding the grid map, shown in a view whose
// client area is kClient with the page as wide as the view.
struct DenseDrawing {
  explicit DenseDrawing(uint8_t quality) {
    drawing.OnNewDocument();
    drawing.SetBounds(kGridPageBounds);
    auto* shape = new CPicShape();
    GridStyles styles;
    if (LoadGridMap(shape->map, CellsForEdges(kEdges), kEdgeLineTwips, styles) != 0) std::abort();
    drawing.firstPage->root->InsertChild(shape, InsertWhere::kFrontmost);
    view.AttachDocument(drawing, nullptr);
    view.resize(kClient);
    view.OnInitialUpdate();
    view.SetQuality(quality);
    // As wide as the client area; the page is square, so it scrolls.
    view.SetZoom(FixDiv(kClient.width(), drawing.bounds.xmax, kFixedFracBits), nullptr, 0);
    view.resize(kClient + QSize(view.width() - view.ClientRect().width(), view.height() - view.ClientRect().height()));
    view.PaintOffscreen();
  }
  ~DenseDrawing() { view.DetachDocument(); }

  QApplication& app = BenchApplication();  // before any widget
  CTabloDoc drawing;
  CTabloView view;
};

void BM_FullRepaint(benchmark::State& state) {
  DenseDrawing dense(static_cast<uint8_t>(state.range(0)));
  for (auto _ : state) {
    dense.view.InvalidateDrawing(nullptr);
    benchmark::DoNotOptimize(dense.view.PaintOffscreen());
  }
  state.counters["client_px"] = dense.view.ClientRect().width() * dense.view.ClientRect().height();
}
BENCHMARK(BM_FullRepaint)->Arg(kQualityNormal)->Arg(kQualitySmooth)->Unit(benchmark::kMillisecond);

void BM_ScrollTenPixels(benchmark::State& state) {
  DenseDrawing dense(static_cast<uint8_t>(state.range(0)));
  int direction = 1;
  for (auto _ : state) {
    dense.view.OnScrollBy(QSize(0, direction * kScrollPixels), true);
    benchmark::DoNotOptimize(dense.view.PaintOffscreen());
    direction = -direction;
  }
}
BENCHMARK(BM_ScrollTenPixels)->Arg(kQualityNormal)->Arg(kQualitySmooth)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
