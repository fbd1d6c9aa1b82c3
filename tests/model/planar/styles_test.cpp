/*
 * Checks how fill and line styles are compared, measured, ordered, stored in a map's tables and
 * carried to another map. Small builders make zeroed styles with a few fields set; the tests on
 * single styles need no map, while the table tests start from two freshly initialised ones. Adding
 * a style gives a 1-based index, with 0 for no style, and edges hold such indices with a selection
 * bit that may be set on top. An index has meaning only within its own map, so the remap tests put
 * blue into the target first: equal fills then have different numbers on the two sides, and a
 * skipped remap shows.
 */
#include "model/planar/styles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "model/planar/planar_map.h"

namespace penmoor {
namespace {

// Colours are packed with alpha in the top byte and red in the lowest, so 0xFFFF0000 is blue.
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlue = 0xFFFF0000;

// Fields not set here are zero, so two calls with one colour give equal styles and a test can vary
// a single field.
FillStyle Solid(uint32_t colour) {
  FillStyle s{};
  s.kind = kFillSolid;
  s.colour = colour;
  return s;
}

LineStyle Line(uint32_t colour, int16_t width, uint8_t kind = kLineSolid) {
  LineStyle s{};
  s.kind = kind;
  s.colour = colour;
  s.width = width;
  return s;
}

// Compares field by field and not as raw bytes, since padding in a struct may hold anything. A
// field added to the style must be added here too, or a leftover value in it goes unnoticed.
bool IsAllZero(const FillStyle& s) {
  FillStyle zero{};
  return s.kind == 0 && s.flags == 0 && s.colour == 0 && s.renderMode == 0 && s.secondColour == 0 &&
         s.matrix == zero.matrix &&
         std::equal(std::begin(s.params), std::end(s.params), std::begin(zero.params));
}

bool IsAllZero(const LineStyle& s) {
  return s.kind == 0 && s.flags == 0 && s.colour == 0 && s.width == 0 && s.renderMode == 0 &&
         std::all_of(std::begin(s.params), std::end(s.params), [](int16_t p) { return p == 0; });
}

class StyleTableTest : public testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so the tests can rely on both maps being
  // initialised. In the remap tests map is the source and other the target.
  void SetUp() override {
    ASSERT_EQ(InitPlanarMap(map, nullptr), 0);
    ASSERT_EQ(InitPlanarMap(other, nullptr), 0);
  }

