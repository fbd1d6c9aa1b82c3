// The Arrow dragging a selected 10,000-edge grid in a 1280 x 800 view:
// the time of one drag feedback frame (the grid's outlines drawn moved
// into the 1-bit buffer, combined and shown), beside cairo stroking the
// same curves as hairlines into an image of that size; and the time of
// the drop (the change that moves the grid, and the repaint).
//
// The grid is either one selected object, or the selected lines and
// fills of the edited drawing, which float into an object of their own
// at the drop.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/bench_maps.h"
#include "bench/bench_qt_app.h"
#include "bench/bench_view.h"
#include "editing/toolbox/selection_trackers.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_ops.h"
#include "platform/input/scripted_input_source.h"
#include "tests/support/assistant_fixtures.h"

namespace penmoor {
namespace {

constexpr int64_t kEdges = 10000;
constexpr QSize kClient(1280, 800);
constexpr int16_t kEdgeLineTwips = 10;
// Pointer positions of one timed drag, each a frame.
constexpr int kFramesPerDrag = 20;
constexpr int kStepPixels = 3;

enum GridKind { kGridObject = 0, kGridDrawing = 1 };

// The grid map, selected, on a page as wide as the view; the Assistant at
// its middle levels, so every frame snaps.
struct SelectedGrid {
  explicit SelectedGrid(GridKind kind) {
    ShowNewDrawing(drawing, kGridPageBounds, view, kClient);
    view.SetZoom(FixDiv(kClient.width(), drawing.bounds.xmax, kFixedFracBits), nullptr, 0);
    view.show();
    GridStyles styles;
    CDocumentPage& page = *view.ShownPage();
    CPicShape& group = *view.EditedShape();
    if (kind == kGridObject) {
      auto* shape = new CPicShape();
      if (LoadGridMap(shape->map, CellsForEdges(kEdges), kEdgeLineTwips, styles) != 0) std::abort();
      RunPageChange(page, kChangeEdit, [&] {
        group.InsertChild(shape, InsertWhere::kFrontmost);
        shape->SetSelected(true);
      });
    } else {
      if (ReloadGridMap(group.map, CellsForEdges(kEdges), kEdgeLineTwips, styles) != 0) std::abort();
      RunPageChange(page, kChangeEdit, [&] { RequireSuccess(SelectAllInMap(group.map, true)); });
    }
    view.PaintOffscreen();
  }
  ~SelectedGrid() {
    SetInputSource(nullptr);
    view.DetachDocument();
  }

  QPoint Global(Point doc) const {
    Matrix m;
    view.GetDocToClientMatrix(m);
    Point p;
    Matrix::TransformPoint(m, doc, p);
    return view.mapToGlobal(QPoint(p.x, p.y));
  }

  // A drag from the grid's middle through `frames` pointer positions,
  // released at the last one (back at the press when returning).
  void Drag(int frames, bool returning) {
    const Point press{kGridOrigin.x + kGridExtent / 2 + 7, kGridOrigin.y + kGridExtent / 2 + 7};
    const QPoint start = Global(press);
    std::vector<InputStep> steps;
    uint32_t at = 0;
    for (int i = 1; i <= frames; ++i) {
      const int shift = returning && i == frames ? 0 : i * kStepPixels;
      steps.push_back({at, start + QPoint(shift, shift / 2), Qt::LeftButton});
      at += 10;
    }
    steps.push_back({at, steps.back().global, Qt::NoButton});
    ScriptedInputSource script(std::move(steps));
    SetInputSource(&script);
    MoveSelection(view, press);
    SetInputSource(nullptr);
  }

  QApplication& app = BenchApplication();  // before any widget
  NormalAssistant assistant;
  CTabloDoc drawing;
  CTabloView view;
};

void BM_DragFeedbackFrame(benchmark::State& state) {
  SelectedGrid grid(static_cast<GridKind>(state.range(0)));
  const int undo = grid.view.ShownPage()->undoList != nullptr ? 1 : 0;
  for (auto _ : state) grid.Drag(kFramesPerDrag, true);
  if ((grid.view.ShownPage()->undoList != nullptr ? 1 : 0) != undo) std::abort();
  state.counters["frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerDrag,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragFeedbackFrame)->ArgName("drawing")->Arg(kGridObject)->Arg(kGridDrawing)->Unit(benchmark::kMillisecond);

void BM_Drop(benchmark::State& state) {
  SelectedGrid grid(static_cast<GridKind>(state.range(0)));
  CDocumentPage& page = *grid.view.ShownPage();
  for (auto _ : state) {
    grid.Drag(1, false);
    benchmark::DoNotOptimize(grid.view.PaintOffscreen());
    state.PauseTiming();
    page.Undo();
    grid.view.PaintOffscreen();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Drop)->ArgName("drawing")->Arg(kGridObject)->Arg(kGridDrawing)->Unit(benchmark::kMillisecond);

// The grid's curves in client pixels, as the feedback draws them.
std::vector<Curve> GridCurvesOnScreen(SelectedGrid& grid) {
  PlanarMap& map = grid.view.EditedShape()->frontmost != nullptr
                       ? static_cast<CPicShape*>(grid.view.EditedShape()->frontmost)->map
                       : grid.view.EditedShape()->map;
  Matrix toClient;
  grid.view.GetDocToClientMatrix(toClient);
  std::vector<Curve> curves;
  for (const Edge* edge : MapEdges(map)) {
    Curve twips;
    Curve::Shift(edge->curve, -kMapFracBits, twips);
    Curve client;
    Curve::Transform(twips, toClient, client);
    curves.push_back(client);
  }
  return curves;
}

void BM_CairoHairlines(benchmark::State& state) {
  SelectedGrid grid(kGridObject);
  const std::vector<Curve> curves = GridCurvesOnScreen(grid);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A1, kClient.width(), kClient.height());
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, 1);
  for (auto _ : state) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_new_path(cr);
    for (const Curve& c : curves) {
      cairo_move_to(cr, c.start.x, c.start.y);
      if (c.isLine) {
        cairo_line_to(cr, c.end.x, c.end.y);
      } else {
        cairo_curve_to(cr, c.start.x + 2.0 / 3 * (c.control.x - c.start.x), c.start.y + 2.0 / 3 * (c.control.y - c.start.y),
                       c.end.x + 2.0 / 3 * (c.control.x - c.end.x), c.end.y + 2.0 / 3 * (c.control.y - c.end.y), c.end.x,
                       c.end.y);
      }
    }
    cairo_stroke(cr);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  state.counters["curves"] = static_cast<double>(curves.size());
}
BENCHMARK(BM_CairoHairlines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
