// From the press on a popup button to the painted palette, with 44 and
// 1,000 colour cells in a grid of 16 columns, beside a QMenu of as many
// items opened and painted the same way. Each round closes what it
// opened. Offscreen platform: the figures are the program's own work.
#include <benchmark/benchmark.h>

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "bench/bench_qt_app.h"
#include "shell/controls/custom_menu.h"
#include "shell/controls/toolbar_drawing.h"
#include "tests/support/fake_popup_button.h"

namespace penmoor {
namespace {

constexpr int kColumns = 16;
constexpr int kCell = 22;
constexpr int kMargin = 8;
constexpr QPoint kButtonCentre(30, 30);

// A grid of colour swatches in the palettes' look.
class GridMenu : public CCustomMenu {
 public:
  explicit GridMenu(int cells) : cells_(cells) {}
  QSize GetPopupSize() override {
    const int rows = (cells_ + kColumns - 1) / kColumns;
    return QSize(2 * kMargin + kColumns * kCell, 2 * kMargin + rows * kCell);
  }
  bool painted = false;

 protected:
  void OnPaint(QPainter& painter) override {
    for (int i = 0; i < cells_; ++i) {
      const QRect cell(kMargin + i % kColumns * kCell, kMargin + i / kColumns * kCell, kCell, kCell);
      painter.fillRect(cell.adjusted(2, 2, -2, -2), QColor::fromHsv(i * 7 % 360, 200, 230));
      Draw3dFrame(painter, cell.adjusted(1, 1, -1, -1), Qt::darkGray, Qt::white);
    }
    painted = true;
  }

 private:
  int cells_;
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

void BM_PaletteFromPressToPaint(benchmark::State& state) {
  Editor editor;
  GridMenu palette(static_cast<int>(state.range(0)));
  palette.Create(QRect());
  FakePopupButton button(palette, editor.main);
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
  button.closes.clear();
}
BENCHMARK(BM_PaletteFromPressToPaint)->Arg(44)->Arg(1000)->Unit(benchmark::kMicrosecond);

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
