// Stamper: copies of a closed path as one fill.
#include "render/renderer/stamper.h"

#include "render/renderer/renderer.h"
#include "render/renderer/style_kinds.h"
#include "render/raster/scan_converter.h"

namespace penmoor {

Stamper::Stamper(CRenderer& renderer, const FillStyle& fill)
    : renderer_(renderer), converter_(renderer.scanConverter), fill_(SolidFillLike(fill)) {
  if (!converter_) return;
  converter_->AdvancePass();
  converter_->BeginFill(&fill_, nullptr, {0, 0}, EdgeKind::NonZero);
}

void Stamper::Stamp(const Path& shape, const Matrix& m) {
  if (shape.count < 3) return;
  if (!converter_) {
    RenderState saved;
    renderer_.SaveState(saved);
    renderer_.ConcatMatrix(m);
    renderer_.DrawStyledPath(shape, nullptr, &fill_);
    renderer_.RestoreState(saved);
    return;
  }
  PathCurveIterator it;
  Path::BeginCurves(shape, it);
  Point first;
  Matrix::TransformPoint(m, it.current, first);
  converter_->MoveTo(first);
  Curve c;
  while (PathCurveIterator::Next(it, c)) {
    Curve placed;
    Curve::Transform(c, m, placed);
    if (placed.isLine) {
      converter_->LineTo(placed.end);
    } else {
      converter_->CurveTo(placed.control, placed.end);
    }
  }
}

void Stamper::End() {
  if (converter_) converter_->AdvancePass();
}

}  // namespace penmoor
