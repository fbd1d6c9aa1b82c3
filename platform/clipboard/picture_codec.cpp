/*
 * Converts pictures in memory through QImage, writing the encoded file into a byte buffer;
 * failures come back as an empty vector.
 */
#include "platform/clipboard/picture_codec.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>

namespace penmoor {
namespace {

constexpr double kInchesPerMetre = 39.3700787;

std::vector<uint8_t> Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

std::vector<uint8_t> EncodePng(int32_t width, int32_t height, int32_t stride, const uint8_t* pixels,
                               int32_t dotsPerInch) {
  if (width <= 0 || height <= 0 || pixels == nullptr) return {};
  // The inner QImage only refers to the caller's pixels; the deep copy lets the loop below change
  // them without touching the caller's buffer.
  QImage copy = QImage(pixels, width, height, stride, QImage::Format_RGB32).copy();
  // The fourth byte is unused in the rendered pixels; Qt wants it opaque.
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(copy.scanLine(y));
    for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
  }
  // PNG stores its resolution per metre: 96 dots per inch give 3779.53, rounded to 3780.
  const int dotsPerMetre = static_cast<int>(dotsPerInch * kInchesPerMetre + 0.5);
  copy.setDotsPerMeterX(dotsPerMetre);
  copy.setDotsPerMeterY(dotsPerMetre);
  return Encode(copy, "PNG");
}

std::vector<uint8_t> DecodeToBmpFile(const std::vector<uint8_t>& encoded) {
  QImage image;
  // The length is capped at the largest int before the cast, which could otherwise turn negative.
  if (encoded.empty() ||
      !image.loadFromData(encoded.data(), static_cast<int>(std::min<size_t>(encoded.size(), INT32_MAX)))) {
    return {};
  }
  return Encode(image.convertToFormat(QImage::Format_RGB32), "BMP");
}

}  // namespace penmoor
