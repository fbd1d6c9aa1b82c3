// Stamper: copies of a closed path as one fill.
#include "render/renderer/stamper.h"

#include "render/renderer/renderer.h"
#include "render/renderer/style_kinds.h"
#include "render/raster/scan_converter.h"

namespace penmoor {

Stamper::Stamper(CRenderer& renderer, const FillStyle& fill)
    : renderer_(renderer), converter_(renderer.scanConverter), fill_(SolidFillLike(fill)) {
  if (converter_) converter_->AdvancePass();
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
  PlaceCopy(shape, m, curves_);
}

void Stamper::StampPlaced(std::span<const Curve> curves) {
  curves_.insert(curves_.end(), curves.begin(), curves.end());
}

void Stamper::StampRuns(const SharedPlan& plan,
                        const std::function<const std::vector<Curve>&(unsigned)>& layOut) {
  // Copies stamped before go first, as they would in one chain.
  if (!curves_.empty()) converter_->FillMany(fill_, curves_);
  curves_.clear();
  converter_->FillRuns(fill_, plan, layOut);
}

void Stamper::PlaceCopy(const Path& shape, const Matrix& m, std::vector<Curve>& out) {
  if (shape.count < 3) return;
  PathCurveIterator it;
  Path::BeginCurves(shape, it);
  Point from;  // each edge runs on from where the one before it ended
  Matrix::TransformPoint(m, it.current, from);
  Curve c;
  while (PathCurveIterator::Next(it, c)) {
    Curve placed;
    Curve::Transform(c, m, placed);
    placed.start = from;
    out.push_back(placed);
    from = placed.end;
  }
}

void Stamper::End() {
  if (!converter_) return;
  converter_->FillMany(fill_, curves_);
  curves_.clear();
  converter_->AdvancePass();
}

}  // namespace penmoor
