// From the press on a colour button to the painted colour palette, with
// 44 and 1,000 colours in the list, beside a QMenu of as many items
// opened and painted the same way. Each round closes what it opened.
// Offscreen platform: the figures are the program's own work.
#include <benchmark/benchmark.h>

#include <QEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "bench/bench_qt_app.h"
#include "shell/colours/color_list.h"
#include "shell/controls/color_menu.h"
#include "shell/controls/color_popup_button.h"

namespace penmoor {
namespace {

constexpr QPoint kButtonCentre(30, 30);

// The palette notes its paints.
class WatchedColorMenu : public CColorMenu {
 public:
  bool painted = false;

 protected:
  void OnPaint(QPainter& painter) override {
    CColorMenu::OnPaint(painter);
    painted = true;
  }
};

// Waits, through the event loop as the program would, for the flag.
void RunUntil(const bool& done) {
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

struct Editor {
  Editor() {
    main.setGeometry(0, 0, 400, 300);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) std::abort();
  }
  QApplication& app = BenchApplication();  // before any widget
  QWidget main;
};

// The colour list has that many colours, all different.
CColorList ListOf(int colours) {
  CColorList list;
  for (int i = 0; i < colours; ++i) {
    const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u & 0xFFFFFFu);
    list.AddColor(colour, RgbToHls(colour));
  }
  return list;
}

void BM_ColourPaletteFromPressToPaint(benchmark::State& state) {
  Editor editor;
  CColorList list = ListOf(static_cast<int>(state.range(0)));
  g_colorList = &list;
  WatchedColorMenu palette;
  SetSharedColorPalette(&palette);
  {
    CColorPopupButton button(&editor.main, nullptr, 0);
    button.setGeometry(14, 15, 32, 30);
    button.show();
    for (auto _ : state) {
      palette.painted = false;
      QTest::mousePress(editor.main.windowHandle(), Qt::LeftButton, {}, kButtonCentre);
      RunUntil(palette.painted);
      state.PauseTiming();
      QTest::mouseRelease(editor.main.windowHandle(), Qt::LeftButton, {}, kButtonCentre);
      palette.PopUp(true);
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
  }
  SetSharedColorPalette(nullptr);
  g_colorList = nullptr;
}
BENCHMARK(BM_ColourPaletteFromPressToPaint)->Arg(44)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Notes the menu's first paint after each opening.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

void BM_QMenuFromPressToPaint(benchmark::State& state) {
  Editor editor;
  QMenu menu;
  for (int i = 0; i < state.range(0); ++i) menu.addAction(QString("Colour %1").arg(i));
  PaintWatch watch;
  menu.installEventFilter(&watch);
  QWidget button(&editor.main);
  button.setGeometry(14, 15, 32, 30);
  for (auto _ : state) {
    watch.painted = false;
    menu.popup(button.mapToGlobal(QPoint(0, button.height())));
    RunUntil(watch.painted);
    state.PauseTiming();
    menu.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QMenuFromPressToPaint)->Arg(44)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace penmoor
