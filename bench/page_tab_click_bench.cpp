// A click on a page's tab until the page is shown: the tab drawn current
// at once, the page read from the file (a grid of 10,000 edges with
// lines) and the view's off-screen image painted, in a 1280 x 800 bar
// area; and the same to an empty page, the bar's and the switch's own
// share. With 3 or 500 pages, so the other tabs' share shows. The file is
// written before timing; between clicks the view goes back to the empty
// first page (untimed), which lets the page shown go again.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_maps.h"
#include "bench/bench_qt_app.h"
#include "editing/view/page_tab_bar.h"
#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/layout_bar.h"

namespace penmoor {
namespace {

constexpr int64_t kEdges = 10000;
constexpr QSize kArea(1280, 800);
constexpr int16_t kEdgeLineTwips = 10;

// Pages of which the second holds the grid; empty when it cannot be
// written.
std::string SavedPages(int pages) {
  const std::filesystem::path folder = PENMOOR_BENCH_FILE_DIR;
  std::filesystem::create_directories(folder);
  const std::string file = (folder / ("pages-" + std::to_string(pages) + ".pmr")).string();
  CTabloDoc doc;
  doc.OnNewDocument();
  doc.SetBounds(kGridPageBounds);
  CDocumentPage* last = doc.firstPage;
  for (int i = 1; i < pages; ++i) {
    auto* page = new CDocumentPage();
    page->Init(doc);
    doc.InsertPageAfter(page, last);
    last = page;
  }
  auto* shape = new CPicShape();
  GridStyles styles;
  if (LoadGridMap(shape->map, CellsForEdges(kEdges), kEdgeLineTwips, styles) != 0) return {};
  doc.firstPage->nextPage->root->InsertChild(shape, InsertWhere::kFrontmost);
  return doc.DoSave(file, true) ? file : std::string();
}

// A press and release at once on the tab of the page at index.
void ClickTab(CPageTabBar& bar, size_t index) {
  const QPoint client(bar.BarWidth() / 2, bar.Tabs()[index].pos + 4 - bar.ScrollOffset());
  const QPoint global = bar.mapToGlobal(client);
  ScriptedInputSource click({{0, global, Qt::LeftButton}, {1, global, Qt::NoButton}});
  SetInputSource(&click);
  bar.OnLButtonDown(client);
  SetInputSource(nullptr);
}

// The drawing open in a bar area with its tabs, the first page shown.
struct TabbedDrawing {
  explicit TabbedDrawing(const std::string& path) {
    opened = drawing.OnOpenDocument(path);
    if (!opened) return;
    area.resize(kArea);
    view = new CTabloView(&area);
    view->AttachDocument(drawing, nullptr);
    area.show();
    view->OnInitialUpdate();
    view->ShowPageTabs(true);
    // On the screen, so the bar's immediate repaints really paint.
    QApplication::processEvents();
    view->PaintOffscreen();
  }
  ~TabbedDrawing() {
    if (view != nullptr) view->DetachDocument();
  }
  CPageTabBar& Bar() { return *view->PageTabBar(); }

  CTabloDoc drawing;
  bool opened = false;
  BarArea area;
  CTabloView* view = nullptr;  // a child of the area
};

// Timed: the click on the given tab and the paint of its page; untimed,
// the way back to the first page.
void ClickTabsAndBack(benchmark::State& state, size_t tab) {
  QApplication& app = BenchApplication();  // before any widget
  (void)app;
  const std::string path = SavedPages(static_cast<int>(state.range(0)));
  if (path.empty()) return state.SkipWithError("the drawing could not be written");
  TabbedDrawing tabbed(path);
  if (!tabbed.opened) return state.SkipWithError(tabbed.drawing.LastError().c_str());
  for (auto _ : state) {
    ClickTab(tabbed.Bar(), tab);
    benchmark::DoNotOptimize(tabbed.view->PaintOffscreen());
    state.PauseTiming();
    if (tabbed.view->ShownPage() == tabbed.drawing.firstPage) return state.SkipWithError("the page was not shown");
    ClickTab(tabbed.Bar(), 0);
    tabbed.view->PaintOffscreen();
    state.ResumeTiming();
  }
}

// The second page holds the dense grid.
void BM_TabClickToRepaintedPage(benchmark::State& state) { ClickTabsAndBack(state, 1); }
BENCHMARK(BM_TabClickToRepaintedPage)->Arg(3)->Arg(500)->Unit(benchmark::kMillisecond);

// The third page is empty: what the bar and the switch cost on their own.
void BM_TabClickToEmptyPage(benchmark::State& state) { ClickTabsAndBack(state, 2); }
BENCHMARK(BM_TabClickToEmptyPage)->Arg(3)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penmoor
