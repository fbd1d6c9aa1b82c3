// A QImage drawn into as the drawing is: the GDI renderer through a scan
// converter, with twips scaled to the image's pixels. The samples of the
// option panels' lists and buttons draw through it.
#pragma once

#include <QImage>

#include "platform/gdi/painter_device_context.h"
#include "render/raster/dib_section.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

inline constexpr int32_t kSampleTwipsPerInch = 1440;

class SampleCanvas {
 public:
  // dpiX, dpiY: the image's dots per inch.
  SampleCanvas(QImage& image, int dpiX, int dpiY, bool antiAlias);
  CGdiRenderer& Renderer() { return renderer_; }

 private:
  DibSection dib_;
  PainterDeviceContext dc_;
  RECT clip_;
  CGdiRenderer renderer_;
  CScanConverter scan_;
};

}  // namespace penmoor
