// Colour definitions: hue, saturation and lightness of a colour, which
// definitions count as the same colour, and the colour list's copies.
#include <gtest/gtest.h>

#include "shell/colours/color_def.h"
#include "shell/colours/color_list.h"

namespace penmoor {
namespace {

constexpr uint32_t kBlack = 0xFF000000;

// Red sits in the lowest byte and blue in the third, below a top byte of FF. Rgb(10, 20, 30) is
// therefore 0xFF1E140A.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000 | b << 16 | g << 8 | r; }

// Hue runs round the circle in 240 steps: red is 0, yellow 40, green 80 and blue 160. Saturation
// and lightness stop at 239, so white has lightness 239, while a pure primary has 120. Greys have
// hue and saturation 0.
TEST(RgbToHlsTest, GreysPrimariesAndTheClippedTop) {
  struct Case {
    uint32_t colour;
    ColorHls hls;
  };
  const Case cases[] = {
      {Rgb(255, 255, 255), {0, 0, 239}},   {Rgb(128, 128, 128), {0, 0, 120}}, {Rgb(0, 0, 0), {0, 0, 0}},
      {Rgb(255, 200, 200), {0, 239, 214}}, {Rgb(255, 0, 0), {0, 239, 120}},   {Rgb(0, 255, 0), {80, 239, 120}},
      {Rgb(0, 0, 255), {160, 239, 120}},   {Rgb(255, 255, 0), {40, 239, 120}}, {Rgb(255, 0, 255), {200, 239, 120}},
      {Rgb(0, 255, 255), {120, 239, 120}}, {Rgb(135, 86, 44), {19, 123, 84}},   {Rgb(1, 0, 0), {0, 239, 1}},
  };
  for (const Case& c : cases) {
    const ColorHls hls = RgbToHls(c.colour);
    EXPECT_EQ(hls.hue, c.hls.hue) << std::hex << c.colour;
    EXPECT_EQ(hls.saturation, c.hls.saturation) << std::hex << c.colour;
    EXPECT_EQ(hls.lightness, c.hls.lightness) << std::hex << c.colour;
  }
}

// The first colour is always red. The parameters let two gradients differ in just their kind,
// second colour or matrix.
FillStyle Gradient(uint8_t kind, uint32_t second, int32_t tx) {
  FillStyle fill{};
  fill.kind = kind;
  fill.colour = Rgb(255, 0, 0);
  fill.secondColour = second;
  fill.matrix = {0x10000, 0, 0, 0x10000, tx, 0};
  return fill;
}

TEST(ColorDefTest, SameColourByKind) {
  const CColorDef red(Rgb(255, 0, 0), {});
  // The same colour with other hue, saturation and lightness values, which must not affect the
  // comparison.
  CColorDef otherHls(Rgb(255, 0, 0), {1, 2, 3});
  FillStyle redFlags{};
  redFlags.colour = Rgb(255, 0, 0);
  redFlags.kind = 0x10;  // the high bits of the kind byte do not count
  FillStyle hatch{};
  hatch.kind = 9;
  struct Case {
    CColorDef a, b;
    bool same;
  };
  // Gradients match only if kind, second colour and matrix all agree; a tx of 5 against 0 is
  // enough to tell them apart. The last case shows that two hatch fills of kind 9 do not count as
  // the same even when they are identical.
  const Case cases[] = {
      {red, otherHls, true},
      {red, CColorDef(Rgb(255, 0, 1), {}), false},
      {red, CColorDef(redFlags, {}), true},
      {CColorDef(Gradient(1, kBlack, 0), {}), CColorDef(Gradient(1, kBlack, 0), {}), true},
      {CColorDef(Gradient(1, kBlack, 0), {}), CColorDef(Gradient(1, kBlack, 5), {}), false},
      {CColorDef(Gradient(1, kBlack, 0), {}), CColorDef(Gradient(2, kBlack, 0), {}), false},
      {CColorDef(Gradient(7, kBlack, 0), {}), CColorDef(Gradient(7, 0, 0), {}), false},
      {red, CColorDef(Gradient(1, kBlack, 0), {}), false},
      {CColorDef(hatch, {}), CColorDef(hatch, {}), false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].a.IsSameColor(cases[i].b), cases[i].same) << i;
    // The two methods must be exact opposites in every case, including the hatch that does not
    // match its own copy.
    EXPECT_EQ(cases[i].a.IsDifferent(cases[i].b), !cases[i].same) << i;
  }
}

TEST(ColorDefTest, SolidColourSettersAndTheSolidTest) {
  // Starts as a gradient, so SetColor has a kind and a matrix to clear before the definition
  // counts as solid.
  CColorDef def(Gradient(2, kBlack, 0), {1, 2, 3});
  EXPECT_FALSE(def.IsSolid());
  def.SetColor(0x00FF0000, {4, 5, 6});
  EXPECT_TRUE(def.IsSolid());
  EXPECT_EQ(def.Colour(), 0x00FF0000u);
  EXPECT_EQ(def.Fill().matrix, Matrix{});
  // SetSolidColor forces the top byte to FF, giving 0xFFFF0000, whereas SetColor above kept the 00
  // it was given.
  def.SetSolidColor(0x00FF0000, {4, 5, 6});
  EXPECT_EQ(def.Colour(), 0xFFFF0000u);
  EXPECT_EQ(CColorDef::Solid(0x00FF0000).Hls(), (ColorHls{160, 239, 120}));
}

TEST(ColorListTest, CopiesAreDeepAndAnIndexOutOfRangeGivesTheFirst) {
  CColorList list;
  // The fallback to the first entry needs an entry to return, so an empty list gives null. With
  // two entries, index 2 gives entry 0.
  EXPECT_EQ(list.GetDef(0), nullptr);
  list.AddColor(Rgb(1, 2, 3), {});
  list.AddColor(Rgb(4, 5, 6), {});
  const CColorList copy(list);
  ASSERT_EQ(copy.Count(), 2u);
  // Different pointers show that the copy has definitions of its own; it still counts two after
  // the original loses one.
  EXPECT_NE(copy.GetDef(1), list.GetDef(1));
  EXPECT_EQ(copy.GetDef(1)->Colour(), Rgb(4, 5, 6));
  EXPECT_EQ(list.GetDef(2), list.GetDef(0));
  list.RemoveAt(0);
  EXPECT_EQ(list.GetDef(0)->Colour(), Rgb(4, 5, 6));
  EXPECT_EQ(copy.Count(), 2u);
}

TEST(ColorListTest, GlobalListHelpers) {
  g_colorList = new CColorList;
  AddRgb(10, 20, 30);
  EXPECT_EQ(g_colorList->GetDef(0)->Colour(), Rgb(10, 20, 30));
  EXPECT_EQ(g_colorList->GetDef(0)->Hls(), RgbToHls(Rgb(10, 20, 30)));
  // GetListColor returns the colour with the top byte 0: 30, 20 and 10 become 1E, 14 and 0A.
  EXPECT_EQ(GetListColor(0), 0x001E140Au);
  AddDefaultColors(*g_colorList);
  EXPECT_EQ(g_colorList->Count(), 1u) << "the defaults go only into an empty list";
  // Frees the list and clears the global pointer, so no list is left over for later tests.
  FreeColorList();
  EXPECT_EQ(g_colorList, nullptr);
}

TEST(ColorListTest, TheDefaultColoursInOrder) {
  CColorList list;
  AddDefaultColors(list);
  ASSERT_EQ(list.Count(), 44u);
  const uint32_t expected[] = {Rgb(255, 255, 255), Rgb(0, 0, 0),     Rgb(255, 192, 192), Rgb(255, 135, 135),
                               Rgb(255, 0, 0),     Rgb(192, 0, 0),    Rgb(135, 0, 0),     Rgb(0, 192, 192),
                               Rgb(192, 135, 86),  Rgb(86, 44, 135)};
  // The positions in the list that belong to the colours in expected, entry by entry, so the two
  // arrays must stay the same length and in the same order.
  const std::size_t at[] = {0, 5, 6, 7, 8, 9, 10, 34, 36, 43};
  for (std::size_t i = 0; i < std::size(at); ++i) EXPECT_EQ(list.GetDef(at[i])->Colour(), expected[i]) << at[i];
}

}  // namespace
}  // namespace penmoor
