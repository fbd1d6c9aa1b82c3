// Whole drawings through the renderer and its scan converter, against
// cairo's image surface and QPainter on a QImage drawing the same device
// geometry, at 1920 x 1080, with and without anti-aliasing:
//   map:  one planar map of 50,000 edges (a checkerboard grid stretched
//         over the page), its faces filled and every edge stroked;
//   page: 40 overlapping shapes with gradient and hatch fills.
// The comparison rasterisers get what a back end on them would be handed:
// each path the renderer draws when it has no scan converter, captured
// once in device pixels, in the same order. Gradients are the exception:
// they get their own linear and radial gradients with the ramp's stops
// (smooth, where ours draws bands). Hatch and stipple fills reach them as
// the renderer's own strokes and dots. Only the drawing is timed; scenes,
// paths, patterns and brushes are made beforehand. cairo and Qt are here
// for comparison only.
//
// Sections: device geometry and its capture; the two scenes; the three
// drawing loops.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bench/bench_maps.h"
#include "bench/cairo_outline.h"
#include "bench/device_capture.h"
#include "bench/heap_peak.h"
#include "model/geometry/fixed.h"
#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "render/renderer/color_ramp.h"
#include "render/renderer/gradient_fill.h"
#include "render/renderer/renderer.h"
#include "render/raster/dib_section.h"
#include "render/raster/scan_converter.h"

namespace penmoor {
namespace {

using bench::Affine;
using bench::CairoAppend;
using bench::Channel;
using bench::CaptureRenderer;
using bench::DeviceDraw;
using bench::DeviceGradient;
using bench::DeviceOutline;
using bench::DevicePiece;
using bench::DevicePoint;
using bench::GradientStop;
using bench::OutlineOnDevice;
using bench::ScanRenderer;

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr RECT kPageClip{0, 0, kWidth, kHeight};
// cairo's own default flattening tolerance, in pixels.
constexpr double kCairoTolerance = 0.1;

// ---- The scenes ----------------------------------------------------------

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void Draw(CRenderer& renderer) = 0;

  Matrix view;  // twips to device pixels
  std::vector<DeviceDraw> device;
};

// The 50,000-edge grid, stretched over the page, its edges 12 twips wide
// (about 1.9 pixels).
class MapScene : public Scene {
 public:
  MapScene() {
    constexpr int64_t kEdges = 50000;
    constexpr int16_t kLineWidth = 12;
    if (LoadGridMap(map_, CellsForEdges(kEdges), kLineWidth, styles_) != 0) std::abort();
    Matrix::RectToRect({kGridOrigin.x, kGridOrigin.x + kGridExtent, kGridOrigin.y, kGridOrigin.y + kGridExtent},
                       {0, kWidth, 0, kHeight}, view);
    // Capturing also builds the loops, which every later draw reuses.
    CaptureRenderer capture(view, kPageClip);
    capture.DrawShape(map_);
    device = std::move(capture.draws);
  }
  void Draw(CRenderer& renderer) override { renderer.DrawShape(map_); }

 private:
  PlanarMap map_;
  GridStyles styles_;
};

// The ramp (or pattern) of a fill over a square of size twips centred
// at (cx, cy), turned by degrees.
Matrix Placement(int32_t cx, int32_t cy, int32_t size, int32_t degrees) {
  Matrix scale, turn, m;
  Matrix::SetScale(FixDiv(size, kRampLength, kFixedFracBits), FixDiv(size, kRampLength, kFixedFracBits), scale);
  Matrix::SetRotation(degrees * kDegree, turn);
  Matrix::Concat(scale, turn, m);
  m.tx = cx;
  m.ty = cy;
  return m;
}

bool IsGradient(uint8_t kind) {
  return kind == kFillLinearGradient || kind == kFillRadialGradient || kind == kFillPeakedGradient;
}

// The ramp's colours, as InterpolateColor and PeakedRamp run it.
std::vector<GradientStop> RampStops(const FillStyle& fill) {
  if (fill.kind == kFillPeakedGradient) return {{0, fill.colour}, {0.5, fill.secondColour}, {1, fill.colour}};
  return {{0, fill.secondColour}, {1, fill.colour}};
}

// 40 shapes, rectangles and ellipses, on an 8 x 5 grid of 240 x 216
// pixels, each overlapping its neighbours; the fills run through every
// gradient and hatch kind, every other shape framed 2.5 pixels wide.
class PageScene : public Scene {
 public:
  PageScene() {
    constexpr int32_t kTwipsPerPixel = 16;
    constexpr int kColumns = 8, kRows = 5;
    constexpr int32_t kCellX = kWidth / kColumns * kTwipsPerPixel, kCellY = kHeight / kRows * kTwipsPerPixel;
    constexpr int32_t kShapeX = kCellX * 8 / 7, kShapeY = kCellY * 8 / 7;
    constexpr int32_t kInset = 200;
    constexpr uint8_t kKinds[] = {kFillLinearGradient, kFillRadialGradient,  kFillRaggedCrossHatch, kFillDiagonalLines,
                                  kFillPeakedGradient, kFillCrossHatchLines, kFillStipple};
    constexpr uint32_t kPalette[] = {0xFF0000FF, 0xFFFF0000, 0xFF00A000, 0xFF0080FF,
                                     0xFF800080, 0xFF808000, 0xFF000000, 0xFF40C0FF};
    constexpr uint32_t kPale[] = {0, 0xFFC0FFFF, 0xFFFFE0E0, 0xFFE0FFE0};
    Matrix::SetScale(kFixedOne / kTwipsPerPixel, kFixedOne / kTwipsPerPixel, view);

    for (int i = 0; i < kColumns * kRows; ++i) {
      const int32_t x0 = i % kColumns * kCellX + kInset, y0 = i / kColumns * kCellY + kInset;
      auto shape = std::make_unique<Shape>();
      const Rect box{x0, x0 + kShapeX, y0, y0 + kShapeY};
      if (i % 2) MakeEllipsePath(shape->path, box); else MakeRectPath(shape->path, box);
      FillStyle& f = shape->fill;
      f.kind = kKinds[i % std::size(kKinds)];
      f.colour = kPalette[i % std::size(kPalette)];
      if (IsGradient(f.kind)) {
        f.secondColour = kPalette[(i + 3) % std::size(kPalette)];
        f.matrix = Placement(x0 + kShapeX / 2, y0 + kShapeY / 2, kShapeX, i * 25);
      } else {
        f.secondColour = kPale[i % std::size(kPale)];
        f.matrix = Placement(0, 0, kRampLength, i * 15);  // pattern at its own size
      }
      if (i % 2 == 0) {
        shape->line = LineStyle{};
        shape->line->kind = kLineSolid;
        shape->line->colour = 0xFF000000;
        shape->line->width = 40;
      }
      shapes_.push_back(std::move(shape));
    }
    Capture();
  }

