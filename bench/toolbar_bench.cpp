// The drawing toolbar from a tool switch to the repainted bar (one panel
// hidden, the next shown, the bar and its controls painted), beside a
// QToolBar of as many buttons switching its checked one; and the
// line-style list dropped and painted with its samples, beside QPainter
// drawing the same lines and texts. Offscreen platform.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QToolBar>
#include <vector>

#include "bench/bench_qt_app.h"
#include "editing/toolbox/tool_set.h"
#include "editing/tools/tool_ids.h"
#include "platform/ui/mdi_frame.h"
#include "shell/controls/item_combo_boxes.h"
#include "shell/controls/panel_strings.h"
#include "shell/frames/tablo_tool_bar.h"

namespace penmoor {
namespace {

constexpr int kToolCount = 10;

void PaintInto(QWidget& widget, QImage& image) {
  image.fill(Qt::white);
  widget.render(&image);
}

void BM_TabloToolBarSwitch(benchmark::State& state) {
  BenchApplication();
  ToolSet tools;
  MdiFrame frame;
  CTabloToolBar bar(tools, frame);
  bar.SetBarSizes(true, true);
  bar.AttachPanels();
  bar.resize(bar.sizeHint());
  bar.show();
  QImage image(bar.size(), QImage::Format_RGB32);
  bool pencil = false;
  for (auto _ : state) {
    pencil = !pencil;
    bar.SelectOptionPanel(pencil ? kPencilPanel : kBrushPanel, true);
    PaintInto(bar, image);
  }
}
BENCHMARK(BM_TabloToolBarSwitch);

void BM_QToolBarSwitch(benchmark::State& state) {
  BenchApplication();
  QToolBar bar;
  bar.setOrientation(Qt::Vertical);
  std::vector<QAction*> actions;
  for (int i = 0; i < kToolCount; ++i) {
    actions.push_back(bar.addAction(QString::number(i)));
    actions.back()->setCheckable(true);
  }
  bar.resize(bar.sizeHint());
  bar.show();
  QImage image(bar.size(), QImage::Format_RGB32);
  int checked = 0;
  for (auto _ : state) {
    actions[static_cast<size_t>(checked)]->setChecked(false);
    checked = (checked + 1) % kToolCount;
    actions[static_cast<size_t>(checked)]->setChecked(true);
    PaintInto(bar, image);
  }
}
BENCHMARK(BM_QToolBarSwitch);

void BM_LineStyleListDrop(benchmark::State& state) {
  BenchApplication();
  RegisterPanelStrings();
  QWidget parent;
  CPencilComboBox box(&parent, 32966, LineStyleItems(), true);
  box.setGeometry(0, 0, 100, 22);
  parent.show();
  for (auto _ : state) {
    box.showPopup();
    QImage image(box.view()->size(), QImage::Format_RGB32);
    PaintInto(*box.view(), image);
    box.hidePopup();
  }
}
BENCHMARK(BM_LineStyleListDrop);

void BM_QPainterLineSamples(benchmark::State& state) {
  BenchApplication();
  const std::vector<ComboItem> items = LineStyleItems();
  QImage image(120, 23 * static_cast<int>(items.size()), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    for (size_t i = 0; i < items.size(); ++i) {
      const int y = 23 * static_cast<int>(i) + 11;
      painter.setPen(QPen(Qt::black, 2, i == 0 ? Qt::SolidLine : Qt::DashLine));
      painter.drawLine(4, y, 116, y);
      painter.drawText(QRect(0, y - 11, 120, 23), Qt::AlignCenter, i == 0 ? "Solid" : "");
    }
  }
}
BENCHMARK(BM_QPainterLineSamples);

}  // namespace
}  // namespace penmoor
