/*
 * Builds a two-point path in twips from pixel positions and strokes it through a SampleCanvas,
 * whose scale turns the twips back into pixels.
 */
#include "shell/controls/line_sample.h"

#include "model/geometry/path.h"
#include "shell/controls/sample_canvas.h"

namespace penmoor {
namespace {

// Thicker than 2 pt: smoothed even when solid.
constexpr int16_t kSmoothedWidth = 40;

// The fraction is cut off: 10 pixels at 96 dpi give 150 twips.
int32_t ToTwips(double pixels, int dpi) { return static_cast<int32_t>(pixels * kSampleTwipsPerInch / dpi); }

}  // namespace

void DrawLineSample(QImage& image, LineStyle style, const QColor& ink, double fromX, double toX, int dpi) {
  // Red goes in the low byte under a full top byte: ink (255, 128, 0) becomes 0xFF0080FF.
  style.colour = 0xFF000000u | static_cast<uint32_t>(ink.blue()) << 16 | static_cast<uint32_t>(ink.green()) << 8 |
                 static_cast<uint32_t>(ink.red());
  if (style.width < 1) style.width = 1;
  SampleCanvas canvas(image, dpi, dpi, style.kind != kLineSolid || style.width > kSmoothedWidth);
  const int32_t y = ToTwips(image.height() / 2.0, dpi);
  Path line;
  if (Path::AppendPoint(line, Point{ToTwips(fromX, dpi), y}) != 0 ||
      Path::AppendPoint(line, Point{ToTwips(toX, dpi), y}) != 0) {
    return;
  }
  canvas.Renderer().DrawStyledPath(line, &style, nullptr);
  canvas.Renderer().FlushRaster();
}

}  // namespace penmoor