  void Draw(CRenderer& renderer) override {
    for (const auto& s : shapes_) renderer.DrawStyledPath(s->path, s->line ? &*s->line : nullptr, &s->fill);
  }

 private:
  struct Shape {
    Path path;
    FillStyle fill{};
    std::optional<LineStyle> line;
  };

  // Gradients become native gradients over the outline; everything else
  // is what the renderer draws without a scan converter.
  void Capture() {
    const Affine toDevice = Affine::Of(view);
    for (const auto& s : shapes_) {
      const LineStyle* line = s->line ? &*s->line : nullptr;
      CaptureRenderer capture(view, kPageClip);
      if (IsGradient(s->fill.kind)) {
        DeviceDraw d{OutlineOnDevice(s->path, toDevice), {}, {}, {}, 0};
        d.gradient = DeviceGradient{s->fill.kind == kFillRadialGradient, RampStops(s->fill),
                                    toDevice.After(Affine::Of(s->fill.matrix))};
        device.push_back(std::move(d));
        if (line) capture.DrawStyledPath(s->path, line, nullptr);
      } else {
        capture.DrawStyledPath(s->path, line, &s->fill);
      }
      for (DeviceDraw& d : capture.draws) device.push_back(std::move(d));
    }
  }

  std::vector<std::unique_ptr<Shape>> shapes_;
};

Scene& SceneOf(int index) {
  static MapScene map;
  static PageScene page;
  return index == 0 ? static_cast<Scene&>(map) : page;
}

// ---- The drawing loops ---------------------------------------------------

using Clock = std::chrono::steady_clock;
double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The third argument: 0 renders on one thread, 1 on as many as the
// machine lends. peak_MB: the most heap the converter and its draws held
// above the scene itself. generate_ms and render_ms: the fastest
// iteration's drawing calls (building edges) and its render of them.
void RendererDraw(benchmark::State& state) {
  Scene& scene = SceneOf(int(state.range(0)));
  std::vector<uint32_t> pixels(size_t(kWidth) * kHeight, 0xFFFFFF);
  DibSection dib{reinterpret_cast<uint8_t*>(pixels.data()), kWidth, kHeight, kWidth * 4, 32, nullptr, nullptr};
  bench::HeapPeak::Restart();
  CScanConverter converter(kPageClip, state.range(1) != 0, &dib);
  converter.renderThreads = state.range(2) ? 0 : 1;
  ScanRenderer renderer(scene.view, converter, kPageClip);
  double generateMs = 1e30, renderMs = 1e30;
  for (auto _ : state) {
    const auto start = Clock::now();
    scene.Draw(renderer);
    const auto generated = Clock::now();
    renderer.FlushRaster();
    renderMs = std::min(renderMs, Milliseconds(Clock::now() - generated));
    generateMs = std::min(generateMs, Milliseconds(generated - start));
    converter.drawnOver = false;
    benchmark::DoNotOptimize(pixels.data());
  }
  state.counters["paths"] = double(scene.device.size());
  state.counters["generate_ms"] = generateMs;
  state.counters["render_ms"] = renderMs;
  state.counters["peak_MB"] = double(bench::HeapPeak::Since()) / (1 << 20);
}

cairo_pattern_t* CairoGradient(const DeviceGradient& g) {
  cairo_pattern_t* p = g.radial ? cairo_pattern_create_radial(0, 0, 0, 0, 0, kRampEnd)
                                : cairo_pattern_create_linear(0, kRampStart, 0, kRampEnd);
  for (const GradientStop& s : g.stops)
    cairo_pattern_add_color_stop_rgb(p, s.at, Channel(s.colour, 0), Channel(s.colour, 8), Channel(s.colour, 16));
  // A pattern's matrix maps user space to the pattern's.
  cairo_matrix_t m;
  cairo_matrix_init(&m, g.place.a, g.place.b, g.place.c, g.place.d, g.place.tx, g.place.ty);
  cairo_matrix_invert(&m);
  cairo_pattern_set_matrix(p, &m);
  return p;
}

void CairoDraw(benchmark::State& state) {
  const Scene& scene = SceneOf(int(state.range(0)));
  std::vector<uint32_t> pixels(size_t(kWidth) * kHeight, 0xFFFFFF);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                 CAIRO_FORMAT_RGB24, kWidth, kHeight, kWidth * 4);
  std::vector<cairo_pattern_t*> gradients;
  for (const DeviceDraw& d : scene.device) gradients.push_back(d.gradient ? CairoGradient(*d.gradient) : nullptr);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, state.range(1) ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_tolerance(cr, kCairoTolerance);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (size_t i = 0; i < scene.device.size(); ++i) {
      const DeviceDraw& d = scene.device[i];
      cairo_new_path(cr);
      CairoAppend(cr, d.outline);
      if (d.fillColour || gradients[i]) {
        if (gradients[i])
          cairo_set_source(cr, gradients[i]);
        else
          cairo_set_source_rgb(cr, Channel(*d.fillColour, 0), Channel(*d.fillColour, 8), Channel(*d.fillColour, 16));
        cairo_fill_preserve(cr);
      }
      if (d.lineColour) {
        cairo_set_source_rgb(cr, Channel(*d.lineColour, 0), Channel(*d.lineColour, 8), Channel(*d.lineColour, 16));
        cairo_set_line_width(cr, d.lineWidth);
        cairo_stroke(cr);
      }
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    benchmark::DoNotOptimize(pixels.data());
  }
  for (cairo_pattern_t* p : gradients) cairo_pattern_destroy(p);
  cairo_surface_destroy(surface);
}

