/*
 * Joins an image's pixel buffer, a device context, the renderer and the scan converter; the image
 * must outlive the canvas.
 */
#include "shell/controls/sample_canvas.h"

#include "model/geometry/matrix.h"

namespace penmoor {

SampleCanvas::SampleCanvas(QImage& image, int dpiX, int dpiY, bool antiAlias)
    : dib_{image.bits(), image.width(), image.height(), static_cast<int32_t>(image.bytesPerLine()), 32, nullptr,
           nullptr},
      dc_(image, &dib_),
      clip_{0, 0, image.width(), image.height()},
      renderer_(&dc_, &clip_),
      scan_(clip_, antiAlias, &dib_) {
  Matrix twipsToPixels;
  // The scale is 16.16 fixed point: 96 dpi gives 4369, about 1/15 pixel per twip.
  Matrix::SetScale((dpiX << 16) / kSampleTwipsPerInch, (dpiY << 16) / kSampleTwipsPerInch, twipsToPixels);
  renderer_.ConcatMatrix(twipsToPixels);
  renderer_.scanConverter = &scan_;
  renderer_.UpdateTransform();
}

}  // namespace penmoor
