// A clip-art window's sizes and places: first placement on the screen,
// the limits in the drawing's proportions, edge drags that keep them, and
// a damaged drawing's empty page taken as square.
#include "shell/frames/clip_frame_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace penmoor {
namespace {

// Checks the size and position arithmetic of clip-art windows with plain rectangles and no window.
// A page becomes a PageShape, ComputeSizeLimits turns that with the screen and frame sizes into a
// smallest and largest window, and EdgeDragRect applies a pointer position within those limits.
// Proportions hold for the client area, so the 6 by 25 pixel frame is taken off before scaling and
// added again afterwards.
constexpr QSize kScreen(1024, 768);
constexpr QSize kFrame(6, 25);

// Each axis is limited on its own to the screen size less 250, so {1000, 760} becomes {774, 518}.
TEST(ClipFrameGeometryTest, ANewWindowStaysOnTheScreen) {
  struct Case {
    QPoint corner;
    QPoint placed;
  };
  const std::vector<Case> cases = {
      {{100, 80}, {100, 80}},
      {{900, 80}, {1024 - 250, 80}},  // within 250 pixels of the right edge
      {{100, 700}, {100, 768 - 250}},
      {{1000, 760}, {774, 518}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClipFramePosition(c.corner, kScreen), c.placed) << c.corner.x();
}

// The short side sets the minimum and the long side the maximum. For 4 x 3, 50 high gives 66.7,
// rounded to 67 wide, and 1024 - 6 = 1018 wide gives 763.5, rounded to 764 high. For 3 x 4, 768 -
// 25 = 743 high gives 557 wide. A page with a zero side is treated as square, which avoids
// dividing by it.
TEST(ClipFrameGeometryTest, LimitsKeepTheDrawingsProportions) {
  struct Case {
    const char* label;
    PageShape page;
    QSize minimum;
    QSize maximum;
  };
  const std::vector<Case> cases = {
      // 4 x 3: 50 pixels high at least, the screen's width at most.
      {"landscape", {5760, 4320}, QSize(67, 50) + kFrame, QSize(1018, 764) + kFrame},
      // 3 x 4: 50 pixels wide at least, the screen's height at most.
      {"portrait", {4320, 5760}, QSize(50, 67) + kFrame, QSize(557, 743) + kFrame},
      {"square", {2880, 2880}, QSize(50, 50) + kFrame, QSize(1018, 1018) + kFrame},
      {"empty page", PageShapeOf(0, 0), QSize(50, 50) + kFrame, QSize(1018, 1018) + kFrame},
      {"no height", PageShapeOf(5760, 0), QSize(50, 50) + kFrame, QSize(1018, 1018) + kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ClipSizeLimits limits = ComputeSizeLimits(c.page, kScreen, kFrame);
    EXPECT_EQ(limits.minimum, c.minimum);
    EXPECT_EQ(limits.maximum, c.maximum);
  }
}

// The dragged edge sets one side and the page's shape the other. Left edge at 266: the window's
// right end is 100 + 246 = 346, leaving 80, less 6 is 74 wide and 55.5, rounded to 56 high. Top
// edge at 200: 305 - 200 - 25 = 80 high and 107 wide.
TEST(ClipFrameGeometryTest, EdgeDragsFollowThePointerInTheDrawingsProportions) {
  const PageShape landscape{5760, 4320};
  const ClipSizeLimits limits = ComputeSizeLimits(landscape, kScreen, kFrame);
  // A 4 x 3 client of 240 x 180 at (100, 100).
  const QRect start(QPoint(100, 100), QSize(240, 180) + kFrame);
  struct Case {
    const char* label;
    ClipEdge edge;
    QPoint pointer;
    QRect expected;
  };
  const std::vector<Case> cases = {
      {"right edge wider", ClipEdge::kRight, {506, 0}, QRect(QPoint(100, 100), QSize(400, 300) + kFrame)},
      {"right edge past the left", ClipEdge::kRight, {20, 0}, QRect(QPoint(100, 100), limits.minimum)},
      {"right edge off the screen", ClipEdge::kRight, {5000, 0}, QRect(QPoint(100, 100), limits.maximum)},
      {"left edge keeps the right", ClipEdge::kLeft, {266, 0}, QRect(QPoint(266, 100), QSize(74, 56) + kFrame)},
      {"bottom edge keeps the left", ClipEdge::kBottom, {0, 425}, QRect(QPoint(100, 100), QSize(400, 300) + kFrame)},
      {"top edge keeps the bottom", ClipEdge::kTop, {0, 200}, QRect(QPoint(100, 200), QSize(107, 80) + kFrame)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const QRect result = EdgeDragRect(c.edge, start, c.pointer, landscape, kFrame, limits);
    EXPECT_EQ(result, c.expected);
    EXPECT_GE(result.height() - kFrame.height(), kClipMinimumSide);
    if (c.edge == ClipEdge::kLeft) {
      // The opposite edge must stay put, so a left drag has to move the origin by exactly what the
      // width loses.
      EXPECT_EQ(result.right(), start.right());
    }
    if (c.edge == ClipEdge::kTop) {
      EXPECT_EQ(result.bottom(), start.bottom());
    }
  }
}

TEST(ClipFrameGeometryTest, AnEmptyPageDragsAsASquare) {
  const PageShape empty = PageShapeOf(0, 0);
  const ClipSizeLimits limits = ComputeSizeLimits(empty, kScreen, kFrame);
  const QRect start(QPoint(0, 0), QSize(100, 100) + kFrame);
  const QRect result = EdgeDragRect(ClipEdge::kRight, start, {206, 0}, empty, kFrame, limits);
  // The pointer at 206 less the 6 pixel frame gives 200 wide, and the square shape makes it 200
  // high.
  EXPECT_EQ(result.size(), QSize(200, 200) + kFrame);
}

}  // namespace
}  // namespace penmoor