QColor QtColour(uint32_t colour) { return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)); }

QPainterPath QtPath(const DeviceOutline& o) {
  QPainterPath path(QPointF(o.start.x, o.start.y));
  path.setFillRule(Qt::WindingFill);
  for (const DevicePiece& p : o.pieces) {
    if (p.curve)
      path.quadTo(QPointF(p.control.x, p.control.y), QPointF(p.end.x, p.end.y));
    else
      path.lineTo(QPointF(p.end.x, p.end.y));
  }
  if (o.closed) path.closeSubpath();
  return path;
}

QBrush QtBrush(const DeviceDraw& d) {
  if (!d.gradient) return d.fillColour ? QBrush(QtColour(*d.fillColour)) : QBrush(Qt::NoBrush);
  const DeviceGradient& g = *d.gradient;
  QGradient ramp = g.radial ? QGradient(QRadialGradient(0, 0, kRampEnd))
                            : QGradient(QLinearGradient(0, kRampStart, 0, kRampEnd));
  for (const GradientStop& s : g.stops) ramp.setColorAt(s.at, QtColour(s.colour));
  QBrush brush(ramp);
  brush.setTransform(QTransform(g.place.a, g.place.b, g.place.c, g.place.d, g.place.tx, g.place.ty));
  return brush;
}

void QPainterDraw(benchmark::State& state) {
  const Scene& scene = SceneOf(int(state.range(0)));
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::vector<std::pair<QPainterPath, QBrush>> fills;
  std::vector<QPen> pens;
  for (const DeviceDraw& d : scene.device) {
    fills.emplace_back(QtPath(d.outline), QtBrush(d));
    pens.push_back(d.lineColour ? QPen(QtColour(*d.lineColour), d.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                : QPen(Qt::NoPen));
  }
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, state.range(1) != 0);
    for (size_t i = 0; i < fills.size(); ++i) {
      painter.setPen(pens[i]);
      painter.setBrush(fills[i].second);
      painter.drawPath(fills[i].first);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// Arguments: scene (0 map, 1 page), anti-aliasing (0, 1).
#define SCENES \
  ArgNames({"scene", "aa"})->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)
BENCHMARK(RendererDraw)
    ->ArgNames({"scene", "aa", "threads"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(CairoDraw)->SCENES->UseRealTime();
BENCHMARK(QPainterDraw)->SCENES->UseRealTime();

}  // namespace
}  // namespace penmoor
