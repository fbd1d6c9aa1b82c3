// TextStyle: defaults, comparing and combining attributes by mask, the
// font a style asks for, and superscript and subscript metrics.
#include "model/text/text_style.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/fonts/char_set.h"

namespace penmoor {
namespace {

// Starts from the default style, changes a few attributes and checks what comparing, copying and
// measuring make of them. CompareMask is the yardstick for the copy tests as well: it returns a
// set bit for each attribute that is equal, so the cleared bits name what was not copied. Ascent
// and descent are set by hand where a calculation needs them, and only the last test opens a font.
// SetDefault leaves flags and cached metrics as they are, so a test that needs those sets them
// itself.
TextStyle DefaultStyle() {
  TextStyle s;
  s.SetDefault();
  return s;
}

TEST(TextStyleDefault, SetsEveryAttributeButLeavesFlagsAndCachedMetrics) {
  TextStyle s;
  // Flags and metrics get values before the call to show that they survive it, bold and size to
  // show that they are reset.
  s.styleFlags = kStyleInUse | kStyleTrueType;
  s.ascent = 217;
  s.avgCharWidth = 139;
  s.bold = 1;
  s.size = 1000;
  s.SetDefault();
  EXPECT_EQ(s.size, 240);
  EXPECT_STREQ(s.faceName, "Times New Roman");
  EXPECT_EQ(s.colour, 0xFF000000u);
  EXPECT_EQ(s.bold, 0);
  EXPECT_EQ(s.kerning, 1);
  EXPECT_EQ(s.lineSpacing, 40);
  EXPECT_EQ(s.styleFlags, kStyleInUse | kStyleTrueType);
  EXPECT_EQ(s.ascent, 217);
  EXPECT_EQ(s.avgCharWidth, 139);
}

TEST(TextStyleCompareMask, EachAttributeClearsItsOwnBit) {
  struct Case {
    const char* what;
    void (*change)(TextStyle&);
    // The bits expected to be cleared; 0 means the change must not count as a difference.
    TextStyleMask differs;
  } cases[] = {
      {"nothing", [](TextStyle&) {}, 0},
      {"cached metrics and flags",
       [](TextStyle& s) {
         // A style that has been measured or marked as in use still equals one that has not.
         s.ascent = 1, s.descent = 2, s.avgCharWidth = 3;
         s.styleFlags = kStyleInUse | kStyleTrueType;
       },
       0},
      {"pitch and family", [](TextStyle& s) { s.pitchAndFamily = 0x12; }, 0},
      {"size", [](TextStyle& s) { s.size = 241; }, kStyleSize},
      {"face case", [](TextStyle& s) { std::strcpy(s.faceName, "times new roman"); }, kStyleFace},
      {"character set only", [](TextStyle& s) { s.charSet = kGreekCharSet; }, kStyleFace},
      {"colour", [](TextStyle& s) { s.colour = 0xFF0000FF; }, kStyleColour},
      {"bold and italic", [](TextStyle& s) { s.bold = 1, s.italic = 1; }, kStyleBold | kStyleItalic},
      {"letter spacing", [](TextStyle& s) { s.letterSpacing = -8; }, kStyleLetterSpacing},
      {"kerning", [](TextStyle& s) { s.kerning = 0; }, kStyleKerning},
      {"position", [](TextStyle& s) { s.position = kPositionSubscript; }, kStylePosition},
      {"kerning off", [](TextStyle& s) { s.kerningOff = 1; }, kStyleKerningOff},
      {"alignment", [](TextStyle& s) { s.alignment = kAlignJustify; }, kStyleAlignment},
      {"indents",
       [](TextStyle& s) { s.firstIndent = 1, s.leftIndent = 2, s.rightIndent = 3; },
       kStyleFirstIndent | kStyleLeftIndent | kStyleRightIndent},
      {"line spacing", [](TextStyle& s) { s.lineSpacing = -1000; }, kStyleLineSpacing},
  };
  for (const Case& c : cases) {
    const TextStyle a = DefaultStyle();
    TextStyle b = a;
    c.change(b);
    // Checked in both directions, since the result must not depend on which style is asked. A
    // changed size, for example, must leave every bit but kStyleSize set.
    EXPECT_EQ(a.CompareMask(b), kStyleAll & ~c.differs) << c.what;
    EXPECT_EQ(b.CompareMask(a), kStyleAll & ~c.differs) << c.what;
  }
}

TEST(TextStyleCopyAttributes, CopiesOnlyTheMaskedAttributes) {
  TextStyle source = DefaultStyle();
  std::strcpy(source.faceName, "Arial");
  source.charSet = kRussianCharSet;
  source.pitchAndFamily = 0x22;
  source.bold = 1;
  source.letterSpacing = -8;
  source.kerningOff = 1;
  source.alignment = kAlignCentre;

  TextStyle face = DefaultStyle();
  // One bit carries three fields: the name, the character set and the pitch and family belong
  // together when a font is requested.
  face.CopyAttributes(source, kStyleFace);
  EXPECT_STREQ(face.faceName, "Arial");
  EXPECT_EQ(face.charSet, kRussianCharSet);
  EXPECT_EQ(face.pitchAndFamily, 0x22);
  EXPECT_EQ(face.bold, 0);

  TextStyle paragraph = DefaultStyle();
  paragraph.CopyAttributes(source, kStyleParagraph);
  EXPECT_EQ(paragraph.alignment, kAlignCentre);
  // The source differs from the default in five attributes. Only the alignment belongs to a
  // paragraph, so the other four must still differ after the copy.
  EXPECT_EQ(paragraph.CompareMask(source), kStyleAll & ~(kStyleFace | kStyleBold | kStyleLetterSpacing | kStyleKerningOff));

  TextStyle all = DefaultStyle();
  all.CopyAttributes(source, kStyleAll);
  EXPECT_EQ(all.CompareMask(source), kStyleAll);
}

TEST(TextStyleCopyAttributes, AddModeAddsSizeAndLetterSpacingWithinTheirRange) {
  TextStyle s = DefaultStyle();
  s.letterSpacing = 20;
  TextStyle source = DefaultStyle();
  source.letterSpacing = -8;
  source.kerningOff = 1;
  s.CopyAttributes(source, 0x4120);
  // Letter spacing is added, 20 + -8 = 12, while the kerning-off flag is copied as it is.
  EXPECT_EQ(s.letterSpacing, 12);
  EXPECT_EQ(s.kerningOff, 1);
  EXPECT_EQ(s.size, 240) << "the size bit was not set";

  struct Case {
    int16_t size, delta, expected;
  } sizes[] = {{240, 40, 280}, {240, -200, 40}, {240, -300, 1}, {32000, 32000, 32767}};
  // The sum is held between 1 and 32767: 240 - 300 = -60 becomes 1, and 32000 + 32000 = 64000,
  // which a 16-bit size can't hold, becomes 32767.
  for (const Case& c : sizes) {
    TextStyle t = DefaultStyle();
    t.size = c.size;
    TextStyle d = DefaultStyle();
    d.size = c.delta;
    t.CopyAttributes(d, kStyleAddMode | kStyleSize);
    EXPECT_EQ(t.size, c.expected) << c.size << " + " << c.delta;
  }
}

TEST(TextStyleFaceName, CutAtThirtyOneBytesNeverInsideADoubleByteCharacter) {
  TextStyle s = DefaultStyle();
  s.SetFaceName(std::string(40, 'x').c_str());
  EXPECT_EQ(std::strlen(s.faceName), kMaxFaceNameLength);

  // 30 single bytes, then a Shift-JIS character: it would end at byte 32.
  s.charSet = kShiftJisCharSet;
  const std::string name = std::string(30, 'x') + "\x82\xA0";
  s.SetFaceName(name.c_str());
  // Cutting at 31 would keep the lead byte without its trail byte, so the whole character goes and
  // 30 bytes remain.
  EXPECT_EQ(std::string(s.faceName), std::string(30, 'x'));
  EXPECT_TRUE(s.IsLeadByte(0x82));
  // The same byte is no lead byte in the default character set.
  EXPECT_FALSE(DefaultStyle().IsLeadByte(0x82));
}

TEST(TextStyleScriptMetrics, ReducedSizeAndBaselineShift) {
  struct Case {
    uint8_t position;
    bool scripted;
    uint16_t size;
    int16_t shift;
  } cases[] = {
      {kPositionNormal, false, 240, 0},
      {kPositionSuperscript, true, 156, -76},  // 0.65 * 217 = 141.05, rises by 76
      {kPositionSubscript, true, 156, 18},     // 0.65 * 51 = 33.15, falls by 18
  };
  for (const Case& c : cases) {
    TextStyle s = DefaultStyle();
    // The size is 0.65 * 240 = 156. The shift is what the reduced glyph falls short of the full
    // one: 217 - 141.05 is about 76 for a superscript and 51 - 33.15 about 18 for a subscript.
    // Negative values move the text up.
    s.ascent = 217;
    s.descent = 51;
    s.position = c.position;
    // Neither starting value is an expected result, so the normal position must also write both
    // outputs: the full size and a shift of 0.
    uint16_t size = 0;
    int16_t shift = 99;
    EXPECT_EQ(s.GetScriptMetrics(size, shift), c.scripted);
    EXPECT_EQ(size, c.size) << int{c.position};
    EXPECT_EQ(shift, c.shift) << int{c.position};
  }
}

TEST(TextStyleFont, RequestCarriesTheStyleAndOpensItsFace) {
  TextStyle s = DefaultStyle();
  s.bold = 1;
  s.italic = 1;
  s.charSet = kEastEuropeCharSet;
  s.pitchAndFamily = 0x12;
  // Height and width come from the arguments. The style's own size of 240 does not enter the
  // request.
  const FontRequest request = s.GetFontRequest(kGlyphOutlineHeight, 77);
  EXPECT_EQ(request.faceName, "Times New Roman");
  EXPECT_EQ(request.height, 2048);
  EXPECT_EQ(request.width, 77);
  EXPECT_TRUE(request.bold);
  EXPECT_TRUE(request.italic);
  EXPECT_EQ(request.charSet, kEastEuropeCharSet);
  EXPECT_EQ(request.pitchAndFamily, 0x12);

  auto face = DefaultStyle().CreateFont(240);
  ASSERT_NE(face, nullptr);
  // The family opened need not have the name that was asked for, while Request() still tells what
  // was asked.
  EXPECT_EQ(face->FamilyName(), "Liberation Serif");
  EXPECT_EQ(face->Request().height, 240);
}

}  // namespace
}  // namespace penmoor
