// The sizes and places of a clip-art window: where it first shows, how
// small and large it may become, and its rectangle while an edge is
// dragged, all keeping the drawing's proportions. Pixels throughout.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

namespace penmoor {

// A new clip-art window's width and height.
inline constexpr int kClipFrameSide = 250;
// Neither side of the drawing shown may shrink below this.
inline constexpr int kClipMinimumSide = 50;

// The drawing's proportions; an empty side (a damaged file) counts as
// square.
struct PageShape {
  int32_t width = 1;
  int32_t height = 1;
};
PageShape PageShapeOf(int32_t width, int32_t height);

struct ClipSizeLimits {
  QSize minimum;
  QSize maximum;
};

// The window's smallest and largest sizes: the drawing at least 50 pixels
// on its shorter side and at most the screen on its longer, with the
// window's own frame (nonClient) added.
ClipSizeLimits ComputeSizeLimits(PageShape page, QSize screen, QSize nonClient);

// The top-left corner of a new window: the corner of the main window's
// drawing area (screen coordinates), moved so the window stays on screen.
QPoint ClipFramePosition(QPoint areaCorner, QSize screen);

enum class ClipEdge : uint8_t { kLeft, kRight, kTop, kBottom };

// The window's rectangle while edge of start is dragged to pointer: the
// edge follows the pointer, at least 50 pixels from the opposite one; the
// other side follows the drawing's proportions within limits. Left and
// right drags keep the top edge, top and bottom drags the left edge.
QRect EdgeDragRect(ClipEdge edge, const QRect& start, QPoint pointer, PageShape page, QSize nonClient,
                   const ClipSizeLimits& limits);

}  // namespace penmoor
