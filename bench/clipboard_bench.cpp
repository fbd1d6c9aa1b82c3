// Copy and Paste of a shape of 10,000 edges in a 1280 x 800 view: Copy
// writes the drawing's own format and renders the enhanced and Windows
// metafiles and the 96-dpi PNG from it; Paste reads the drawing's format
// back. Beside them, cairo fills and strokes the same grid cells and
// writes their PNG at the same size, the share a plain rasteriser needs.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <QSize>
#include <cstdlib>
#include <vector>

#include "bench/bench_documents.h"
#include "bench/bench_maps.h"
#include "bench/bench_qt_app.h"
#include "bench/bench_view.h"
#include "editing/clipboard/clipboard_commands.h"
#include "editing/clipboard/clipboard_formats.h"
#include "editing/clipboard/copy_data.h"
#include "editing/commands/view_change.h"
#include "model/objects/pic_shape.h"

namespace penmoor {
namespace {

// Times copying and pasting one selected grid shape, and a cairo drawing of the same cells as a
// yardstick. GridDrawing sets up the application, document, view and selection that the first two
// benchmarks need. Copy makes new clipboard data in each iteration, while Paste reuses data copied
// once before its loop. The cairo benchmark needs no view and works out its cells and picture size
// from the constants here.
constexpr int64_t kEdges = 10000;
constexpr int32_t kLineWidth = 20;
constexpr int32_t kTwipsPerPixel = 15;  // at 96 dots per inch
constexpr int32_t kMarginTwips = 20;

class GridDrawing {
 public:
  GridDrawing() {
    ShowNewDrawing(drawing_, kGridPageBounds, view_, QSize(1280, 800));
    auto* grid = new CPicShape();
    // Filled before it joins the drawing, so only the insertion and the selection belong to the
    // page change below.
    FillWithGrid(*grid, kEdges, kLineWidth);
    if (!RunViewChange(view_, [&] {
          view_.EditedShape()->InsertChild(grid, InsertWhere::kFrontmost);
          // CopySelectionData works from the selection, so the grid must be selected here.
          grid->SetSelected(true);
        })) {
      std::abort();
    }
    // The real count, which can be below kEdges: CellsForEdges gives 70 cells a side, and 2 * 70 *
    // 71 = 9,940 edges.
    edges_ = grid->map.edgeCount;
  }
  ~GridDrawing() { view_.DetachDocument(); }

  CTabloView& View() { return view_; }
  double Edges() const { return edges_; }

 private:
  QApplication& app_ = BenchApplication();  // before any widget
  CTabloDoc drawing_;
  // Declared after the document, so it is destroyed before it.
  CTabloView view_;
  uint32_t edges_ = 0;
};

void BM_Copy10000Edges(benchmark::State& state) {
  GridDrawing drawing;
  size_t bytes = 0;
  for (auto _ : state) {
    const std::optional<DataObject> data = CopySelectionData(drawing.View(), nullptr);
    // SkipWithError does not leave the loop body, so the next line still has to allow for missing
    // data.
    if (!data || !data->Has(kPngFormat)) state.SkipWithError("nothing copied");
    bytes = data ? data->Get(kPictureFormat)->size() : 0;
  }
  state.counters["edges"] = drawing.Edges();
  state.counters["picture_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Copy10000Edges)->Unit(benchmark::kMillisecond);

void BM_Paste10000Edges(benchmark::State& state) {
  GridDrawing drawing;
  const std::optional<DataObject> copied = CopySelectionData(drawing.View(), nullptr);
  if (!copied) std::abort();
  for (auto _ : state) {
    if (!PasteData(drawing.View(), *copied)) state.SkipWithError("nothing pasted");
    state.PauseTiming();
    // Takes the pasted shape out again, untimed, so that pastes do not pile up and each starts
    // from the same drawing.
    drawing.View().ShownPage()->Undo();
    state.ResumeTiming();
  }
  state.counters["edges"] = drawing.Edges();
}
BENCHMARK(BM_Paste10000Edges)->Unit(benchmark::kMillisecond);

// Cairo hands over the PNG in pieces, so each call appends to the vector passed as closure; any
// status but success would stop the writing.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

void BM_CairoGridPng(benchmark::State& state) {
  const int cells = CellsForEdges(kEdges);
  const double spacing = GridSpacing(cells) / double{kTwipsPerPixel};
  const double margin = kMarginTwips / double{kTwipsPerPixel};
  // With 70 cells of 10000 / 70 = 142 twips: (9940 + 20 + 40) / 15 = 666, plus 1 to cover a
  // fraction, gives 667 pixels.
  const int side = static_cast<int>((cells * GridSpacing(cells) + kLineWidth + 2 * kMarginTwips) / kTwipsPerPixel) + 1;
  size_t bytes = 0;
  for (auto _ : state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_width(cr, kLineWidth / double{kTwipsPerPixel});
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) {
        cairo_rectangle(cr, margin + column * spacing, margin + row * spacing, spacing, spacing);
        if ((row + column) % 2 != 0) {
          cairo_set_source_rgb(cr, 1, 0.75, 0);
        } else {
          cairo_set_source_rgb(cr, 0, 0.75, 1);
        }
        // Keeps the rectangle as the current path for the stroke, which then clears it for the
        // next cell. Inner sides are stroked twice, once by each neighbour, and the later stroke
        // restores the half of the line that its cell's fill covered.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_stroke(cr);
      }
    }
    std::vector<unsigned char> png;
    // Encoding the PNG is timed along with the drawing, as Copy's time includes its own PNG.
    cairo_surface_write_to_png_stream(surface, AppendBytes, &png);
    bytes = png.size();
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
  state.counters["cells"] = cells * cells;
}
BENCHMARK(BM_CairoGridPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
