// CPostScriptRenderer's text: fonts registered while measuring, runs
// shown with PostScript fonts in files, glyph outlines for printers.
#include <memory>

#include "model/text/glyph_outliner.h"
#include "model/text/glyph_placement.h"
#include "model/text/text_style.h"
#include "platform/fonts/char_set.h"
#include "render/postscript/font_map.h"
#include "render/postscript/mac_roman.h"
#include "render/postscript/postscript_renderer.h"

namespace penmoor {
namespace {

// Turns a run of characters into PostScript, one positioned character at a time. While measuring,
// DrawText stops at registering the font; otherwise it takes the outline path or the font path,
// and the outline path falls back to fonts when no face can be made. Both get their advances from
// RunAdvances and let ForEachRunChar step the pen. Font definitions are written on first use, with
// the state kept in the renderer's font entries.
constexpr char kUnmappedChar = '?';

// A glyph's contours as PostScript path commands in glyph units.
class GlyphPathWriter : public GlyphCurveSink {
 public:
  explicit GlyphPathWriter(CPostScriptRenderer& out) : out_(out) {}
  void BeginContour(const Point& start) override {
    out_.WritePoint(start);
    out_.Write("M\n");
  }
  void AddCurve(const Curve& c) override {
    // Curves are written relative to their start, so they depend on the absolute move BeginContour
    // has just written.
    out_.WriteCurve(c);
    out_.Write("\n");
  }
  void EndContour() override { out_.Write("CP\n"); }

 private:
  CPostScriptRenderer& out_;
};

// The bytes of one character: a double-byte code as its two bytes, a
// single byte through Mac OS Roman when the font is re-encoded.
int CharBytes(uint16_t code, const TextStyle& style, bool reencoded, char (&out)[2]) {
  // Code 0x8140 goes out as the bytes 0x81 and 0x40, lead byte first.
  if (code > 0xFF) {
    out[0] = static_cast<char>(code >> 8);
    out[1] = static_cast<char>(code & 0xFF);
    return 2;
  }
  if (reencoded && !IsDoubleByteCharSet(style.charSet)) {
    // A negative result means the character has no Mac OS Roman code; it prints as a question
    // mark.
    const int32_t mac = ByteToMacRoman(style.charSet, static_cast<uint8_t>(code));
    out[0] = mac < 0 ? kUnmappedChar : static_cast<char>(mac);
  } else {
    out[0] = static_cast<char>(code);
  }
  return 1;
}

}  // namespace

bool CPostScriptRenderer::DrawText(int count, const Point& origin, const char* chars, const int32_t* advances,
                                   const TextStyle& style) {
  if (count <= 0) return true;
  if (measuring) {
    // Size key 0 registers the base entry alone. Its definition number is left for the first run
    // that is really drawn.
    FindFont(style, 0);
    return true;
  }
  if (outlineText) {
    DrawTextAsOutlines(count, origin, chars, advances, style);
  } else {
    DrawTextWithFonts(count, origin, chars, advances, style);
  }
  return true;
}

std::vector<int32_t> CPostScriptRenderer::RunAdvances(int count, const char* chars, const int32_t* advances,
                                                      const TextStyle& style) const {
  if (advances) return std::vector<int32_t>(advances, advances + count);
  // Without advances each character is placed by the font's own, so that
  // characters drawn one by one do not pile up at the origin.
  std::vector<int32_t> measured(count, 0);
  const std::unique_ptr<FontFace> face = style.CreateFont(style.size);
  if (face == nullptr) return measured;
  // Advances are indexed by byte, not by character. A double-byte character followed by a
  // single-byte one fills slots 0 and 2, and slot 1 stays 0. The pen passed in is ignored, since
  // the advances are still being filled.
  ForEachRunChar(count, chars, measured.data(), style, 0, [&, i = 0](uint16_t code, int32_t) mutable {
    measured[i] = face->Advance(code);
    i += code > 0xFF ? 2 : 1;
  });
  return measured;
}

void CPostScriptRenderer::DrawTextAsOutlines(int count, const Point& origin, const char* chars,
                                             const int32_t* advances, const TextStyle& style) {
  const std::unique_ptr<FontFace> face = style.CreateFont(kGlyphOutlineHeight);
  if (face == nullptr) {
    DrawTextWithFonts(count, origin, chars, advances, style);
    return;
  }
  const std::vector<int32_t> run = RunAdvances(count, chars, advances, style);
  GlyphPathWriter writer(*this);
  GlyphOutliner outliner(writer);
  outliner.SetFace(face.get());
  ForEachRunChar(count, chars, run.data(), style, origin.x, [&](uint16_t code, int32_t penX) {
    Matrix glyph;
    // The glyph's matrix is worked out from currentMatrix as well as the pen, so currentMatrix is
    // not written separately here as the font path does.
    PlaceGlyph(style.size, {penX, origin.y}, currentMatrix, glyph);
    Write("GS ");
    WriteMatrix(glyph);
    outliner.OutlineChar(code);
    SetColor(style.colour);
    Write("F\nGR\n");
  });
}

void CPostScriptRenderer::DrawTextWithFonts(int count, const Point& origin, const char* chars,
                                            const int32_t* advances, const TextStyle& style) {
  Write("GS\n");
  WriteMatrix(currentMatrix);
  // This reference stays valid when the second FindFont below adds an entry, because a deque does
  // not move its elements when it grows at an end.
  PostScriptFontEntry& base = FindFont(style, 0);
  const bool reencoded = (base.flags & kReencodeFontFlag) != 0;
  if (base.definition == 0) {
    base.definition = ++fontCounter;
    WriteFormat(reencoded ? "/sf%d /%s EN\n" : "/sf%d /%s findfont def\n", base.definition,
                base.postScriptName.c_str());
  }
  const int32_t number = base.definition;
  const int32_t size = style.size;
  PostScriptFontEntry& scaled = FindFont(style, size);
  if (scaled.definition == 0) {
    scaled.definition = -1;
    // Font 3 at size 240 gives "/sf3_240 sf3 [240 0 0 -240 0 0] MFD"; the negative term flips the
    // glyphs vertically. The base font must be defined first, as this line refers to it by number.
    WriteFormat("/sf%d_%d sf%d [%d 0 0 -%d 0 0] MFD\n", number, size, number, size, size);
  }
  WriteFormat("sf%d_%d SF\n", number, size);
  SetColor(style.colour);
  const std::vector<int32_t> run = RunAdvances(count, chars, advances, style);
  ForEachRunChar(count, chars, run.data(), style, origin.x, [&](uint16_t code, int32_t penX) {
    char bytes[2];
    const int n = CharBytes(code, style, reencoded, bytes);
    // Each character gets its own absolute position, so a printing font with different widths
    // cannot make the run drift.
    WriteFormat("%d %d M\n", penX, origin.y);
    WriteTextRun(bytes, n);
  });
  Write("GR\n");
}

}  // namespace penmoor
