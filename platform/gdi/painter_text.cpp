// Text runs and glyph bitmaps of PainterDeviceContext.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <cmath>
#include <utility>

#include "platform/fonts/char_set.h"
#include "platform/gdi/painter_device_context.h"
#include "platform/gdi/qt_colors.h"
#include "platform/gdi/text_bytes.h"

namespace penmoor {
namespace {

// Qt's stretch factor is a percentage within these bounds.
constexpr int kMinStretch = 1;
constexpr int kMaxStretch = 4000;
constexpr double kFixedOne = 65536.0;

// Only the high four bits name the family, so the mask drops the pitch bits: 0x31 and 0x30 both
// give Monospace. Qt uses the hint to pick a substitute when the face name has no match.
QFont::StyleHint StyleHintOf(uint8_t pitchAndFamily) {
  switch (pitchAndFamily & 0xF0) {
    case 0x10: return QFont::Serif;
    case 0x20: return QFont::SansSerif;
    case 0x30: return QFont::Monospace;
    case 0x40: return QFont::Cursive;
    case 0x50: return QFont::Decorative;
    default: return QFont::AnyStyle;
  }
}

// Fonts come from the font database, which the application owns.
bool FontsAvailable() { return QGuiApplication::instance() != nullptr; }

}  // namespace

// Builds the Qt font afresh from the selected font in state_. ExtTextOut and GetGlyphBitmap call
// it only once an application exists and the height is at least 1, as setPixelSize needs a
// positive size.
QFont PainterDeviceContext::CurrentQFont() const {
  const FontSpec& wanted = state_.font;
  QFont font(QString::fromStdString(wanted.faceName));
  font.setStyleHint(StyleHintOf(wanted.pitchAndFamily));
  font.setPixelSize(wanted.height);
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  // Placed characters keep the advances they are given.
  font.setKerning(false);
  if (wanted.width > 0) {
    const int natural = QFontMetrics(font).averageCharWidth();
    if (natural > 0) {
      // The wanted average width becomes a percentage of the font's natural one, rounded to the
      // nearest: wanted 7 over natural 9 gives (700 + 4) / 9 = 78. The 64-bit product keeps a huge
      // width from overflowing before the clamp.
      const int64_t stretch = (int64_t{wanted.width} * 100 + natural / 2) / natural;
      font.setStretch(static_cast<int>(std::clamp<int64_t>(stretch, kMinStretch, kMaxStretch)));
    }
  }
  return font;
}

// Returns the colour that was set before, so a caller can put it back after drawing; the two
// setters below work the same way.
COLORREF PainterDeviceContext::SetTextColor(COLORREF color) {
  return std::exchange(state_.textColor, color);
}

TextAlign PainterDeviceContext::SetTextAlign(TextAlign align) {
  return std::exchange(state_.textAlign, align);
}

BackgroundMode PainterDeviceContext::SetBkMode(BackgroundMode mode) {
  return std::exchange(state_.bkMode, mode);
}

// Lays out the whole run first and draws it second, because the opaque background needs the total
// advance before the first character is painted.
bool PainterDeviceContext::ExtTextOut(int32_t x, int32_t y, const char* bytes, int32_t count,
                                      const int32_t* spacings) {
  if (!FontsAvailable() || state_.font.height < 1) return false;
  const QFont font = CurrentQFont();
  const QFontMetrics metrics(font);
  const std::vector<DecodedChar> chars = DecodeTextBytes(bytes, count, state_.font.charSet);
  // Each character's pen position along the baseline.
  std::vector<int64_t> pens;
  int64_t pen = 0;
  for (const DecodedChar& c : chars) {
    pens.push_back(pen);
    if (spacings == nullptr) {
      pen += metrics.horizontalAdvance(c.text);
      continue;
    }
    // Spacings are indexed by byte, not by character, so a double-byte character advances by the
    // sum of its two entries. With spacings 5, 6, 7 and a two-byte character first, the pens are 0
    // and 11 and the run ends at 18.
    for (int32_t b = 0; b < c.byteCount; ++b) pen += spacings[c.firstByte + b];
  }

  painter_.save();
  painter_.translate(x, y);
  // Escapement is in tenths of a degree counterclockwise while Qt turns clockwise, hence the sign:
  // 900 makes the text run upward. Translating first makes (x, y) the centre of the turn.
  painter_.rotate(-state_.font.escapement / 10.0);
  // With TopLeft, y is the top of the character cell, so the baseline lies one ascent below it;
  // otherwise y is the baseline itself.
  const int baseline = state_.textAlign == TextAlign::TopLeft ? metrics.ascent() : 0;
  if (state_.bkMode == BackgroundMode::Opaque) {
    painter_.fillRect(QRectF(0, baseline - metrics.ascent(), static_cast<double>(pen), metrics.height()),
                      ToQColor(state_.bkColor));
  }
  painter_.setFont(font);
  painter_.setPen(ToQColor(state_.textColor));
  for (size_t i = 0; i < chars.size(); ++i) {
    // A character the set cannot map has empty text and draws nothing, but its spacings still move
    // the characters after it.
    painter_.drawText(QPointF(static_cast<double>(pens[i]), baseline), chars[i].text);
  }
  painter_.restore();
  return true;
}

// Returns the byte size of the one-bit mask, 0 for a glyph without an outline and -1 on failure. A
// null buffer asks for the size only; metrics are filled in by then, so a caller can measure,
// allocate and call again.
int32_t PainterDeviceContext::GetGlyphBitmap(uint16_t code, const GlyphMatrix& matrix,
                                             GlyphBitmapMetrics& metrics, uint8_t* buffer,
                                             int32_t bufferSize) {
  if (!FontsAvailable() || state_.font.height < 1) return -1;
  const QRawFont raw = QRawFont::fromFont(CurrentQFont());
  if (!raw.isValid()) return -1;
  const char32_t unicode = CodeToUnicode(state_.font.charSet, code);
  // A code the font cannot show gets its missing-glyph box (glyph 0).
  const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&unicode, 1));
  const QPainterPath glyph = raw.pathForGlyph(unicode != 0 ? glyphs.value(0, 0) : 0);
  if (glyph.isEmpty()) {
    metrics = GlyphBitmapMetrics{0, 0, POINT{0, 0}};
    return 0;
  }
  // The matrix works on y-up glyph coordinates; Qt's glyph paths and the
  // bitmap's rows run downward, so the rows of the matrix that touch y
  // change sign on the way in and out.
  const QTransform shape(matrix.eM11 / kFixedOne, -matrix.eM12 / kFixedOne, -matrix.eM21 / kFixedOne,
                         matrix.eM22 / kFixedOne, 0, 0);
  const QRectF box = shape.map(glyph).boundingRect();
  // Rounding outward keeps partly covered edge pixels: a box from -0.3 to 5.2 gives left -1 and
  // width 7. The minimum of 1 keeps a very thin outline from yielding an empty image.
  const auto left = static_cast<int32_t>(std::floor(box.left()));
  const auto top = static_cast<int32_t>(std::floor(box.top()));
  const int32_t width = std::max(1, static_cast<int32_t>(std::ceil(box.right())) - left);
  const int32_t height = std::max(1, static_cast<int32_t>(std::ceil(box.bottom())) - top);
  // The origin is given y-up, so a box whose top is 10 pixels above the baseline (top -10) reports
  // 10.
  metrics = GlyphBitmapMetrics{width, height, POINT{left, -top}};
  const int32_t stride = GlyphMaskStride(width);
  const int32_t size = stride * height;
  if (buffer == nullptr) return size;
  if (bufferSize < size) return -1;

  QImage coverage(width, height, QImage::Format_Grayscale8);
  coverage.fill(0);
  {
    QPainter painter(&coverage);
    // Qt applies the left factor first: the glyph is shaped, then moved so that its box starts at
    // pixel (0, 0).
    painter.setTransform(shape * QTransform::fromTranslate(-left, -top));
    painter.fillPath(glyph, Qt::white);
  }
  // The loop below only sets bits, so the buffer must start out cleared.
  std::fill(buffer, buffer + size, uint8_t{0});
  for (int32_t row = 0; row < height; ++row) {
    const uchar* line = coverage.constScanLine(row);
    for (int32_t col = 0; col < width; ++col) {
      // Pixels at half coverage or more become ink, the leftmost one in the highest bit: column 10
      // is bit 0x20 of the row's second byte.
      if (line[col] >= 0x80) buffer[row * stride + col / 8] |= static_cast<uint8_t>(0x80 >> (col % 8));
    }
  }
  return size;
}

// Paints the set bits in the brush colour, not the text colour; without a solid brush or with an
// empty mask it draws nothing.
void PainterDeviceContext::PaintGlyphMask(int32_t x, int32_t y, const GlyphMask& mask) {
  if (state_.brush.kind != BrushKind::Solid || mask.width <= 0 || mask.height <= 0) return;
  QImage ink(mask.width, mask.height, QImage::Format_ARGB32_Premultiplied);
  // Pixels whose bit is clear stay transparent, so what is already on the surface shows through.
  ink.fill(Qt::transparent);
  const QRgb color = ToQColor(state_.brush.color).rgba();
  const int32_t stride = GlyphMaskStride(mask.width);
  for (int32_t row = 0; row < mask.height; ++row) {
    auto* line = reinterpret_cast<QRgb*>(ink.scanLine(mask.bottomUp ? mask.height - 1 - row : row));
    for (int32_t col = 0; col < mask.width; ++col) {
      if (mask.bits[row * stride + col / 8] & (0x80 >> (col % 8))) line[col] = color;
    }
  }
  painter_.drawImage(QPoint(x, y), ink);
}

}  // namespace penmoor
