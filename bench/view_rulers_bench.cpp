// A full-screen drawing view (1920 x 1080) with its rulers against one
// without: a ten-pixel scroll, which moves the rulers' pixels and paints
// the strip they uncover, and a zoom between 100 % and 200 %, which
// repaints them whole. Each pass paints what the window shows, as the
// window system would. The page is empty, so the rulers' share shows;
// a whole paint of the horizontal ruler is timed on its own too.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include "bench/bench_qt_app.h"
#include "bench/bench_view.h"
#include "editing/view/ruler_bar.h"
#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/layout_bar.h"

namespace penmoor {
namespace {

constexpr QSize kScreen(1920, 1080);
constexpr Rect kLetterPage{0, 12240, 0, 15840};
constexpr Point kPageCentre{6120, 7920};
constexpr int kScrollPixels = 10;

struct FullScreenView {
  explicit FullScreenView(bool rulers) {
    area.resize(kScreen);
    ShowNewDrawing(drawing, kLetterPage, *view, kScreen);
    view->ShowRulers(rulers);
    area.RecalcLayout();
    // At 200 % the page is larger than the screen both ways, so it scrolls.
    view->SetZoom(2 * view->GetUnitZoom(), &kPageCentre, 0);
    area.show();
    // The window system exposes the window, so its widgets paint.
    QCoreApplication::processEvents();
    Flush();
  }
  ~FullScreenView() { view->DetachDocument(); }

  // Paints the view's image and every window area waiting to be shown.
  void Flush() {
    view->PaintOffscreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }

  QApplication& app = BenchApplication();  // before any widget
  CTabloDoc drawing;
  BarArea area;
  CTabloView* view = new CTabloView(&area);
};

void BM_Scroll(benchmark::State& state) {
  FullScreenView screen(state.range(0) != 0);
  int direction = 1;
  for (auto _ : state) {
    if (!screen.view->OnScrollBy(QSize(0, direction * kScrollPixels), true)) state.SkipWithError("no scroll");
    screen.Flush();
    direction = -direction;
  }
}
BENCHMARK(BM_Scroll)->ArgName("rulers")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Zoom(benchmark::State& state) {
  FullScreenView screen(state.range(0) != 0);
  const int32_t unit = screen.view->GetUnitZoom();
  int32_t factor = 1;
  for (auto _ : state) {
    screen.view->SetZoom(factor * unit, &kPageCentre, 0);
    screen.Flush();
    factor = 3 - factor;
  }
}
BENCHMARK(BM_Zoom)->ArgName("rulers")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The horizontal ruler alone, painted whole: its ticks and numbers
// across the screen.
void BM_HorizontalRulerPaint(benchmark::State& state) {
  FullScreenView screen(true);
  QWidget* ruler = nullptr;
  for (QObject* child : screen.area.children()) {
    auto* bar = dynamic_cast<CRulerBar*>(child);
    if (bar != nullptr && bar->Kind() == RulerKind::kHorizontal) ruler = bar;
  }
  if (ruler == nullptr) state.SkipWithError("no ruler");
  for (auto _ : state) ruler->repaint();
  if (ruler != nullptr) state.counters["ruler_px"] = ruler->width();
}
BENCHMARK(BM_HorizontalRulerPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace penmoor
