/*
 * Writes the font comment and the encoding blocks of an Illustrator header from the fonts a
 * PostScript renderer has collected. That renderer must have drawn the art before either function
 * is called, or its list is still empty.
 */
#include "render/interchange/ai_font_setup.h"

#include <string>

#include "render/interchange/ai_renderer.h"
#include "render/postscript/font_map.h"
#include "render/postscript/mac_roman.h"
#include "render/postscript/postscript_renderer.h"

namespace penmoor {
namespace {

// Codes whose Mac OS Roman glyphs Illustrator 88's fonts do not carry.
bool IsUnencoded(int code) {
  switch (code) {
    case 161: case 173: case 176: case 177: case 178: case 179: case 181: case 182: case 183: case 184:
    case 185: case 186: case 189: case 195: case 197: case 198: case 202: case 214: case 215: case 240:
      return true;
    default:
      return false;
  }
}

constexpr int kNamesPerLine = 8;

void WriteEncodingVector(CIllustratorRenderer& out) {
  // A number gives the code of the name after it, and further names count up from there, so the
  // loop's names take 128 to 255.
  std::string line = "39/quotesingle 96/grave 128";
  for (int code = 128; code < 256; ++code) {
    line += "/";
    line += IsUnencoded(code) ? ".notdef" : kMacRomanGlyphNames[code - 128];
    // Code 135 is the eighth name, (135 - 128) % 8 = 7, and ends the first line.
    if ((code - 128) % kNamesPerLine == kNamesPerLine - 1) {
      out.WriteLine(line);
      line.clear();
    }
  }
  if (!line.empty()) out.WriteLine(line);
}

}  // namespace

void WriteDocumentFonts(CPostScriptRenderer& fonts, CIllustratorRenderer& out) {
  if (fonts.BaseFonts().empty()) return;
  out.Write("%%DocumentFonts: ");
  // The font list ends its lines in LF alone.
  fonts.SetOutput([&out](std::string_view text) {
    // A piece of text may hold several line ends or none: "A\nB" becomes WriteLine of A and Write
    // of B, whose line a later piece can finish.
    for (size_t start = 0; start < text.size();) {
      const size_t end = text.find('\n', start);
      if (end == std::string_view::npos) {
        out.Write(text.substr(start));
        return;
      }
      out.WriteLine(text.substr(start, end - start));
      start = end + 1;
    }
  });
  fonts.WriteFontNames();
  // The function set above refers to out, so it is taken off before the renderer can outlive that
  // reference.
  fonts.SetOutput(nullptr);
}

void WriteFontEncodings(const CPostScriptRenderer& fonts, CIllustratorRenderer& out) {
  for (const PostScriptFontEntry* font : fonts.BaseFonts()) {
    const std::string& name = font->postScriptName;
    out.WriteLine("%%BeginEncoding: _" + name + " " + name);
    out.WriteLine("[");
    if (font->flags & kReencodeFontFlag) WriteEncodingVector(out);
    out.WriteLine("]/_" + name + "/" + name + " 0 Z");
    out.WriteLine("%%EndEncoding");
  }
  out.WriteLine("");
}

}  // namespace penmoor
