/*
 * Converts characters to Mac OS Roman codes in two stages: a byte of some character set is turned
 * into Unicode, and Unicode is then looked up in the table of the upper half. That table is kept
 * in code order, and a copy sorted by character, built at first use, serves the search. The
 * results for a character set are kept, so later bytes of the same set cost only a lookup. The
 * glyph names follow the same code order, for the writers of font encodings.
 */
#include "render/postscript/mac_roman.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "platform/fonts/char_set.h"

namespace penmoor {
namespace {

// Index i holds the character of code 128 + i, so the first entry, 0x00C4, is code 128. The order
// must stay in step with kMacRomanGlyphNames.
constexpr char32_t kUpperHalf[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x00A4, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// (Unicode, code) sorted by Unicode, for the reverse lookup.
const std::array<std::pair<char32_t, uint8_t>, 128>& ByUnicode() {
  static const auto table = [] {
    std::array<std::pair<char32_t, uint8_t>, 128> t{};
    for (int i = 0; i < 128; ++i) t[i] = {kUpperHalf[i], static_cast<uint8_t>(128 + i)};
    std::sort(t.begin(), t.end());
    return t;
  }();
  return table;
}

}  // namespace

// EncodingBlock places these names by position alone, so one left out or added would shift the
// codes of those after it.
const char* const kMacRomanGlyphNames[128] = {
    "Adieresis", "Aring", "Ccedilla", "Eacute", "Ntilde", "Odieresis", "Udieresis", "aacute",
    "agrave", "acircumflex", "adieresis", "atilde", "aring", "ccedilla", "eacute", "egrave",
    "ecircumflex", "edieresis", "iacute", "igrave", "icircumflex", "idieresis", "ntilde", "oacute",
    "ograve", "ocircumflex", "odieresis", "otilde", "uacute", "ugrave", "ucircumflex", "udieresis",
    "dagger", "degree", "cent", "sterling", "section", "bullet", "paragraph", "germandbls",
    "registered", "copyright", "trademark", "acute", "dieresis", "notequal", "AE", "Oslash",
    "infinity", "plusminus", "lessequal", "greaterequal", "yen", "mu", "partialdiff", "summation",
    "product", "pi", "integral", "ordfeminine", "ordmasculine", "Omega", "ae", "oslash",
    "questiondown", "exclamdown", "logicalnot", "radical", "florin", "approxequal", "Delta", "guillemotleft",
    "guillemotright", "ellipsis", "space", "Agrave", "Atilde", "Otilde", "OE", "oe",
    "endash", "emdash", "quotedblleft", "quotedblright", "quoteleft", "quoteright", "divide", "lozenge",
    "ydieresis", "Ydieresis", "fraction", "currency", "guilsinglleft", "guilsinglright", "fi", "fl",
    "daggerdbl", "periodcentered", "quotesinglbase", "quotedblbase", "perthousand", "Acircumflex",
    "Ecircumflex", "Aacute",
    "Edieresis", "Egrave", "Iacute", "Icircumflex", "Idieresis", "Igrave", "Oacute", "Ocircumflex",
    "apple", "Ograve", "Uacute", "Ucircumflex", "Ugrave", "dotlessi", "circumflex", "tilde",
    "macron", "breve", "dotaccent", "ring", "cedilla", "hungarumlaut", "ogonek", "caron"};

int32_t UnicodeToMacRoman(char32_t unicode) {
  if (unicode < 0x80) return static_cast<int32_t>(unicode);
  const auto& table = ByUnicode();
  // Pairs compare by character, then by code. Code 0 lies below every code in the table, so the
  // search cannot step past the pair wanted: 0x00C5 finds the one with code 129.
  const auto it = std::lower_bound(table.begin(), table.end(), std::pair<char32_t, uint8_t>{unicode, 0});
  return it != table.end() && it->first == unicode ? it->second : -1;
}

int32_t ByteToMacRoman(uint8_t charSet, uint8_t byte) {
  // Each set's table is made once: decoding a byte goes through iconv.
  static std::map<uint8_t, std::array<int16_t, 256>> tables;
  // made is true only for a set not seen before, so its 256 entries are filled at the first byte
  // asked for and merely read after that.
  auto [it, made] = tables.try_emplace(charSet);
  if (made) {
    for (int b = 0; b < 256; ++b) {
      const char32_t unicode = b < 0x80 ? static_cast<char32_t>(b) : CodeToUnicode(charSet, static_cast<uint16_t>(b));
      // A Unicode value of 0 stands for a missing character and becomes -1, except for byte 0,
      // which maps to itself.
      it->second[b] = static_cast<int16_t>(unicode == 0 && b != 0 ? -1 : UnicodeToMacRoman(unicode));
    }
  }
  return it->second[byte];
}

}  // namespace penmoor
