// StretchDIBits of PainterDeviceContext: the image's pixels as a QImage
// (shared where Qt has the format, converted otherwise), drawn with the
// raster operation as a composition mode.
#include <QImage>

#include "platform/gdi/painter_device_context.h"

namespace penmoor {
namespace {

// Draws a ScanImage by wrapping its pixels in a temporary QImage and letting the painter stretch
// it. Formats Qt can read directly share the caller's buffer, indexed ones with a colour table
// added, and other formats are converted pixel by pixel. The raster operation becomes a
// composition mode that holds for this one draw.
QList<QRgb> ColorTableOf(const ScanImage& image, int entries) {
  QList<QRgb> table(entries);
  // The OR makes each colour opaque. Without a palette, entry 0 is black and the others white;
  // with one, it must hold at least `entries` colours.
  for (int i = 0; i < entries; ++i) table[i] = qRgb(0, 0, 0) | (image.palette ? image.palette[i] : (i ? 0xFFFFFF : 0));
  return table;
}

// The image as Qt sees it; the pixels are shared unless converted.
QImage AsQImage(const ScanImage& image) {
  // Qt wants a writable pointer to share the buffer, though drawing only reads it. The buffer must
  // outlive the returned image.
  uchar* bits = const_cast<uchar*>(image.bits);
  switch (image.format) {
    case kImage1Bit: {
      QImage q(bits, image.width, image.height, image.stride, QImage::Format_Mono);
      q.setColorTable(ColorTableOf(image, 2));
      return q;
    }
    case kImage8Bit: {
      QImage q(bits, image.width, image.height, image.stride, QImage::Format_Indexed8);
      q.setColorTable(ColorTableOf(image, 256));
      return q;
    }
    case kImage16Bit:
      return QImage(bits, image.width, image.height, image.stride, QImage::Format_RGB555);
    case kImage32Bit:
      return QImage(bits, image.width, image.height, image.stride, QImage::Format_RGB32);
    default: {
      // This image owns its pixels, unlike the shared cases.
      QImage q(image.width, image.height, QImage::Format_RGB32);
      for (int32_t y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int32_t x = 0; x < image.width; ++x) {
          PixelSample p;
          ScanImage::GetPixel(image, x, y, p);
          line[x] = qRgb(p.red, p.green, p.blue);
        }
      }
      return q;
    }
  }
}

// With SrcAnd a white source pixel leaves the destination as it is, with SrcPaint a black one
// does; other operations replace it.
QPainter::CompositionMode ModeOf(RasterOp op) {
  switch (op) {
    case RasterOp::SrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::SrcPaint: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_Source;
  }
}

}  // namespace

void PainterDeviceContext::StretchDIBits(const RECT& dest, const RECT& source, const ScanImage& image,
                                         RasterOp op) {
  if (!image.bits || image.width <= 0 || image.height <= 0 || dest.right == dest.left ||
      dest.bottom == dest.top || source.right <= source.left || source.bottom <= source.top)
    return;
  const QImage q = AsQImage(image);
  // Keeps the composition mode from leaking into later drawing.
  painter_.save();
  // Smoothing would blend neighbouring pixels into colours the source does not contain, and AND or
  // OR would then combine those.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.setCompositionMode(ModeOf(op));
  painter_.drawImage(QRectF(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top), q,
                     QRectF(source.left, source.top, source.right - source.left, source.bottom - source.top));
  painter_.restore();
}

}  // namespace penmoor
