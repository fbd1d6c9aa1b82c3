// Laying pages out on sheets: tiling, ranges, the overhang, fitting and
// centring, and the degenerate sizes that once divided by zero.
#include "model/document/print_layout.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace penmoor {
namespace {

// A letter sheet at 300 dpi with no unprintable edge.
constexpr PrinterMetrics kLetter300{300, 300, 2550, 3300, 0, 0};
// 0.25-inch margins leave 8 x 10.5 inches: 11520 x 15120 twips.
constexpr int32_t kAreaWidthTwips = 11520;

PrintSettings Settings(bool fit = false, bool centre = false, int32_t scale = kPrintScaleOne) {
  PrintSettings s;
  s.fitOnOnePage = fit ? 1 : 0;
  s.centerHorizontally = s.centerVertically = centre ? 1 : 0;
  s.scale = scale;
  return s;
}

Rect Drawing(int32_t width, int32_t height) { return Rect{0, width, 0, height}; }

TEST(PrintLayoutTest, TilesAPageWiderThanTheSheetAndCountsTheRangeInSheets) {
  const auto layout = LayOutPrint(Settings(), Drawing(kAreaWidthTwips * 3 / 2, 1440), kLetter300);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->columns, 2);
  EXPECT_EQ(layout->rows, 1);
  // Two pages print four sheets; page 2 alone is sheets 3 and 4.
  EXPECT_EQ(ToSheetRange(*layout, {1, 2, 2, 2}), (PageRange{1, 4, 3, 4}));

  const SheetPlacement third = PlaceSheet(*layout, 3);
  EXPECT_EQ(third.pageIndex, 1);
  const SheetPlacement fourth = PlaceSheet(*layout, 4);
  EXPECT_EQ(fourth.pageIndex, 1);
  // The second column starts one tile to the left, at the left margin.
  Point p;
  Matrix::TransformPoint(fourth.matrix, Point{kAreaWidthTwips, 0}, p);
  EXPECT_NEAR(p.x, 75, 1);
  EXPECT_EQ(fourth.clip.left, 75);
  EXPECT_EQ(fourth.clip.right, 2475);
}

TEST(PrintLayoutTest, AnOverhangOfTwentyTwipsStartsNoNewSheet) {
  const int32_t tile = LayOutPrint(Settings(), Drawing(1440, 1440), kLetter300)->tileWidth;
  EXPECT_NEAR(tile, kAreaWidthTwips, 1);
  struct Case {
    int32_t width;
    int32_t columns;
  };
  for (const Case c : {Case{tile, 1}, Case{tile + 19, 1}, Case{tile + 21, 2}, Case{2 * tile + 19, 2},
                       Case{2 * tile + 21, 3}}) {
    const auto layout = LayOutPrint(Settings(), Drawing(c.width, 1440), kLetter300);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->columns, c.columns) << c.width - tile;
  }
}

TEST(PrintLayoutTest, FitWithCentringPutsTheDrawingInTheMiddleOfTheArea) {
  const auto layout = LayOutPrint(Settings(true, true), Drawing(2880, 1440), kLetter300);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->scale, 4 * kPrintScaleOne);  // width limits: 8 inches over 2
  EXPECT_EQ(layout->sheetsPerPage, 1);
  const SheetPlacement sheet = PlaceSheet(*layout, 1);
  Point topLeft;
  Point bottomRight;
  Matrix::TransformPoint(sheet.matrix, Point{0, 0}, topLeft);
  Matrix::TransformPoint(sheet.matrix, Point{2880, 1440}, bottomRight);
  EXPECT_NEAR(topLeft.x - layout->area.left, 0, 1);
  EXPECT_NEAR(layout->area.right - bottomRight.x, 0, 1);
  EXPECT_NEAR(topLeft.y - layout->area.top, layout->area.bottom - bottomRight.y, 1);
  EXPECT_GT(topLeft.y - layout->area.top, 900);
}

TEST(PrintLayoutTest, ThePrintingOffsetMovesDrawingAndClip) {
  PrinterMetrics offset = kLetter300;
  offset.offsetX = 50;
  offset.offsetY = 40;
  const auto layout = LayOutPrint(Settings(), Drawing(1440, 1440), offset);
  ASSERT_TRUE(layout);
  const SheetPlacement sheet = PlaceSheet(*layout, 1);
  EXPECT_EQ(sheet.matrix.tx, 75 - 50);
  EXPECT_EQ(sheet.matrix.ty, 75 - 40);
  EXPECT_EQ(sheet.clip.left, 25);
  EXPECT_EQ(sheet.clip.top, 35);
}

TEST(PrintLayoutTest, MarginsLeavingUnderTwentyPixelsRefuseTheJob) {
  PrintSettings wide = Settings();
  wide.marginLeft = wide.marginRight = 6077;  // 1266 pixels each: 18 left
  EXPECT_FALSE(LayOutPrint(wide, Drawing(1440, 1440), kLetter300));
  wide.marginLeft = wide.marginRight = 6070;  // 1265 pixels each: 20 left
  EXPECT_TRUE(LayOutPrint(wide, Drawing(1440, 1440), kLetter300));
}

// Scales and drawings that leave a tile, a column or a sheet count of
// zero: every sheet must still be placeable.
TEST(PrintLayoutTest, DegenerateSizesKeepAtLeastOneTileAndSheet) {
  struct Case {
    const char* name;
    PrintSettings settings;
    Rect drawing;
  };
  const Case cases[] = {
      {"empty drawing fitted", Settings(true), Drawing(0, 0)},
      {"empty drawing at 100 %", Settings(), Drawing(0, 0)},
      {"scale zero", Settings(false, true, 0), Drawing(1440, 1440)},
      {"huge scale", Settings(false, true, INT32_MAX), Drawing(1440, 1440)},
      {"tiny scale", Settings(false, true, 1), Drawing(Rect::kHugeMax, Rect::kHugeMax)},
      {"fit a speck", Settings(true, true), Drawing(1, 1)},
  };
  for (const Case& c : cases) {
    const auto layout = LayOutPrint(c.settings, c.drawing, kLetter300);
    ASSERT_TRUE(layout) << c.name;
    EXPECT_GE(layout->tileWidth, 1) << c.name;
    EXPECT_GE(layout->tileHeight, 1) << c.name;
    EXPECT_GE(layout->columns, 1) << c.name;
    EXPECT_GE(layout->rows, 1) << c.name;
    EXPECT_EQ(layout->sheetsPerPage, layout->columns * layout->rows) << c.name;
    const PageRange sheets = ToSheetRange(*layout, {1, 1, 1, 1});
    EXPECT_EQ(PlaceSheet(*layout, sheets.to).pageIndex, 0) << c.name;
  }
}

}  // namespace
}  // namespace penmoor
