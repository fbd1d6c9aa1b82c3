// The ink of a stroke while it is captured: the painted spans go straight
// into the view's off-screen image and onto the screen at once, so the
// user sees the paint under the pointer. Nothing in the drawing changes;
// the repaint after the stroke's change draws the drawing over the ink.
// With off-screen painting off there is no image to draw into, and the
// stroke is made without ink.
#pragma once

#include <QBrush>
#include <QRect>
#include <vector>

#include "editing/tools/span_region.h"
#include "model/planar/styles.h"

namespace penmoor {

class CTabloView;

class BrushInk : public SpanPainter {
 public:
  // The fill's colour (white for an eraser), or for gradients and
  // patterns a small pattern of its two colours.
  BrushInk(CTabloView& view, const FillStyle& fill);

  // A piece of a client pixel row, collected until Show.
  void PaintSpan(int32_t x, int32_t y, int32_t width) override;
  // Draws the pieces collected and shows them.
  void Show();

 private:
  CTabloView& view_;
  bool hasImage_;
  QBrush brush_;
  std::vector<QRect> pending_;
};

}  // namespace penmoor
