// A clip-art window's own caption: where its title and buttons lie and
// how they are drawn. Window managers give a tool window no buttons of
// their own, so the frame draws roll-up, black-and-white and close.
#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace penmoor {

// Pixels.
inline constexpr int kClipCaptionHeight = 19;
inline constexpr int kClipFrameBorder = 3;

// The parts of the window a press can start on, in tracking order.
enum class ClipPart : uint8_t {
  kNone,
  kCaption,
  kLeftEdge,
  kRightEdge,
  kTopEdge,
  kBottomEdge,
  kRollUpButton,
  kMonochromeButton,
  kCloseButton,
};

struct ClipCaptionLayout {
  QRect caption;
  QRect closeButton;
  QRect rollUpButton;
  QRect monochromeButton;
};

// The caption and its three square buttons for a window width wide: the
// close button at the right end, the roll-up button one button and 2
// pixels left of it, the black-and-white button directly left of that.
ClipCaptionLayout LayoutClipCaption(int width);

// The part under a point of a window of size; edges only when the
// window is not rolled up.
ClipPart ClipPartAt(QPoint point, QSize size, bool rolledUp);

struct ClipCaptionState {
  QString title;
  bool rolledUp = false;
  bool monochrome = false;
  ClipPart pressed = ClipPart::kNone;  // a button drawn pressed
};

// The frame's border, caption, title and buttons.
void PaintClipFrame(QPainter& painter, QSize size, const ClipCaptionState& state);

}  // namespace penmoor
