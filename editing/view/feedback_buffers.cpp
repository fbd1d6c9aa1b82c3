#include "editing/view/feedback_buffers.h"

#include <QPainter>
#include <bit>
#include <cstring>

namespace penmoor {

namespace {

// Pixel values of the 1-bit images.
constexpr int kWhiteIndex = 1;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
// The overlay paints white where the frame is black: XOR with white
// inverts; elsewhere it is transparent black, which XOR leaves alone.
constexpr QRgb kInvert = 0xFFFFFFFF;
constexpr QRgb kKeep = 0x00000000;

constexpr int kBitsPerByte = 8;

}  // namespace

bool FeedbackBuffers::Ensure(QSize size) {
  if (Exist() && Size() == size) return true;
  Free();
  if (size.isEmpty()) return false;
  for (QImage& buffer : buffers_) {
    buffer = QImage(size, QImage::Format_Mono);
    if (buffer.isNull()) {
      Free();
      return false;
    }
    buffer.setColorTable({kBlack, kWhite});
    buffer.fill(kWhiteIndex);
  }
  current_ = 0;
  return true;
}

void FeedbackBuffers::Free() {
  for (QImage& buffer : buffers_) buffer = QImage();
  current_ = 0;
}

void FeedbackBuffers::ClearBoth() {
  for (QImage& buffer : buffers_) buffer.fill(kWhiteIndex);
}

FeedbackBuffers::ByteSpan FeedbackBuffers::BytesOf(const QRect& area) {
  const int first = area.left() / kBitsPerByte;
  return {first, area.right() / kBitsPerByte - first + 1};
}

void FeedbackBuffers::WhitenRows(QImage& image, const QRect& area) {
  const ByteSpan span = BytesOf(area);
  for (int y = area.top(); y <= area.bottom(); ++y) std::memset(image.scanLine(y) + span.first, 0xFF, span.count);
}

QRect FeedbackBuffers::EndFrame(const QRect& area) {
  const QRect inside = area & buffers_[0].rect();
  QRect changed;
  if (!inside.isEmpty()) {
    // Format_Mono keeps the leftmost pixel in the byte's top bit. Both
    // frames are white outside area, so whole bytes may be combined.
    QImage& drawn = buffers_[current_];
    QImage& shown = buffers_[1 - current_];
    const ByteSpan span = BytesOf(inside);
    int minX = INT32_MAX, maxX = -1, minY = -1, maxY = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      uchar* difference = shown.scanLine(y) + span.first;
      const uchar* frame = drawn.constScanLine(y) + span.first;
      for (int b = 0; b < span.count; ++b) {
        difference[b] ^= frame[b];
        if (difference[b] == 0) continue;
        const int x = (span.first + b) * kBitsPerByte;
        minX = std::min(minX, x + std::countl_zero(difference[b]));
        maxX = std::max(maxX, x + kBitsPerByte - 1 - std::countr_zero(difference[b]));
        if (minY < 0) minY = y;
        maxY = y;
      }
    }
    if (maxY >= 0) changed = QRect(QPoint(minX, minY), QPoint(maxX, maxY)) & inside;
    // The combined buffer takes the next frame.
    WhitenRows(shown, inside);
  }
  current_ = 1 - current_;
  return changed;
}

void FeedbackBuffers::PaintInverted(QPainter& painter, const QRect& rect) const {
  const QRect inside = rect & Shown().rect();
  if (inside.isEmpty()) return;
  QImage overlay = Shown().copy(inside);
  overlay.setColorTable({kInvert, kKeep});
  painter.save();
  painter.resetTransform();
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.drawImage(inside.topLeft(), overlay);
  painter.restore();
}

}  // namespace penmoor
