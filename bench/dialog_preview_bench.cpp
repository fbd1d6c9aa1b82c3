// A preview update of the Font dialog at 72 points (glyph outlines filled
// by the scan converter) and of the Line Style dialog (hatched, zoom 4x),
// beside QPainter drawing the same text and a dashed path into an image of
// the same size. Offscreen platform.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "bench/bench_qt_app.h"
#include "shell/dialogs/font_sample_wnd.h"
#include "shell/dialogs/line_preview_wnd.h"

namespace penmoor {
namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 90;
constexpr int16_t kSeventyTwoPoints = 1440;

TextStyle SampleStyle(uint8_t bold) {
  TextStyle style;
  style.SetDefault();
  style.SetFaceName("DejaVu Serif");
  style.size = kSeventyTwoPoints;
  style.bold = bold;
  return style;
}

void BM_FontPreview72pt(benchmark::State& state) {
  BenchApplication();
  CFontSampleWnd sample("Sample Text...", SampleStyle(0), nullptr);
  sample.resize(kWidth, kHeight);
  uint8_t bold = 0;
  for (auto _ : state) {
    bold ^= 1;  // each update shows a style of its own
    sample.SetStyle(SampleStyle(bold));
    benchmark::DoNotOptimize(sample.Render());
  }
}
BENCHMARK(BM_FontPreview72pt);

void BM_QPainterText72pt(benchmark::State& state) {
  BenchApplication();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QFont font("DejaVu Serif");
  font.setPointSize(72);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(0, 3 * kHeight / 4, kWidth, 3 * kHeight / 4);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 3 * kHeight / 4), "Sample");
  }
}
BENCHMARK(BM_QPainterText72pt);

LineStyle Hatched(int16_t width) {
  LineStyle style{};
  style.kind = kLineHatched;
  style.colour = 0xFF000000;
  style.width = width;
  const int16_t params[] = {1, 1, 1, 1, 1, 1};
  std::copy(std::begin(params), std::end(params), style.params);
  return style;
}

void BM_LineStylePreviewHatchedZoom(benchmark::State& state) {
  BenchApplication();
  CLinePreviewWnd preview(Hatched(80), nullptr);
  preview.resize(kWidth, kHeight);
  int16_t width = 80;
  for (auto _ : state) {
    width = width == 80 ? 100 : 80;
    preview.SetStyle(Hatched(width), true);
    benchmark::DoNotOptimize(preview.Render());
  }
}
BENCHMARK(BM_LineStylePreviewHatchedZoom);

void BM_QPainterDashedPath(benchmark::State& state) {
  BenchApplication();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainterPath path;
  path.moveTo(8, kHeight / 2.0);
  path.lineTo(kWidth / 3.0, kHeight / 2.0);
  path.lineTo(kWidth / 2.0, kHeight / 6.0);
  path.lineTo(kWidth / 2.0, 5 * kHeight / 6.0);
  path.quadTo(2 * kWidth / 3.0, kHeight / 2.0, kWidth - 8, kHeight / 2.0);
  // 4 points at 96 dots per inch.
  QPen pen(Qt::black, 4 * 96 / 72.0, Qt::DashLine);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.drawPath(path);
  }
}
BENCHMARK(BM_QPainterDashedPath);

}  // namespace
}  // namespace penmoor
