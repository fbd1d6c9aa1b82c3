/*
 * Draws a button picture on demand: LoadAlignBitmap looks the id up in kPictures, scales a
 * transparent image to a square of 16 units and hands the mode to DrawBars or DrawMatch.
 * Coordinates in both are therefore units, not pixels. Vertical pictures reuse the horizontal
 * drawing through a turned painter.
 */
#include "shell/controls/align_bitmaps.h"

#include <QPainter>
#include <array>

#include "shell/controls/button_bitmaps.h"

namespace penmoor {

namespace {

enum class Axis { kNone, kHorizontal, kVertical, kMatch };

struct AlignPicture {
  int32_t id;
  Axis axis;
  int mode;  // the button's value in its row
};

// The array size must follow the rows: with fewer rows the rest would be zeroed, and id 0 would
// find a picture.
constexpr std::array<AlignPicture, 18> kPictures{{
    {308, Axis::kNone, 0},
    {309, Axis::kVertical, 1}, {311, Axis::kVertical, 2}, {313, Axis::kVertical, 3},
    {324, Axis::kVertical, 4}, {318, Axis::kVertical, 5}, {322, Axis::kVertical, 6}, {320, Axis::kVertical, 7},
    {329, Axis::kHorizontal, 1}, {341, Axis::kHorizontal, 2}, {325, Axis::kHorizontal, 3},
    {340, Axis::kHorizontal, 4}, {338, Axis::kHorizontal, 5}, {336, Axis::kHorizontal, 6},
    {334, Axis::kHorizontal, 7},
    {342, Axis::kMatch, 1}, {343, Axis::kMatch, 2}, {344, Axis::kMatch, 3},
}};

// Three bars of different lengths on a 16-unit square, drawn across the
// x axis (a vertical picture is the same turned a quarter).
void DrawBars(QPainter& p, int mode) {
  const std::array<double, 3> lengths{6, 10, 4};
  const std::array<double, 3> rows{2.5, 7, 11.5};
  const QColor accent(0, 0, 160);
  for (int i = 0; i < 3; ++i) {
    double left = 3;
    // Mode 1 starts the bars at 3, mode 2 centres them on 8 (length 10 runs from 3 to 13), mode 3
    // ends them at 13. Modes 4 to 7 place them at 1, 6 and 11, and mode 0 staggers them at 1.5,
    // 4.5 and 7.5.
    switch (mode) {
      case 2: left = 8 - lengths[i] / 2; break;
      case 3: left = 13 - lengths[i]; break;
      case 4: case 5: case 6: case 7: left = 1 + i * 5.0; break;
      default: left = mode == 0 ? 1.5 + i * 3 : 3; break;
    }
    const double length = mode >= 4 ? 4 : lengths[i];
    p.fillRect(QRectF(left, rows[i], length, 2.5), accent);
  }
  p.setPen(QPen(Qt::black, 1));
  switch (mode) {
    case 1: p.drawLine(QPointF(2.5, 1), QPointF(2.5, 15)); break;
    case 2: p.drawLine(QPointF(8, 1), QPointF(8, 15)); break;
    case 3: p.drawLine(QPointF(13.5, 1), QPointF(13.5, 15)); break;
    default:
      if (mode >= 4) {
        // Ticks where the spaced edges fall.
        const double offset = mode == 4 ? 0 : mode == 5 ? -0.5 : mode == 6 ? 2 : 4.5;
        // For bars 4 units long, mode 4 marks the left edges, mode 5 half a unit before them, mode
        // 6 the middles (3, 8, 13) and mode 7 half a unit past the right edges.
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(1 + i * 5.0 + offset, 14), QPointF(1 + i * 5.0 + offset, 15.5));
      }
      break;
  }
}

void DrawMatch(QPainter& p, int mode) {
  const QColor accent(0, 0, 160);
  // The mode is read as two bits: 1 gives full width, 2 full height, 3 both.
  const double w = (mode & 1) != 0 ? 10 : 5;
  const double h = (mode & 2) != 0 ? 10 : 5;
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(QRectF(1.5, 1.5, 10, 10));
  p.fillRect(QRectF(4, 4, w, h), accent);
}

}  // namespace

QImage LoadAlignBitmap(int32_t resourceId) {
  for (const AlignPicture& picture : kPictures) {
    if (picture.id != resourceId) continue;
    QImage image(kLargeButtonImage, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(kLargeButtonImage.width() / 16.0, kLargeButtonImage.height() / 16.0);
    if (picture.axis == Axis::kVertical) {
      // Turned a quarter: the bars stand and line up along y.
      p.translate(16, 0);
      // The turn takes (x, y) to (-y, x), left of the image; the shift before it makes that (16 -
      // y, x), back inside the square.
      p.rotate(90);
    }
    if (picture.axis == Axis::kMatch) {
      DrawMatch(p, picture.mode);
    } else {
      DrawBars(p, picture.mode);
    }
    return image;
  }
  return {};
}

}  // namespace penmoor
