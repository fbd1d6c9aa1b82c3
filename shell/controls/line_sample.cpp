#include "shell/controls/line_sample.h"

#include "model/geometry/matrix.h"
#include "model/geometry/path.h"
#include "platform/gdi/painter_device_context.h"
#include "render/raster/dib_section.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {
namespace {

constexpr int32_t kTwipsPerInch = 1440;
// Thicker than 2 pt: smoothed even when solid.
constexpr int16_t kSmoothedWidth = 40;

int32_t ToTwips(double pixels, int dpi) { return static_cast<int32_t>(pixels * kTwipsPerInch / dpi); }

}  // namespace

void DrawLineSample(QImage& image, LineStyle style, const QColor& ink, double fromX, double toX, int dpi) {
  style.colour = 0xFF000000u | static_cast<uint32_t>(ink.blue()) << 16 | static_cast<uint32_t>(ink.green()) << 8 |
                 static_cast<uint32_t>(ink.red());
  if (style.width < 1) style.width = 1;
  DibSection dib{image.bits(), image.width(), image.height(), static_cast<int32_t>(image.bytesPerLine()), 32,
                 nullptr, nullptr};
  PainterDeviceContext dc(image, &dib);
  const RECT clip{0, 0, image.width(), image.height()};
  CGdiRenderer renderer(&dc, &clip);
  Matrix twipsToPixels;
  Matrix::SetScale((dpi << 16) / kTwipsPerInch, (dpi << 16) / kTwipsPerInch, twipsToPixels);
  renderer.ConcatMatrix(twipsToPixels);
  CScanConverter scan(clip, style.kind != kLineSolid || style.width > kSmoothedWidth, &dib);
  renderer.scanConverter = &scan;
  renderer.UpdateTransform();
  const int32_t y = ToTwips(image.height() / 2.0, dpi);
  Path line;
  if (Path::AppendPoint(line, Point{ToTwips(fromX, dpi), y}) != 0 ||
      Path::AppendPoint(line, Point{ToTwips(toX, dpi), y}) != 0) {
    return;
  }
  renderer.DrawStyledPath(line, &style, nullptr);
  renderer.FlushRaster();
}

}  // namespace penmoor