  PlanarMap map;
  PlanarMap other;
};

TEST(StyleEqualityTest, ComparesOnlyTheFieldsOfTheKind) {
  FillStyle gradient = Solid(kRed);
  gradient.kind = kFillLinearGradient;
  gradient.secondColour = kBlue;
  Matrix::SetIdentity(gradient.matrix);

  struct FillCase {
    const char* change;
    void (*apply)(FillStyle&);
    bool equalWhenSolid;
    bool equalWhenGradient;
  };
  // The second colour has one bit flipped because the gradient already holds kBlue: assigning that
  // again would change nothing, and the styles would stay equal.
  const FillCase fillCases[] = {
      {"nothing", [](FillStyle&) {}, true, true},
      {"colour", [](FillStyle& s) { s.colour = kBlue; }, false, false},
      {"flags", [](FillStyle& s) { s.flags = 1; }, false, false},
      {"render mode", [](FillStyle& s) { s.renderMode = 2; }, false, false},
      {"second colour", [](FillStyle& s) { s.secondColour ^= 1; }, true, false},
      {"matrix", [](FillStyle& s) { s.matrix.ty += 1; }, true, false},
      {"last parameter", [](FillStyle& s) { s.params[3] = 7; }, true, false},
  };
  for (const FillCase& c : fillCases) {
    for (FillStyle base : {Solid(kRed), gradient}) {
      FillStyle changed = base;
      c.apply(changed);
      bool expected = base.kind == kFillSolid ? c.equalWhenSolid : c.equalWhenGradient;
      EXPECT_EQ(FillStylesEqual(base, changed), expected)
          << "fill kind " << int{base.kind} << ", changed " << c.change;
    }
  }

  struct LineCase {
    const char* change;
    void (*apply)(LineStyle&);
    bool equalWhenSolid;
    bool equalWhenDashed;
  };
  // Render mode makes no difference for either kind of line, though it does for fills. That agrees
  // with the line table, which stores lines without it.
  const LineCase lineCases[] = {
      {"render mode", [](LineStyle& s) { s.renderMode = 3; }, true, true},
      {"width", [](LineStyle& s) { s.width = 41; }, false, false},
      {"colour", [](LineStyle& s) { s.colour = kBlue; }, false, false},
      {"break at corners", [](LineStyle& s) { s.flags = kLineBreakAtCorners; }, false, false},
      {"last parameter", [](LineStyle& s) { s.params[5] = 1; }, true, false},
  };
  for (const LineCase& c : lineCases) {
    for (LineStyle base : {Line(kRed, 40), Line(kRed, 40, kLineDashed)}) {
      LineStyle changed = base;
      c.apply(changed);
      bool expected = base.kind == kLineSolid ? c.equalWhenSolid : c.equalWhenDashed;
      EXPECT_EQ(LineStylesEqual(base, changed), expected)
          << "line kind " << int{base.kind} << ", changed " << c.change;
    }
  }
}

TEST(LineHalfWidthTest, FollowsTheKindsPattern) {
  struct Case {
    const char* what;
    LineStyle style;
    int halfWidth;
  };
  // Takes the style by value and fills its parameters from index 0; those not listed stay zero.
  // The list must not be longer than the style's params array, as nothing checks it.
  auto with = [](LineStyle s, std::vector<int16_t> params) {
    for (std::size_t i = 0; i < params.size(); ++i) s.params[i] = params[i];
    return s;
  };
  // Divisions truncate at each step, so the order of the arithmetic matters: hatched gives 10 + 10
  // + 30 / 4 = 27. The thin stipple also meets two minimums: its width of 10 counts as 20, making
  // h 10, and b starts from 40 in place of h. The wide one, with h = 50, is above both.
  const Case cases[] = {
      {"solid truncates", Line(kRed, 15), 7},
      {"dashed is plain", with(Line(kRed, 40, kLineDashed), {100, 50}), 20},
      {"ragged, wave height 0", with(Line(kRed, 10, kLineRagged), {0, 0, 0}), 5},
      {"ragged, wave height 3", with(Line(kRed, 10, kLineRagged), {0, 3, 0}), 45},
      {"ragged reads two bits of the height", with(Line(kRed, 10, kLineRagged), {0, 6, 0}), 25},
      // h = 10, b = (40 - 13) * 1 / 2 + 13 = 26, 10 + 26 + 2 * 26 / 4.
      {"stipple, thin", with(Line(kRed, 10, kLineStipple), {1, 2, 0}), 49},
      // h = 50, b = (50 - 13) * 3 / 2 + 13 = 68, 50 + 68 + 68 / 4.
      {"stipple, wide", with(Line(kRed, 100, kLineStipple), {3, 1, 0}), 135},
      // h = 10 (width raised to 20), 10 + 2 * 10 / 2 + 3 * 10 / 4.
      {"hatched", with(Line(kRed, 4, kLineHatched), {0, 0, 0, 3, 0, 2}), 27},
  };
  for (const Case& c : cases) EXPECT_EQ(GetLineHalfWidth(c.style), c.halfWidth) << c.what;

  // In the stipple formula above, h would be 16383 and b about 268 million; multiplying b by 32767
  // goes far beyond 32 bits. Only the sign is checked, not an exact width.
  LineStyle extreme = with(Line(kRed, INT16_MAX, kLineStipple), {INT16_MAX, INT16_MAX, 0});
  EXPECT_GT(GetLineHalfWidth(extreme), 0) << "out-of-range parameters must not overflow";
}

TEST(LineSortKeyTest, OrdersByWidthThenColourSelectedFirst) {
  // R 0xF8, G 0x80, B 0x08 keep their top five bits: 31, 16, 1.
  LineStyle s = Line(0xFF0880F8, 3);
  // Width sits above the 15 colour bits, so the key is 98304 + 31744 + 512 + 1 = 130561.
  EXPECT_EQ(LineStyleSortKey(s, false), (3u << 15) | (31u << 10) | (16u << 5) | 1u);
  EXPECT_EQ(LineStyleSortKey(s, true), 0x80000000u | LineStyleSortKey(s, false));

  LineStyle wider = Line(0xFF000000, 4);  // black, but wider
  // One step of width outweighs any colour: black at width 4 gives 4 << 15 = 131072, just above
  // 130561.
  EXPECT_GT(LineStyleSortKey(wider, false), LineStyleSortKey(s, false));
  // The largest width fills the bits up to 29, so it cannot reach the selection bit, bit 31.
  LineStyle widest = Line(kRed, INT16_MAX);
  EXPECT_LT(LineStyleSortKey(widest, false), LineStyleSortKey(Line(kRed, 1), true));
}

TEST_F(StyleTableTest, StylesWithoutColourOrWidthAreNeverStored) {
  EXPECT_EQ(FindOrAddFillStyle(map, Solid(0)), 0);
  // A second colour does not save a pattern whose first colour is 0.
  FillStyle pattern = Solid(0);
  pattern.kind = kFillStipple;
  pattern.secondColour = kBlue;
  EXPECT_EQ(FindOrAddFillStyle(map, pattern), 0);
  EXPECT_EQ(FindOrAddLineStyle(map, Line(0, 20)), 0);
  EXPECT_EQ(FindOrAddLineStyle(map, Line(kRed, 0)), 0);
  EXPECT_EQ(map.fills.count, 0);
  EXPECT_EQ(map.lines.count, 0);
}

TEST_F(StyleTableTest, EqualStylesShareOneEntryAndLineRenderModesAreNotKept) {
  EXPECT_EQ(FindOrAddFillStyle(map, Solid(kRed)), 1);
  EXPECT_EQ(FindOrAddFillStyle(map, Solid(kBlue)), 2);
  // The first entry is found again after another became the last hit.
  EXPECT_EQ(FindOrAddFillStyle(map, Solid(kRed)), 1);
  EXPECT_EQ(FindOrAddFillStyle(map, Solid(kBlue)), 2);
  FillStyle modeTwo = Solid(kRed);
  modeTwo.renderMode = 2;
  EXPECT_EQ(FindOrAddFillStyle(map, modeTwo), 3) << "fills keep their render mode";
  EXPECT_EQ(map.fills.count, 3);

  // The mode is dropped before the lookup matters: the plain line added next finds this same
  // entry, and reading it back gives mode 0.
  LineStyle drawnXor = Line(kRed, 20);
  drawnXor.renderMode = 5;
  EXPECT_EQ(FindOrAddLineStyle(map, drawnXor), 1);
  EXPECT_EQ(FindOrAddLineStyle(map, Line(kRed, 20)), 1);
  LineStyle stored;
  GetLineStyle(map, 1, stored);
  EXPECT_EQ(stored.renderMode, 0);
  EXPECT_EQ(stored.width, 20);
}

// Both tables stop one short of their limit; earlier entries stay put.
TEST_F(StyleTableTest, FullTablesYieldNoStyleAndKeepTheirEntries) {
  // The index doubles as the colour's low bits, which makes every style distinct, and the full
  // alpha keeps the colour from being 0, which would be refused.
  for (uint16_t i = 1; i < kFillTableLimit; ++i) {
    ASSERT_EQ(FindOrAddFillStyle(map, Solid(0xFF000000u | i)), i);
  }
  EXPECT_EQ(FindOrAddFillStyle(map, Solid(0xFF000000u | kFillTableLimit)), 0);
  EXPECT_EQ(map.fills.count, kFillTableLimit - 1);
  // A full table refuses new styles only; looking up one it holds, first or last, still gives its
  // index.
  EXPECT_EQ(FindOrAddFillStyle(map, Solid(0xFF000001u)), 1);
  EXPECT_EQ(FindOrAddFillStyle(map, Solid(0xFF000000u | (kFillTableLimit - 1))),
            kFillTableLimit - 1);

  // Lines differ by width here, starting at 1 because width 0 is never stored. The limit has to
  // fit in int16_t for the cast to keep the widths distinct.
  for (uint16_t i = 1; i < kLineTableLimit; ++i) {
    ASSERT_EQ(FindOrAddLineStyle(map, Line(kRed, static_cast<int16_t>(i))), i);
  }
  EXPECT_EQ(FindOrAddLineStyle(map, Line(kRed, kLineTableLimit)), 0);
  EXPECT_EQ(map.lines.count, kLineTableLimit - 1);
  EXPECT_EQ(FindOrAddLineStyle(map, Line(kRed, 7)), 7);
}

TEST_F(StyleTableTest, GetReturnsZerosForNoneMarkersAndIndicesBeyondTheCount) {
  ASSERT_EQ(FindOrAddFillStyle(map, Solid(kRed)), 1);
  ASSERT_EQ(FindOrAddLineStyle(map, Line(kBlue, 30)), 1);
  // Each table holds one entry, so 2 is the first index past the end. With the selection bit added
  // it must still count as 2 and give zeros.
  for (uint16_t index : {uint16_t{0}, uint16_t{2}, EraseFillMarker, ClipFillMarker,
                         uint16_t{kStyleSelectedBit | 2}}) {
    FillStyle fill;
    GetFillStyle(map, index, fill);
    EXPECT_TRUE(IsAllZero(fill)) << "fill index 0x" << std::hex << index;
    LineStyle line;
    GetLineStyle(map, index, line);
    EXPECT_TRUE(IsAllZero(line)) << "line index 0x" << std::hex << index;
  }
  FillStyle selected;
  GetFillStyle(map, kStyleSelectedBit | 1, selected);
  EXPECT_EQ(selected.colour, kRed) << "the selection bit is not part of the index";
}

TEST_F(StyleTableTest, RemapKeepsMarkersAndTheSelectionBit) {
  ASSERT_EQ(FindOrAddFillStyle(other, Solid(kBlue)), 1);  // target already holds blue
  ASSERT_EQ(FindOrAddFillStyle(map, Solid(kRed)), 1);
  ASSERT_EQ(FindOrAddFillStyle(map, Solid(kBlue)), 2);
  ASSERT_EQ(FindOrAddLineStyle(map, Line(kRed, 20)), 1);

  struct Case {
    uint16_t index;
    uint16_t fillInOther;
  };
  // Red and blue have swapped numbers in the two maps. The row for index 1 appends red as entry 2,
  // and the selected row after it finds that entry again, so the target ends with two fills.
  const Case cases[] = {
      {0, 0},
      {EraseFillMarker, EraseFillMarker},
      {ClipFillMarker, ClipFillMarker},
      {kStyleSelectedBit, kStyleSelectedBit},
      {kStyleSelectedBit | EraseFillMarker, kStyleSelectedBit | EraseFillMarker},
      {0x7FFF, 0x7FFF},
      {2, 1},                                          // blue, found in the target
      {kStyleSelectedBit | 2, kStyleSelectedBit | 1},  // still selected
      {1, 2},                                          // red, appended to the target
      {kStyleSelectedBit | 1, kStyleSelectedBit | 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RemapFillStyle(map, c.index, other), c.fillInOther)
        << "fill 0x" << std::hex << c.index;
  }
  EXPECT_EQ(other.fills.count, 2);

  // The target has no lines yet, so the red line is appended as entry 1 and happens to keep its
  // number.
  EXPECT_EQ(RemapLineStyle(map, kStyleSelectedBit | 1, other), kStyleSelectedBit | 1);
  // These two values pin the lower end of the marker range for lines: 0x7FF0 passes through
  // unchanged, while 0x7FEF is treated as an ordinary index and becomes 0.
  EXPECT_EQ(RemapLineStyle(map, 0x7FF0, other), 0x7FF0);
  EXPECT_EQ(RemapLineStyle(map, 0x7FEF, other), 0) << "a non-marker beyond the table is no line";
}

TEST_F(StyleTableTest, EdgeStylesCopyWithinAMapAndRemapAcrossMaps) {
  ASSERT_EQ(FindOrAddFillStyle(other, Solid(kBlue)), 1);
  uint16_t red = FindOrAddFillStyle(map, Solid(kRed));
  uint16_t blue = FindOrAddFillStyle(map, Solid(kBlue));
  uint16_t line = FindOrAddLineStyle(map, Line(kRed, 20));
  Region region{};

  Edge from{};
  from.line = line;
  // The bitwise or yields an int, hence the cast back to the 16-bit field.
  from.half[0].fill = static_cast<uint16_t>(kStyleSelectedBit | red);
  from.half[1].fill = blue;
  from.half[1].region = &region;

  Edge copy{};
  // No map is passed: indices and region pointers are copied as they stand, which is right only
  // when both edges belong to the same map.
  CopyEdgeStyles(from, copy);
  EXPECT_EQ(copy.line, line);
  EXPECT_EQ(copy.half[0].fill, from.half[0].fill);
  EXPECT_EQ(copy.half[1].fill, blue);
  EXPECT_EQ(copy.half[1].region, &region);

  Edge across{};
  // Blue goes from 2 to 1 and red from 1 to 2, keeping its selection bit. The region pointer must
  // not follow, or the edge would point into the source map.
  CopyEdgeStylesAcross(map, from, other, across);
  EXPECT_EQ(across.line, 1);
  EXPECT_EQ(across.half[0].fill, kStyleSelectedBit | 2);  // red appended after blue
  EXPECT_EQ(across.half[1].fill, 1);
  EXPECT_EQ(across.half[1].region, nullptr) << "regions belong to their own map";
}

}  // namespace
}  // namespace penmoor
