// Text as Illustrator text objects: the font line, the text matrix and
// the characters in Mac OS Roman. A text object holds at most 149
// characters and 254 written bytes, so longer runs go as several, each
// starting at the x of its first character.
#include <string>

#include "model/geometry/units.h"
#include "model/text/text_style.h"
#include "render/interchange/ai_numbers.h"
#include "render/interchange/ai_renderer.h"
#include "render/interchange/mac_roman_text.h"
#include "render/postscript/font_map.h"

namespace penmoor {
namespace {

constexpr int kMaxObjectChars = 149;
constexpr size_t kMaxObjectBytes = 254;
constexpr double kPointsPerTwip = 0.05;

std::string Escaped(const std::string& macRoman) {
  std::string out;
  for (char c : macRoman) {
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string PostScriptName(const TextStyle& style) {
  std::string name;
  MapFontToPostScript(style, name, nullptr);
  return name;
}

double Real(int32_t fixed) { return fixed / double{kFixedOne}; }

}  // namespace

void CIllustratorRenderer::WriteTextObject(const Point& origin, const std::string& escaped,
                                           const std::string& fontLine, const TextStyle& style) {
  WriteColor(style.colour, true);
  WriteLine(fontLine);
  // Text space is y-down like the drawing: flip it, place it at the
  // origin, then as the drawing goes.
  Matrix m{kFixedOne, 0, 0, -kFixedOne, origin.x, origin.y};
  Matrix::Concat(m, currentMatrix, m);
  WriteLine("[" + GeneralNumber(Real(m.a), 4) + " " + GeneralNumber(Real(m.b), 4) + " " + GeneralNumber(Real(m.c), 4) +
            " " + GeneralNumber(Real(m.d), 4) + " " + OneDecimal(m.tx * kPointsPerTwip) + " " +
            OneDecimal(m.ty * kPointsPerTwip) + "]e");
  WriteLine("(" + escaped + ")t");
  WriteLine("T");
}

bool CIllustratorRenderer::DrawText(int count, const Point& origin, const char* chars, const int32_t* advances,
                                    const TextStyle& style) {
  const std::string size = GeneralNumber(style.size * kPointsPerTwip, 3);
  const std::string fontLine = "/_" + PostScriptName(style) + " " + size + " " + size + " 0 0 z";
  Point start = origin;
  int32_t x = origin.x;
  std::string escaped;
  int characters = 0;
  for (int i = 0; i < count;) {
    const int width = style.IsLeadByte(uint8_t(chars[i])) && i + 1 < count ? 2 : 1;
    const std::string one = Escaped(CharSetToMacRoman(std::string_view(chars + i, size_t(width)), style.charSet));
    if (characters == kMaxObjectChars || escaped.size() + one.size() > kMaxObjectBytes) {
      WriteTextObject(start, escaped, fontLine, style);
      escaped.clear();
      characters = 0;
      start.x = x;
    }
    escaped += one;
    ++characters;
    for (int k = 0; k < width; ++k) x += advances != nullptr ? advances[i + k] : 0;
    i += width;
  }
  if (characters > 0) WriteTextObject(start, escaped, fontLine, style);
  return true;
}

}  // namespace penmoor
