// Drawing brush shapes at screen scale for cursors and brush boxes: the
// ellipse's rectangle, bars and rectangles as spans, cut to the cursor's
// rows; and the capture region of a client area.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editing/tools/brush_shape.h"
#include "editing/tools/brush_shape_draw.h"
#include "editing/tools/span_region.h"
#include "model/geometry/units.h"

namespace penmoor {
namespace {

// Keeps each span as text in call order, so one comparison checks row, left end, width and drawing
// order together.
struct RowPainter : SpanPainter {
  std::vector<std::string> rows;
  void PaintSpan(int32_t x, int32_t y, int32_t width) override {
    rows.push_back(std::to_string(y) + ": " + std::to_string(x) + " w " + std::to_string(width));
  }
};

TEST(BrushShapeDrawTest, AnEllipseFillsItsRectangleAtTheGivenSize) {
  RECT rc;
  // The right and bottom edges lie one past the half size: 16 - 10 = 6, but 16 + 10 + 1 = 27.
  BrushEllipseRect({16, 16}, kInitialBrushShape, kFixedOne, rc);
  EXPECT_EQ((std::vector<int32_t>{rc.left, rc.top, rc.right, rc.bottom}),
            (std::vector<int32_t>{6, 6, 27, 27}));
  const BrushShape half{kBrushEllipse, 0, kFixedOne / 2, 8, 20, 0};  // 4 x 10
  // The factor multiplies the shape's own scale: 8 x 20 halved, then doubled, gives half sizes 4
  // and 10.
  BrushEllipseRect({0, 0}, half, 2 * kFixedOne, rc);  // back to 8 x 20
  EXPECT_EQ((std::vector<int32_t>{rc.left, rc.top, rc.right, rc.bottom}),
            (std::vector<int32_t>{-4, -10, 5, 11}));
}

TEST(BrushShapeDrawTest, BarsAndRectanglesAreDrawnRowByRowWithinTheCursor) {
  RowPainter painter;
  ASSERT_EQ(DrawBrushShapeSpans(painter, {10, 10}, {kBrushRectangle, 0, kFixedOne, 6, 4, 0},
                                kFixedOne),
            0);
  // Height 4 reaches two rows either side of row 10, both ends included, hence five rows; the
  // width is right minus left, 10 - 3 = 7 to 13.
  EXPECT_EQ(painter.rows, (std::vector<std::string>{"8: 7 w 6", "9: 7 w 6", "10: 7 w 6",
                                                    "11: 7 w 6", "12: 7 w 6"}));
  RowPainter tall;
  ASSERT_EQ(DrawBrushShapeSpans(tall, {16, 16}, {kBrushSlantedBar, 0, kFixedOne, 2, 60, -20},
                                kFixedOne),
            0);
  ASSERT_EQ(tall.rows.size(), 33u) << "rows 0..32 of a 61-row bar";
  // Uncut, the bar would cover rows -14 to 46. Row 0 is 16 above the centre, where the slant
  // shifts it by 16 * 20 / 60, about 5: 16 + 5 - 1 = 20.
  EXPECT_EQ(tall.rows.front(), "0: 20 w 2") << "the top leans right for a negative slant";
  EXPECT_EQ(tall.rows.back(), "32: 10 w 2");
}

TEST(CaptureRegionTest, CoversTheClientAreaAtFourUnitsPerPixelWithAMargin) {
  SpanRegion region;
  ASSERT_EQ(InitCaptureRegion(region, 640, 480), 0);
  EXPECT_EQ(region.firstRow, -40);
  EXPECT_EQ(region.lastRow, 4 * 480 - 1 + 40);
  EXPECT_EQ(region.firstColumn, -40);
  EXPECT_EQ(region.lastColumn, 4 * 640 - 1 + 40);
  // Unclamped, the last column would be 4 * 20000 - 1 + 40 = 80039, beyond 16 bits.
  ASSERT_EQ(InitCaptureRegion(region, 20000, 100), 0);
  EXPECT_EQ(region.lastColumn, INT16_MAX) << "held within the span coordinates";
}

}  // namespace
}  // namespace penmoor
