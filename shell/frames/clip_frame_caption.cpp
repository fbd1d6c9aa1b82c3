/*
 * Places a clip-art window's caption and three buttons, finds which part a point falls on, and
 * paints the frame. The hit test and the painting both take their rectangles from
 * LayoutClipCaption, so a button is caught exactly where it is drawn and a change of layout
 * belongs there alone. Nothing is kept between calls: the window's size, its rolled-up state and
 * the pressed button come in as arguments.
 */
#include "shell/frames/clip_frame_caption.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace penmoor {
namespace {

// Serves three purposes: the gap between a button and the caption's top, bottom and right end, the
// margin round the title, and the rim left round the black-and-white face.
constexpr int kButtonInset = 2;
// The roll-up button keeps this gap to the close button.
constexpr int kButtonGap = 2;
// How far in from the outside an edge can be caught.
constexpr int kEdgeGrip = 4;

const QColor kCaptionColour(0x1F, 0x3A, 0x6E);
const QColor kBorderColour(0xC0, 0xC0, 0xC0);
const QColor kReleasedColour(0xC0, 0xC0, 0xC0);
const QColor kPressedColour(0x80, 0x80, 0x80);

// A pressed button swaps its light and dark lines, so it looks sunk. The bottom and right lines
// come last and so own the two corners they share with the others.
void PaintButtonBackground(QPainter& painter, const QRect& button, bool pressed) {
  painter.fillRect(button, pressed ? kPressedColour : kReleasedColour);
  painter.setPen(pressed ? Qt::black : Qt::white);
  painter.drawLine(button.topLeft(), button.topRight());
  painter.drawLine(button.topLeft(), button.bottomLeft());
  painter.setPen(pressed ? Qt::white : Qt::black);
  painter.drawLine(button.bottomLeft(), button.bottomRight());
  painter.drawLine(button.topRight(), button.bottomRight());
}

// A triangle of (height - 5) / 2 lines, at least 3, pointing up (roll
// up) or down (roll down).
void PaintRollUpFace(QPainter& painter, const QRect& button, bool pointsDown) {
  // A 15 pixel button gives 5 lines. With half running from 0 to 4 they are 1, 3, 5, 7 and 9
  // pixels wide, and pointsDown reverses that order.
  const int lines = std::max(3, (button.height() - 5) / 2);
  const int centreX = button.center().x();
  const int top = button.center().y() - lines / 2;
  painter.setPen(Qt::black);
  for (int i = 0; i < lines; ++i) {
    const int half = pointsDown ? lines - 1 - i : i;
    painter.drawLine(centreX - half, top + i, centreX + half, top + i);
  }
}

// White with a black diagonal in black and white, green with a red one
// in colour.
void PaintMonochromeFace(QPainter& painter, const QRect& button, bool monochrome) {
  const QRect inner = button.adjusted(kButtonInset, kButtonInset, -kButtonInset, -kButtonInset);
  const int side = std::min(inner.width(), inner.height());
  // Centred by its top-left corner: in a 15 pixel button the inner square is 11 wide, and 5 pixels
  // back from its centre is its own corner.
  const QRect square(inner.center() - QPoint(side / 2, side / 2), QSize(side, side));
  painter.fillRect(square, monochrome ? Qt::white : QColor(0x00, 0xFF, 0x00));
  painter.setPen(monochrome ? Qt::black : QColor(0xFF, 0x00, 0x00));
  painter.drawLine(square.bottomLeft(), square.topRight());
}

void PaintCloseFace(QPainter& painter, const QRect& button) {
  const QRect cross = button.adjusted(4, 4, -4, -4);
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawLine(cross.topLeft(), cross.bottomRight());
  painter.drawLine(cross.bottomLeft(), cross.topRight());
}

}  // namespace

