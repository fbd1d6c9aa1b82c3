// Character codes of stored text to Unicode, and double-byte lead bytes.
#include "platform/fonts/char_set.h"

#include <gtest/gtest.h>

namespace penmoor {
namespace {

TEST(CodeToUnicode, SingleAndDoubleByteSets) {
  struct Case {
    uint8_t charSet;
    uint16_t code;
    char32_t unicode;
  } cases[] = {
      {kAnsiCharSet, 'A', U'A'},
      {kAnsiCharSet, 0x80, U'\u20AC'},  // euro sign
      {kAnsiCharSet, 0xE9, U'\u00E9'},
      {kAnsiCharSet, 0x81, 0},           // unassigned in Windows-1252
      {kAnsiCharSet, 0x4142, 0},         // no two-byte codes in a single-byte set
      {kDefaultCharSet, 0x80, U'\u20AC'},
      {kSymbolCharSet, 0x80, U'\u20AC'},
      {kRussianCharSet, 0xC0, U'\u0410'},  // Cyrillic A
      {kGreekCharSet, 0xC1, U'\u0391'},    // Alpha
      {kEastEuropeCharSet, 0x8A, U'\u0160'},
      {kShiftJisCharSet, 'A', U'A'},
      {kShiftJisCharSet, 0xB1, U'\uFF71'},    // half-width katakana, one byte
      {kShiftJisCharSet, 0x82A0, U'\u3042'},  // hiragana a
      {kShiftJisCharSet, 0x82, 0},            // a lone lead byte
      {kShiftJisCharSet, 0x4142, 0},          // 0x41 leads nothing
      {kGb2312CharSet, 0xB0A1, U'\u554A'},
      {kChineseBig5CharSet, 0xA440, U'\u4E00'},
      {kHangulCharSet, 0xB0A1, U'\uAC00'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeToUnicode(c.charSet, c.code), c.unicode)
        << "set " << int{c.charSet} << " code 0x" << std::hex << c.code;
  }
}

// Typing goes the other way: each character the set has comes back as
// its code, and one it lacks as -1.
TEST(UnicodeToCode, FindsTheCodeTheSetDecodesBack) {
  struct Case {
    uint8_t charSet;
    char32_t unicode;
    int32_t code;
  } cases[] = {
      {kAnsiCharSet, U'A', 'A'},
      {kAnsiCharSet, U'\u20AC', 0x80},
      {kAnsiCharSet, U'\u00E9', 0xE9},
      {kAnsiCharSet, U'\u0410', -1},  // Cyrillic is not in Windows-1252
      {kAnsiCharSet, U'\u3042', -1},
      {kAnsiCharSet, 0, -1},
      {kRussianCharSet, U'\u0410', 0xC0},
      {kGreekCharSet, U'\u0391', 0xC1},
      {kShiftJisCharSet, U'A', 'A'},
      {kShiftJisCharSet, U'\uFF71', 0xB1},
      {kShiftJisCharSet, U'\u3042', 0x82A0},
      {kShiftJisCharSet, U'\u00E9', -1},
      {kGb2312CharSet, U'\u554A', 0xB0A1},
      {kChineseBig5CharSet, U'\u4E00', 0xA440},
      {kHangulCharSet, U'\uAC00', 0xB0A1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnicodeToCode(c.charSet, c.unicode), c.code)
        << "set " << int{c.charSet} << " U+" << std::hex << static_cast<uint32_t>(c.unicode);
    if (c.code >= 0) {
      EXPECT_EQ(CodeToUnicode(c.charSet, static_cast<uint16_t>(c.code)), c.unicode);
    }
  }
}

TEST(IsLeadByte, FollowsEachCodePagesTable) {
  struct Case {
    uint8_t charSet;
    uint8_t byte;
    bool lead;
  } cases[] = {
      {kShiftJisCharSet, 0x80, false}, {kShiftJisCharSet, 0x81, true},
      {kShiftJisCharSet, 0x9F, true},  {kShiftJisCharSet, 0xA0, false},
      {kShiftJisCharSet, 0xDF, false}, {kShiftJisCharSet, 0xE0, true},
      {kShiftJisCharSet, 0xFC, true},  {kShiftJisCharSet, 0xFD, false},
      {kGb2312CharSet, 0x81, true},    {kGb2312CharSet, 0xFF, false},
      {kHangulCharSet, 0xFE, true},    {kChineseBig5CharSet, 0x80, false},
      {kJohabCharSet, 0x84, true},     {kJohabCharSet, 0xD4, false},
      {kAnsiCharSet, 0x81, false},     {kRussianCharSet, 0xE0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLeadByte(c.charSet, c.byte), c.lead)
        << "set " << int{c.charSet} << " byte 0x" << std::hex << int{c.byte};
  }
  EXPECT_TRUE(IsDoubleByteCharSet(kShiftJisCharSet));
  EXPECT_FALSE(IsDoubleByteCharSet(kAnsiCharSet));
}

}  // namespace
}  // namespace penmoor
