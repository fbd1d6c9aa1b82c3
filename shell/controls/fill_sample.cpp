#include "shell/controls/fill_sample.h"

#include <algorithm>

#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "render/renderer/render_flags.h"
#include "shell/controls/sample_canvas.h"

namespace penmoor {
namespace {

// Gradients are laid out on this square of their own space.
constexpr Rect kGradientSquare{-8000, 8000, -8000, 8000};
// Half the usual: the sample is small and its bands would show.
constexpr int32_t kSampleMinBandPixels = 2;
// Patterns with a clear background show it white on the button.
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

bool IsPattern(uint8_t kind) { return kind >= kFillRaggedCrossHatch && kind <= kFillStipple; }

// The outline of rect in device pixels, taken back to twips.
bool AppendRectangle(Path& path, const QRect& rect, const Matrix& pixelsToTwips) {
  const int32_t right = rect.x() + rect.width();
  const int32_t bottom = rect.y() + rect.height();
  const Point corners[] = {{rect.x(), rect.y()}, {right, rect.y()}, {right, bottom}, {rect.x(), bottom},
                           {rect.x(), rect.y()}};
  for (const Point& corner : corners) {
    Point twips;
    Matrix::TransformPoint(pixelsToTwips, corner, twips);
    if (Path::AppendPoint(path, twips) != 0) return false;
  }
  return true;
}

// The gradient's square onto the path's bounds seen along the gradient's
// direction, then turned back to that direction.
void SpanAlongDirection(const Path& path, Matrix& fillMatrix) {
  const int32_t angle = Point::AngleFrom(Point{fillMatrix.a, fillMatrix.b});
  Matrix rotation;
  Matrix::SetRotation(angle, rotation);
  Matrix unrotation;
  Matrix::Invert(rotation, unrotation);
  Rect bounds;
  Path::TransformedBounds(path, unrotation, bounds);
  Matrix squareToBounds;
  Matrix::RectToRect(kGradientSquare, bounds, squareToBounds);
  Matrix::Concat(squareToBounds, rotation, fillMatrix);
}

// The gradient's square onto the path's bounds grown square about their
// centre.
void SpanSquare(const Path& path, Matrix& fillMatrix) {
  Rect bounds;
  Path::GetBounds(path, bounds);
  const int32_t width = bounds.xmax - bounds.xmin;
  const int32_t height = bounds.ymax - bounds.ymin;
  const int32_t growX = std::max(0, height - width) / 2;
  const int32_t growY = std::max(0, width - height) / 2;
  const Rect square{bounds.xmin - growX, bounds.xmax + growX, bounds.ymin - growY, bounds.ymax + growY};
  Matrix::RectToRect(kGradientSquare, square, fillMatrix);
}

}  // namespace

void DrawFillSample(QImage& image, const QRect& rect, const FillStyle& fill) {
  SampleCanvas canvas(image, image.logicalDpiX(), image.logicalDpiY(), fill.kind > kFillPeakedGradient);
  CGdiRenderer& renderer = canvas.Renderer();
  renderer.flagsA = RenderFlagsA::FullDrawing;
  renderer.minBandPixels = kSampleMinBandPixels;
  Path outline;
  if (!AppendRectangle(outline, rect, renderer.inverseMatrix)) return;

  FillStyle sample = fill;
  if (fill.kind == kFillLinearGradient || fill.kind == kFillPeakedGradient) {
    SpanAlongDirection(outline, sample.matrix);
  } else if (fill.kind == kFillRadialGradient) {
    SpanSquare(outline, sample.matrix);
  } else if (IsPattern(fill.kind) && fill.secondColour == 0) {
    sample.secondColour = kOpaqueWhite;
  }
  renderer.DrawStyledPath(outline, nullptr, &sample);
  renderer.FlushRaster();
}

}  // namespace penmoor
