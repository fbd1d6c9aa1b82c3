// Device geometry of a drawing as a back end would be handed it: a
// renderer without a scan converter that keeps each path it is asked to
// draw, in device pixels, and the renderer the screen uses, whose paths go
// to its scan converter. Shared by the benchmarks that set other
// rasterisers beside ours.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "model/geometry/fixed.h"
#include "model/geometry/path.h"
#include "render/renderer/renderer.h"
#include "render/raster/scan_converter.h"

namespace penmoor::bench {

// The scan converter strokes nothing thinner than a pixel.
constexpr double kLeastLinePixels = 1.0;

struct DevicePoint {
  double x;
  double y;
};

// An affine map in doubles: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  double a, b, c, d, tx, ty;

  static Affine Of(const Matrix& m) {
    constexpr double one = kFixedOne;
    return {m.a / one, m.b / one, m.c / one, m.d / one, double(m.tx), double(m.ty)};
  }
  DevicePoint Apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // first, then this.
  Affine After(const Affine& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b, a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
};

struct DevicePiece {
  bool curve;  // a quadratic through control, else a straight segment
  DevicePoint control;
  DevicePoint end;
};

struct DeviceOutline {
  DevicePoint start;
  std::vector<DevicePiece> pieces;
  bool closed;
};

// Colours are 0xFF000000 | B << 16 | G << 8 | R, as in the styles.
struct GradientStop {
  double at;
  uint32_t colour;
};

// A ramp over kRampStart..kRampEnd (linear, along y) or a radius of
// kRampEnd (radial) in gradient space, placed on the device by place.
struct DeviceGradient {
  bool radial;
  std::vector<GradientStop> stops;
  Affine place;
};

// One path as a back end draws it: a fill (solid or gradient), a line, or both.
struct DeviceDraw {
  DeviceOutline outline;
  std::optional<uint32_t> fillColour;
  std::optional<DeviceGradient> gradient;
  std::optional<uint32_t> lineColour;
  double lineWidth = 0;  // pixels
};

DeviceOutline OutlineOnDevice(const Path& path, const Affine& toDevice) {
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  const Point first = it.current;
  DeviceOutline o{toDevice.Apply(first), {}, false};
  Curve c;
  Point last = first;
  while (PathCurveIterator::Next(it, c)) {
    o.pieces.push_back({!c.isLine, toDevice.Apply(c.control), toDevice.Apply(c.end)});
    last = c.end;
  }
  o.closed = last == first;
  return o;
}

// A line width under m the way the scan converter measures it: along the
// diagonal, divided by its length.
double LinePixels(const Matrix& m, int16_t width) {
  const Affine f = Affine::Of(m);
  const double scaled = std::hypot(f.a + f.c, f.b + f.d) / std::sqrt(2.0) * width;
  return std::max(scaled, kLeastLinePixels);
}

// A renderer with no scan converter that keeps every path it is asked to
// draw, in device pixels.
class CaptureRenderer : public CRenderer {
 public:
  CaptureRenderer(const Matrix& view, const RECT& clip) : CRenderer(nullptr, &clip) {
    flagsA = RenderFlagsA::FullDrawing;
    ConcatMatrix(view);
  }
  void DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill) override {
    if (path.count < 2) return;
    DeviceDraw d{OutlineOnDevice(path, Affine::Of(currentMatrix)), {}, {}, {}, 0};
    if (fill) d.fillColour = fill->colour;
    if (line) {
      d.lineColour = line->colour;
      d.lineWidth = LinePixels(lineWidthMatrix, line->width);
    }
    draws.push_back(std::move(d));
  }

  std::vector<DeviceDraw> draws;
};

// The renderer as the screen uses it: paths go to its scan converter.
class ScanRenderer : public CRenderer {
 public:
  ScanRenderer(const Matrix& view, CScanConverter& converter, const RECT& clip) : CRenderer(nullptr, &clip) {
    flagsA = RenderFlagsA::FullDrawing;
    scanConverter = &converter;
    ConcatMatrix(view);
  }
  void DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill) override {
    scanConverter->DrawPath(path, line, fill, EdgeKind::OneSided);
  }
};

}  // namespace penmoor::bench
