// The colour list in cells of 16 to a row, as the colour palette shows
// it: which entry a cell stands for, the grey past the list, finding a
// colour and adding one, and the fills that are not added.
#include <gtest/gtest.h>

#include "shell/colours/color_cells.h"

namespace penmoor {
namespace {

class ColorCellsTest : public testing::Test {
 protected:
  ColorCellsTest() { AddDefaultColors(list); }
  CColorList list;
};

TEST_F(ColorCellsTest, CellsStandForEntriesAndGreyPastTheList) {
  EXPECT_EQ(RowCount(list), 3);
  struct Case {
    ColorCell cell;
    std::optional<std::size_t> entry;
  };
  const Case cases[] = {{{0, 0}, 0},  {{15, 0}, 15}, {{0, 1}, 16},           {{11, 2}, 43},
                        {{12, 2}, {}}, {{16, 0}, {}}, {{-1, 0}, {}}, {{0, -1}, {}}};
  for (const Case& c : cases) EXPECT_EQ(EntryOf(list, c.cell), c.entry) << c.cell.column << "," << c.cell.row;
  EXPECT_EQ(GetCellColor(list, {12, 2}).Colour(), kEmptyCellColor);
  const CColorDef red = GetCellColor(list, {8, 0});
  EXPECT_EQ(red.Colour(), 0xFF0000FFu);
  EXPECT_EQ(red.Hls(), RgbToHls(0xFF0000FF));
  EXPECT_EQ(CellOf(43), (ColorCell{11, 2}));
}

TEST_F(ColorCellsTest, FindingAndAddingColours) {
  EXPECT_EQ(FindColor(list, CColorDef::Solid(0xFF000000)), (ColorCell{5, 0}));
  EXPECT_EQ(FindColor(list, CColorDef::Solid(0xFF010203)), std::nullopt);

  FillStyle solid{};
  solid.colour = 0x00010203;
  EXPECT_EQ(AddColor(list, solid), (ColorCell{12, 2}));
  EXPECT_EQ(list.Count(), 45u);
  EXPECT_EQ(FindColor(list, CColorDef::Solid(0xFF010203)), std::nullopt) << "the fill's colour as given";
  EXPECT_EQ(list.GetDef(44)->Hls(), RgbToHls(0x00010203));

  FillStyle gradient = solid;
  gradient.kind = kFillLinearGradient;
  FillStyle flagged = solid;
  flagged.flags = 1;
  for (const FillStyle& fill : {gradient, flagged}) EXPECT_EQ(AddColor(list, fill), std::nullopt);
  EXPECT_EQ(list.Count(), 45u) << "fills that are not solid are not list colours";
}

}  // namespace
}  // namespace penmoor
