// CPostScriptRenderer: the renderer back end that writes PostScript. It
// writes text to a sink (EPS files; the Illustrator export collects fonts
// with it), or, bound to the GDI renderer that prints a page, sends its
// output through the printer's pass-through escape in blocks.
//
// Coordinates are written as integers in drawing units; the view's or
// page's transform goes out as a PostScript matrix, so line widths and
// patterns keep their size under object transforms.
#pragma once

#include <cstdint>
#include <functional>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "render/renderer/passthrough_section.h"
#include "render/renderer/renderer.h"

namespace penmoor {

class CGdiRenderer;
struct Curve;

// The printer escapes that carry raw PostScript.
inline constexpr uint32_t kPassthroughEscape = 19;
inline constexpr uint32_t kPostScriptPassthroughEscape = 4115;

// Printer output is gathered into blocks of this size for each escape.
inline constexpr std::size_t kPassthroughBufferSize = 2048;
// An escape's block starts with a 16-bit byte count, so no escape carries
// more than this.
inline constexpr std::size_t kMaxPassthroughBytes = 65535;

// chars as a PostScript string literal "(...)": "(", ")" and "\\" escaped,
// bytes outside 32..126 in octal (so the text stays clean 7-bit); cut
// once 250 characters are used.
std::string PostScriptString(const char* chars, std::size_t count);

// A font the output uses, once per font and size.
struct PostScriptFontEntry {
  std::string postScriptName;
  // 0 not yet defined; n once defined as sf<n>; -1 for a scaled entry
  // once defined.
  int32_t definition = 0;
  int32_t sizeKey = 0;  // 0 the base entry, else the size in twips
  int16_t flags = 0;    // from the font map; kReencodeFontFlag re-encodes
};

class CPostScriptRenderer : public CRenderer, public PassthroughSection {
 public:
  // Receives the text output.
  using TextSink = std::function<void(std::string_view)>;

  CPostScriptRenderer();
  ~CPostScriptRenderer() override;
  CPostScriptRenderer(const CPostScriptRenderer&) = delete;
  CPostScriptRenderer& operator=(const CPostScriptRenderer&) = delete;

  void StrokeStyledPath(const Path& path, const LineStyle& line) override;
  void DrawPath(const Path& path, const LineStyle* solidLine, const FillStyle* solidFill) override;
  // Always true.
  bool DrawText(int count, const Point& origin, const char* chars, const int32_t* advances,
                const TextStyle& style) override;
  void FillRegion(Loop* loop, const FillStyle& fill) override;
  void DrawBitmap(const DibImage& image) override;

  // Text output goes to sink as well as to any bound printer.
  void SetOutput(TextSink sink) { sink_ = std::move(sink); }

  // Binds to a printing GDI renderer (its redirect becomes this), takes
  // its state, switches outline text on and sends the printer prolog.
  void AttachToPrinter(CGdiRenderer& gdiRenderer, uint32_t escapeCode);
  void BeginPassthrough() override;
  void EndPassthrough() override;

  // ---- Writing. ----
  void Write(std::string_view text);
  void WriteInt(int32_t value);
  // 16.16: at most 5 truncated decimals, trailing zeros dropped.
  void WriteFixed(int32_t value);
  void WriteSpace() { Write(" "); }
  void WriteFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // A PostScript string and a blank; stops once 250 characters are used.
  void WriteString(const char* chars, int count);
  void WritePoint(const Point& p);
  void WriteDelta(const Point& p, const Point& from);
  void WriteMatrix(const Matrix& m);
  // A style colour (0xFF000000 | B << 16 | G << 8 | R).
  void SetColor(uint32_t colour);
  // The path through the object matrix.
  void WritePath(const Path& path);
  // A curve from its start, relative: "dx dy l" or a cubic's "... c".
  void WriteCurve(const Curve& c);
  void WriteTextRun(const char* chars, int count);
  void WriteHex(const uint8_t* bytes, int count);
  PostScriptFontEntry& FindFont(const TextStyle& style, int32_t sizeKey);
  // The base fonts' names, newest first, with "%%+" continuation lines.
  void WriteFontNames();
  // Each base font as an "%%IncludeFont: " line.
  void WriteIncludeFonts();
  // Each base font's Illustrator encoding block, newest first, the
  // Mac OS Roman vector for re-encoded fonts; then an empty line.
  void WriteFontEncodings();
  void FlushBuffer();
  // Sends bytes through the escape in blocks of at most
  // kMaxPassthroughBytes, each after its 16-bit count. False when the
  // printer refused one (the rest is not sent).
  bool SendPassthrough(const uint8_t* bytes, std::size_t count);

  // Base font entries, newest first.
  std::vector<const PostScriptFontEntry*> BaseFonts() const;

  CGdiRenderer* printerRenderer = nullptr;
  uint32_t escapeCode = kPostScriptPassthroughEscape;
  int32_t nesting = 0;
  bool measuring = false;    // nothing is written; text registers its fonts
  bool colorImages = true;   // false writes grey images
  bool outlineText = false;  // text as filled glyph outlines
  bool cmyk = false;
  int32_t hexColumn = 0;
  int32_t fontCounter = 0;
  // Set once a pass-through send failed; the page then lacks output.
  bool passthroughFailed = false;

 private:
  void SyncFromRenderer();
  void WriteImageMatrix(const DibImage& image);
  void WriteDottedLine(const Path& path, const LineStyle& line);
  void WriteStippledLine(const Path& path, const LineStyle& line);
  void WriteHatchedLine(const Path& path, const LineStyle& line);
  void DrawTextAsOutlines(int count, const Point& origin, const char* chars, const int32_t* advances,
                          const TextStyle& style);
  void DrawTextWithFonts(int count, const Point& origin, const char* chars, const int32_t* advances,
                         const TextStyle& style);
  std::vector<int32_t> RunAdvances(int count, const char* chars, const int32_t* advances,
                                   const TextStyle& style) const;

  TextSink sink_;
  std::deque<PostScriptFontEntry> fonts_;  // oldest first; entries keep their place as it grows
  std::map<std::pair<std::string, int32_t>, std::size_t> fontIndex_;  // (name, size key) to fonts_
  std::string buffer_;  // printer output not yet sent
  // Set while a region is filled in bands: a band still large is not cut again.
  bool fillingBands_ = false;
};

}  // namespace penmoor
