// FeedbackBuffers: the two 1-bit images of drag feedback, each the size
// of the view's client area, white with the frame drawn black. One holds
// the frame on the screen, the other the frame being drawn; closing a
// frame combines them by XOR, which leaves exactly the pixels whose
// inversion changes, and swaps their parts. The screen shows the frame by
// inverting the pixels under its black pixels (PaintInverted), so the
// document and the off-screen image never change while a tool tracks.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace penmoor {

class FeedbackBuffers {
 public:
  // Makes white buffers of size, or keeps them when they already have
  // it; false when the images cannot be made.
  bool Ensure(QSize size);
  void Free();
  bool Exist() const { return !buffers_[0].isNull(); }
  QSize Size() const { return buffers_[0].size(); }

  // The frame being drawn; a painter may draw on it (black on white).
  QImage& Current() { return buffers_[current_]; }
  // The frame on the screen.
  const QImage& Shown() const { return buffers_[1 - current_]; }

  // Both buffers white, the drawn one first.
  void ClearBoth();
  // Ends the frame in Current, drawn only inside area (client pixels, as
  // are the old frame's pixels): the new frame becomes the shown one and
  // the next frame starts white. Returns the bounds of the pixels whose
  // inversion changed; empty when the frames are alike.
  QRect EndFrame(const QRect& area);

  // Inverts, on painter (client pixels), the pixels of rect under the
  // shown frame's black pixels.
  void PaintInverted(QPainter& painter, const QRect& rect) const;

 private:
  // The byte columns of the rows that hold area, which lies inside the
  // buffers.
  struct ByteSpan {
    int first;
    int count;
  };
  static ByteSpan BytesOf(const QRect& area);
  void WhitenRows(QImage& image, const QRect& area);

  QImage buffers_[2];
  int current_ = 0;  // 0 or 1
};

}  // namespace penmoor
