/*
 * Computes a clip-art window's size limits, first position and rectangle during an edge drag,
 * without touching a window. Proportions belong to the drawing alone, so the frame's own size is
 * taken off before scaling and added back afterwards. The limits from ComputeSizeLimits are then
 * handed to EdgeDragRect.
 */
#include "shell/frames/clip_frame_geometry.h"

#include <algorithm>

namespace penmoor {
namespace {

// value * num / den, rounded to the nearest pixel.
int Scaled(int value, int32_t num, int32_t den) {
  // The product is formed in 64 bits because page sides can be large. Adding half of den rounds:
  // 50 * 11 / 8 is 68.75 and gives 69. den must not be zero, which PageShapeOf sees to.
  return static_cast<int>((int64_t{value} * num + den / 2) / den);
}

}  // namespace

PageShape PageShapeOf(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return {};
  return {width, height};
}

ClipSizeLimits ComputeSizeLimits(PageShape page, QSize screen, QSize nonClient) {
  const QSize room = screen - nonClient;
  QSize minimum;
  QSize maximum;
  // The shorter side gets the 50 pixel minimum and the longer one the full room. With room for
  // 1000 x 800, a 1:2 page gives 50 x 100 to 400 x 800. A square page takes the other branch.
  if (page.width < page.height) {
    minimum = {kClipMinimumSide, Scaled(kClipMinimumSide, page.height, page.width)};
    maximum = {Scaled(room.height(), page.width, page.height), room.height()};
  } else {
    minimum = {Scaled(kClipMinimumSide, page.width, page.height), kClipMinimumSide};
    maximum = {room.width(), Scaled(room.width(), page.height, page.width)};
  }
  return {minimum + nonClient, maximum + nonClient};
}

QPoint ClipFramePosition(QPoint areaCorner, QSize screen) {
  return {std::min(areaCorner.x(), screen.width() - kClipFrameSide),
          std::min(areaCorner.y(), screen.height() - kClipFrameSide)};
}

QRect EdgeDragRect(ClipEdge edge, const QRect& start, QPoint pointer, PageShape page, QSize nonClient,
                   const ClipSizeLimits& limits) {
  const bool horizontal = edge == ClipEdge::kLeft || edge == ClipEdge::kRight;
  // The dragged side's length, kept 50 pixels clear of the fixed edge.
  int length = 0;
  switch (edge) {
    // right() is the last pixel inside, so right() + 1 is the fixed edge. A window from 100 to 350
    // dragged to 80 becomes 270 wide.
    case ClipEdge::kLeft: length = start.right() + 1 - pointer.x(); break;
    case ClipEdge::kRight: length = pointer.x() - start.left(); break;
    case ClipEdge::kTop: length = start.bottom() + 1 - pointer.y(); break;
    case ClipEdge::kBottom: length = pointer.y() - start.top(); break;
  }
  length = std::max(length, kClipMinimumSide);
  QSize size;
  if (horizontal) {
    const int width = std::clamp(length, limits.minimum.width(), limits.maximum.width());
    // Only the client is scaled: a width of 270 with a 6 x 25 frame leaves 264, which a 2:1 page
    // turns into 132, and the height becomes 157.
    const int height = Scaled(width - nonClient.width(), page.height, page.width) + nonClient.height();
    size = {width, std::clamp(height, limits.minimum.height(), limits.maximum.height())};
  } else {
    const int height = std::clamp(length, limits.minimum.height(), limits.maximum.height());
    const int width = Scaled(height - nonClient.height(), page.width, page.height) + nonClient.width();
    size = {std::clamp(width, limits.minimum.width(), limits.maximum.width()), height};
  }
  QRect result(start.topLeft(), size);
  // The rectangle was built from the old top-left corner, so a left or top drag must shift it back
  // until the opposite edge is where it started.
  if (edge == ClipEdge::kLeft) result.moveRight(start.right());
  if (edge == ClipEdge::kTop) result.moveBottom(start.bottom());
  return result;
}

}  // namespace penmoor