// For a width of 250 the caption is 244 wide from x = 3 and the buttons are 15 square. The close
// button starts at x = 230, the roll-up button at 213 and the black-and-white button at 198.
ClipCaptionLayout LayoutClipCaption(int width) {
  ClipCaptionLayout layout;
  layout.caption = QRect(kClipFrameBorder, kClipFrameBorder, width - 2 * kClipFrameBorder, kClipCaptionHeight);
  const int side = kClipCaptionHeight - 2 * kButtonInset;
  const int top = layout.caption.top() + kButtonInset;
  // QRect::right() is the last pixel inside, so 1 is added to get the end of the caption before
  // the inset is taken off.
  const int right = layout.caption.right() + 1 - kButtonInset;
  layout.closeButton = QRect(right - side, top, side, side);
  layout.rollUpButton = layout.closeButton.translated(-(side + kButtonGap), 0);
  layout.monochromeButton = layout.rollUpButton.translated(-side, 0);
  return layout;
}

// The order of the tests decides where areas meet. Buttons win over edges, and the top and bottom
// edges win over the sides, so a corner sizes by height. The edges must come before the caption,
// as the 4 pixel grip reaches one row past the 3 pixel border into it.
ClipPart ClipPartAt(QPoint point, QSize size, bool rolledUp) {
  const ClipCaptionLayout layout = LayoutClipCaption(size.width());
  if (layout.rollUpButton.contains(point)) return ClipPart::kRollUpButton;
  if (layout.monochromeButton.contains(point)) return ClipPart::kMonochromeButton;
  if (layout.closeButton.contains(point)) return ClipPart::kCloseButton;
  if (!rolledUp) {
    if (point.y() < kEdgeGrip) return ClipPart::kTopEdge;
    if (point.y() >= size.height() - kEdgeGrip) return ClipPart::kBottomEdge;
    if (point.x() < kEdgeGrip) return ClipPart::kLeftEdge;
    if (point.x() >= size.width() - kEdgeGrip) return ClipPart::kRightEdge;
  }
  // The caption ends at y = 22. Rolled up, the bottom border counts too, so rows up to 24 still
  // move the window, and so do the side borders, which no longer act as edges.
  if (point.y() < layout.caption.bottom() + 1 + (rolledUp ? kClipFrameBorder : 0)) return ClipPart::kCaption;
  return ClipPart::kNone;
}

void PaintClipFrame(QPainter& painter, QSize size, const ClipCaptionState& state) {
  const QRect outside(QPoint(0, 0), size);
  painter.fillRect(outside, kBorderColour);
  painter.setPen(Qt::black);
  // drawRect with a one pixel pen covers one pixel more than the rectangle's size, hence the -1
  // that keeps the right and bottom lines inside the window.
  painter.drawRect(outside.adjusted(0, 0, -1, -1));
  const ClipCaptionLayout layout = LayoutClipCaption(size.width());
  painter.fillRect(layout.caption, kCaptionColour);
  painter.setPen(Qt::white);
  // The title stops 2 pixels short of the black-and-white button, the leftmost one; a longer title
  // is cut with an ellipsis.
  const QRect titleArea(layout.caption.left() + kButtonInset, layout.caption.top(),
                        layout.monochromeButton.left() - layout.caption.left() - 2 * kButtonInset,
                        layout.caption.height());
  painter.drawText(titleArea, Qt::AlignVCenter | Qt::AlignLeft,
                   painter.fontMetrics().elidedText(state.title, Qt::ElideRight, titleArea.width()));
  PaintButtonBackground(painter, layout.rollUpButton, state.pressed == ClipPart::kRollUpButton);
  PaintRollUpFace(painter, layout.rollUpButton, state.rolledUp);
  PaintButtonBackground(painter, layout.monochromeButton, state.pressed == ClipPart::kMonochromeButton);
  PaintMonochromeFace(painter, layout.monochromeButton, state.monochrome);
  PaintButtonBackground(painter, layout.closeButton, state.pressed == ClipPart::kCloseButton);
  PaintCloseFace(painter, layout.closeButton);
}

}  // namespace penmoor
