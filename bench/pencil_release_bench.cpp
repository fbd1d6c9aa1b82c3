// The Pencil's release: from the pen's lift to the repainted view, for one
// stroke merged into a 10,000- or 100,000-edge drawing shown in a
// 1280 x 800 view. Timed: the change that puts the stroke into the
// drawing (fitting or recognition, snapping, the merge that splits the
// crossed edges) and the repaint of the off-screen image where the change
// and the ink were; the counters split the two, and repaint_px counts the
// pixels of the dirty region (its box is redrawn when its parts are many). The label fingerprints
// the drawing and the image after the first release, so a faster build
// can be shown to give the same result.
#include <benchmark/benchmark.h>

#include <QRect>
#include <QRegion>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_maps.h"
#include "bench/bench_qt_app.h"
#include "bench/bench_view.h"
#include "editing/toolbox/pencil_tool.h"
#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "model/planar/map_stream.h"
#include "model/objects/pic_shape.h"
#include "tests/support/assistant_fixtures.h"
#include "tests/support/memory_archive.h"
#include "tests/support/stroke_samples.h"

namespace penmoor {
namespace {

constexpr QSize kClient(1280, 800);
constexpr int16_t kEdgeLineTwips = 10;
constexpr int kStrokePoints = 300;

// The grid map as the page's own drawing, which the Pencil edits, shown
// with the page as wide as the view; the Assistant at its middle levels.
struct GridDrawing {
  explicit GridDrawing(int64_t edges) {
    ShowNewDrawing(drawing, kGridPageBounds, view, kClient);
    GridStyles styles;
    if (ReloadGridMap(view.EditedShape()->map, CellsForEdges(edges), kEdgeLineTwips, styles) != 0) std::abort();
    view.SetZoom(FixDiv(kClient.width(), drawing.bounds.xmax, kFixedFracBits), nullptr, 0);
    view.PaintOffscreen();
  }
  ~GridDrawing() { view.DetachDocument(); }

  QApplication& app = BenchApplication();  // before any widget
  NormalAssistant assistant;
  CTabloDoc drawing;
  CTabloView view;
};

// A rough rectangle of 3000 x 2000 twips over the grid's middle, crossing
// about 70 of its edges.
StrokeList RoughRectangleStroke() {
  const Point c{kGridOrigin.x + kGridExtent / 2, kGridOrigin.y + kGridExtent / 2};
  StrokeList strokes;
  PointBuffer samples;
  Jitter jitter(7, 12);
  SamplePolyline(samples,
                 {{c.x - 1500, c.y - 1000}, {c.x + 1500, c.y - 990}, {c.x + 1490, c.y + 1000},
                  {c.x - 1490, c.y + 990}, {c.x - 1500, c.y - 1000}},
                 kStrokePoints, jitter);
  for (int i = 0; i < samples.count; ++i) {
    if (strokes.AppendPoint(samples.points[i]) != 0) std::abort();
  }
  return strokes;
}

// FNV-1a over bytes, continuing from hash.
uint64_t HashBytes(const uint8_t* bytes, std::size_t size, uint64_t hash = 14695981039346656037ull) {
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

// The stored bytes of the edited drawing and the pixels of the view.
std::string Fingerprint(CTabloView& view) {
  MemoryArchive archive;
  if (WritePlanarMap(view.EditedShape()->map, archive) != 0) std::abort();
  const QImage& image = view.Buffer().Image();
  uint64_t pixels = 14695981039346656037ull;
  for (int y = 0; y < image.height(); ++y) {
    pixels = HashBytes(image.constScanLine(y), static_cast<std::size_t>(image.bytesPerLine()), pixels);
  }
  char text[48];
  std::snprintf(text, sizeof text, "map %016llx image %016llx",
                static_cast<unsigned long long>(HashBytes(archive.Bytes().data(), archive.Bytes().size())),
                static_cast<unsigned long long>(pixels));
  return text;
}

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_PencilRelease(benchmark::State& state) {
  GridDrawing grid(state.range(1));
  CPencilTool pencil;
  pencil.SetMode(static_cast<uint8_t>(state.range(0)));
  const StrokeList stroke = RoughRectangleStroke();
  CDocumentPage& page = *grid.view.ShownPage();
  const uint32_t edges = grid.view.EditedShape()->map.edgeCount;
  uint32_t added = 0;
  int64_t repainted = 0;
  double changeMs = 0;
  double repaintMs = 0;
  std::string fingerprint;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    pencil.AddStrokes(grid.view, stroke);
    const Clock::time_point changed = Clock::now();
    const QRegion dirty = grid.view.DirtyRegion();
    benchmark::DoNotOptimize(grid.view.PaintOffscreen());
    repaintMs += Milliseconds(Clock::now() - changed);
    changeMs += Milliseconds(changed - start);
    state.PauseTiming();
    added = grid.view.EditedShape()->map.edgeCount - edges;
    repainted = 0;
    for (const QRect& part : dirty) repainted += int64_t{part.width()} * part.height();
    if (fingerprint.empty()) fingerprint = Fingerprint(grid.view);
    page.Undo();
    grid.view.PaintOffscreen();
    if (grid.view.EditedShape()->map.edgeCount != edges) std::abort();  // the undo restored it
    state.ResumeTiming();
  }
  state.SetLabel(fingerprint);
  state.counters["map_edges"] = edges;
  state.counters["edges_added"] = added;  // the stroke's and the split ones' net
  state.counters["repaint_px"] = static_cast<double>(repainted);
  state.counters["change_ms"] = changeMs / static_cast<double>(state.iterations());
  state.counters["repaint_ms"] = repaintMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PencilRelease)
    ->ArgNames({"mode", "edges"})
    ->ArgsProduct({{kPencilStraighten, kPencilSmooth, kPencilInk}, {10000, 100000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
