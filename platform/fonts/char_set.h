// Character sets of stored text. A character code is a byte in its
// style's character set, or, in a double-byte set, the lead byte in the
// high byte and the trail byte in the low byte. Unicode is only reached
// here, when a font's character map needs it.
#pragma once

#include <cstdint>

namespace penmoor {

// The character-set numbers that documents store with a face name.
inline constexpr uint8_t kAnsiCharSet = 0;
inline constexpr uint8_t kDefaultCharSet = 1;
inline constexpr uint8_t kSymbolCharSet = 2;
inline constexpr uint8_t kMacCharSet = 77;
inline constexpr uint8_t kShiftJisCharSet = 128;
inline constexpr uint8_t kHangulCharSet = 129;
inline constexpr uint8_t kJohabCharSet = 130;
inline constexpr uint8_t kGb2312CharSet = 134;
inline constexpr uint8_t kChineseBig5CharSet = 136;
inline constexpr uint8_t kGreekCharSet = 161;
inline constexpr uint8_t kTurkishCharSet = 162;
inline constexpr uint8_t kVietnameseCharSet = 163;
inline constexpr uint8_t kHebrewCharSet = 177;
inline constexpr uint8_t kArabicCharSet = 178;
inline constexpr uint8_t kBalticCharSet = 186;
inline constexpr uint8_t kRussianCharSet = 204;
inline constexpr uint8_t kThaiCharSet = 222;
inline constexpr uint8_t kEastEuropeCharSet = 238;
inline constexpr uint8_t kOemCharSet = 255;

// The iconv name of the code page behind a character set; unknown sets
// and the symbol set read as Windows-1252.
const char* CharSetCodePage(uint8_t charSet);

// Whether the set encodes some characters in two bytes.
bool IsDoubleByteCharSet(uint8_t charSet);

// Whether byte starts a two-byte character in the set (always false in
// single-byte sets).
bool IsLeadByte(uint8_t charSet, uint8_t byte);

// The Unicode character of a code, or 0 when the set has none for it
// (an unassigned byte, a lone lead byte, a code above 255 in a
// single-byte set).
char32_t CodeToUnicode(uint8_t charSet, uint16_t code);

// The code of a Unicode character in the set, or -1 when the set has
// none for it.
int32_t UnicodeToCode(uint8_t charSet, char32_t unicode);

}  // namespace penmoor
