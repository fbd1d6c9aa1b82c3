// CPostScriptRenderer: its output path (sink and pass-through blocks),
// the number, string and matrix forms it writes, colours, paths, the font
// list, and binding to a printer.
#include "render/postscript/postscript_renderer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "model/geometry/curve.h"
#include "model/geometry/fixed.h"
#include "model/geometry/path.h"
#include "model/text/text_style.h"
#include "render/postscript/font_map.h"
#include "render/postscript/postscript_procset.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {
namespace {

// Five digits are the fewest that show every 16.16 fraction: 1/65536 gives 0.00001, while with
// four its zeros would all be stripped and leave a bare point.
constexpr int kFixedDigits = 5;
// Counts characters as written, escapes included. It is tested before each character, so an octal
// escape begun at 249 can bring the text to 253.
constexpr int kStringLimit = 250;
constexpr int kHexBytesPerLine = 64;
constexpr std::size_t kFormatBufferSize = 512;
constexpr int32_t kOne = 0x10000;
// The flag bits SyncFromRenderer takes from the printer's renderer; the others stay this
// renderer's own.
constexpr uint8_t kCopiedFlagsA = RenderFlagsA::OnlyChanged | RenderFlagsA::FullDrawing |
                                  RenderFlagsA::BlackAndWhite | 0x40;
constexpr uint8_t kCopiedFlagsB = RenderFlagsB::Printing | 0x02;
constexpr uint8_t kCopiedFlagsC = RenderFlagsC::SkipBackground;

// Only the bits named change: to 0x0C, from 0x03 and bits 0x06 give 0x0A.
void CopyBits(uint8_t& to, uint8_t from, uint8_t bits) {
  to = static_cast<uint8_t>((to & ~bits) | (from & bits));
}

}  // namespace

std::string PostScriptString(const char* chars, std::size_t count) {
  std::string text = "(";
  int used = 0;
  for (std::size_t i = 0; i < count && used < kStringLimit; ++i) {
    const auto c = static_cast<uint8_t>(chars[i]);
    if (c == '(' || c == ')' || c == '\\') {
      text.push_back('\\');
      text.push_back(static_cast<char>(c));
      used += 2;
    } else if (c < 32 || c > 126) {
      // Always three octal digits, so that a digit following in the text is not read as part of
      // the escape: byte 0xE9 becomes \351.
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      text += octal;
      used += 4;
    } else {
      text.push_back(static_cast<char>(c));
      ++used;
    }
  }
  text.push_back(')');
  return text;
}

CPostScriptRenderer::CPostScriptRenderer() : CRenderer(nullptr, nullptr) {}

// Clears the redirection only if it still points here, as another renderer may have taken it over.
// The printer's renderer is read here, so it must outlive this object.
CPostScriptRenderer::~CPostScriptRenderer() {
  if (printerRenderer && printerRenderer->redirect == this) printerRenderer->redirect = nullptr;
}

// Text goes to the sink, the printer or both. A text too long for the buffer is sent directly; the
// flush before it has then always run, which keeps the output in order.
void CPostScriptRenderer::Write(std::string_view text) {
  if (sink_) sink_(text);
  if (printerRenderer == nullptr) return;
  if (buffer_.size() + text.size() > kPassthroughBufferSize) FlushBuffer();
  if (text.size() > kPassthroughBufferSize) {
    SendPassthrough(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  } else {
    buffer_.append(text);
  }
}

void CPostScriptRenderer::FlushBuffer() {
  if (buffer_.empty()) return;
  SendPassthrough(reinterpret_cast<const uint8_t*>(buffer_.data()), buffer_.size());
  // Cleared even when sending failed, so the same bytes are not sent twice; passthroughFailed
  // keeps the failure.
  buffer_.clear();
}

bool CPostScriptRenderer::SendPassthrough(const uint8_t* bytes, std::size_t count) {
  if (printerRenderer == nullptr) return false;
  // Pieces of the buffer's size need no heap block, so a long text can
  // never be dropped for want of one.
  uint8_t block[kPassthroughBufferSize + 2];
  while (count > 0) {
    const std::size_t piece = std::min(count, kPassthroughBufferSize);
    // The block opens with its data length, low byte first: 300 is stored as 0x2C, 0x01.
    block[0] = static_cast<uint8_t>(piece & 0xFF);
    block[1] = static_cast<uint8_t>(piece >> 8);
    std::memcpy(block + 2, bytes, piece);
    // A result of 0 counts as failure too, and the pieces after it are not sent.
    if (printerRenderer->Device().Escape(static_cast<int32_t>(escapeCode), block, static_cast<int32_t>(piece + 2)) <= 0) {
      passthroughFailed = true;
      return false;
    }
    bytes += piece;
    count -= piece;
  }
  return true;
}

void CPostScriptRenderer::WriteInt(int32_t value) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, "%d", value);
  Write(std::string_view(text, static_cast<std::size_t>(n)));
}

void CPostScriptRenderer::WriteFixed(int32_t value) {
  std::string text;
  // In 64 bits even the lowest int32_t can be negated.
  int64_t magnitude = value;
  if (magnitude < 0) {
    text.push_back('-');
    magnitude = -magnitude;
  }
  text += std::to_string(magnitude >> 16);
  int64_t fraction = magnitude & 0xFFFF;
  if (fraction != 0) {
    text.push_back('.');
    // Each round moves the next decimal digit above bit 16. 0x18000 gives 1.5; 0x5555 gives
    // 0.33332, as further digits are cut, not rounded.
    for (int i = 0; i < kFixedDigits && fraction != 0; ++i) {
      fraction *= 10;
      text.push_back(static_cast<char>('0' + (fraction >> 16)));
      fraction &= 0xFFFF;
    }
    while (text.back() == '0') text.pop_back();
  }
  Write(text);
}

void CPostScriptRenderer::WriteFormat(const char* format, ...) {
  char text[kFormatBufferSize];
  va_list arguments;
  va_start(arguments, format);
  const int n = std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  // vsnprintf returns the full length even when it had to cut the text, hence the limit of 511
  // bytes. Longer text has to go through Write.
  if (n > 0) Write(std::string_view(text, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof text - 1)));
}

void CPostScriptRenderer::WriteString(const char* chars, int count) {
  Write(PostScriptString(chars, static_cast<std::size_t>(std::max(count, 0))) + " ");
}

void CPostScriptRenderer::WritePoint(const Point& p) {
  WriteFormat("%d %d ", p.x, p.y);
}

void CPostScriptRenderer::WriteDelta(const Point& p, const Point& from) {
  // The difference of two 32-bit coordinates may need 33 bits.
  WriteFormat("%lld %lld ", static_cast<long long>(p.x) - from.x, static_cast<long long>(p.y) - from.y);
}

void CPostScriptRenderer::WriteMatrix(const Matrix& m) {
  // The identity needs no output, and a pure translation takes the shorter TL. Otherwise the four
  // factors go out as 16.16 fractions, the offsets as whole numbers.
  if (Matrix::IsIdentity(m)) return;
  if (m.a == kOne && m.b == 0 && m.c == 0 && m.d == kOne) {
    WriteFormat("%d %d TL\n", m.tx, m.ty);
    return;
  }
  Write("[");
  for (int32_t v : {m.a, m.b, m.c, m.d}) {
    WriteFixed(v);
    WriteSpace();
  }
  WriteFormat("%d %d] CT\n", m.tx, m.ty);
}

void CPostScriptRenderer::SetColor(uint32_t colour) {
  // Red is in the low byte: 0x0000FF is pure red.
  const int32_t r = colour & 0xFF;
  const int32_t g = (colour >> 8) & 0xFF;
  const int32_t b = (colour >> 16) & 0xFF;
  auto fraction = [this](int32_t v) { WriteFixed(FixDiv(v, 255, 16)); };
  // With CMYK greys go as black ink too, so that every colour is CMYK.
  if (r == g && g == b && !cmyk) {
    fraction(r);
    Write(" G\n");
  } else if (!cmyk) {
    fraction(r);
    WriteSpace();
    fraction(g);
    WriteSpace();
    fraction(b);
    Write(" R\n");
  } else {
    // The same split into inks as DrawBitmap makes for CMYK pixels, so images and drawn colours
    // agree.
    const int32_t k = std::min({255 - r, 255 - g, 255 - b});
    for (int32_t v : {255 - r - k, 255 - g - k, 255 - b - k}) {
      fraction(v);
      WriteSpace();
    }
    fraction(k);
    Write(" K\n");
  }
}

// Writes the outline without painting it. Only the starting point is absolute; each piece is
// relative to where the one before ended, so none may be left out or reordered. A path counts as
// closed when its first and last entries are equal before the transformation.
void CPostScriptRenderer::WritePath(const Path& path) {
  if (path.count < 2) return;
  PathCurveIterator it;
  Path::BeginCurves(path, it);
  Point start;
  Matrix::TransformPoint(objectMatrix, it.current, start);
  WritePoint(start);
  Write("M\n");
  Curve c;
  while (PathCurveIterator::Next(it, c)) {
    Curve::Transform(c, objectMatrix, c);
    WriteCurve(c);
    Write("\n");
  }
  const PathEntry& first = path.entries[0];
  const PathEntry& last = path.entries[path.count - 1];
  if (first.x == last.x && first.y == last.y) Write("CP\n");
}

// The three offsets are all measured from the curve's start, as rcurveto expects, not from point
// to point. The current point must already be there.
void CPostScriptRenderer::WriteCurve(const Curve& c) {
  if (c.isLine) {
    WriteDelta(c.end, c.start);
    Write("l");
    return;
  }
  CubicCurve cubic;
  Curve::ToCubic(c, cubic);
  WriteDelta(cubic.p1, cubic.p0);
  WriteDelta(cubic.p2, cubic.p0);
  WriteDelta(cubic.p3, cubic.p0);
  Write("c");
}

void CPostScriptRenderer::WriteTextRun(const char* chars, int count) {
  WriteString(chars, count);
  Write("T\n");
}

void CPostScriptRenderer::WriteHex(const uint8_t* bytes, int count) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(static_cast<std::size_t>(count) * 2 + count / kHexBytesPerLine + 1);
  for (int i = 0; i < count; ++i) {
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0xF]);
    // hexColumn lasts from one call to the next: with rows of 40 bytes the first break falls 24
    // bytes into the second row.
    if (++hexColumn == kHexBytesPerLine) {
      text.push_back('\n');
      hexColumn = 0;
    }
  }
  Write(text);
}

// Entries are told apart by mapped name and size key, not by face, so two faces that both fall
// back to Courier share one. The flags kept are those of the style that came first.
PostScriptFontEntry& CPostScriptRenderer::FindFont(const TextStyle& style, int32_t sizeKey) {
  PostScriptFontEntry entry;
  entry.sizeKey = sizeKey;
  MapFontToPostScript(style, entry.postScriptName, &entry.flags);
  const auto key = std::make_pair(entry.postScriptName, sizeKey);
  const auto found = fontIndex_.find(key);
  if (found != fontIndex_.end()) return fonts_[found->second];
  // The index is taken before the push, when the size equals the position the new entry will get.
  fontIndex_.emplace(key, fonts_.size());
  fonts_.push_back(std::move(entry));
  return fonts_.back();
}

std::vector<const PostScriptFontEntry*> CPostScriptRenderer::BaseFonts() const {
  std::vector<const PostScriptFontEntry*> base;
  for (auto f = fonts_.rbegin(); f != fonts_.rend(); ++f) {
    if (f->sizeKey == 0) base.push_back(&*f);
  }
  return base;
}

void CPostScriptRenderer::WriteFontNames() {
  constexpr std::size_t kLineNames = 100;
  std::size_t total = 0;
  for (const PostScriptFontEntry* font : BaseFonts()) {
    total += font->postScriptName.size();
    // Starts a continuation line before the name that would pass the limit: of three names of 40
    // characters, the third moves down.
    if (total > kLineNames) {
      Write("\n%%+");
      total = 0;
    }
    Write(font->postScriptName);
    WriteSpace();
  }
  Write("\n");
}

void CPostScriptRenderer::WriteIncludeFonts() {
  for (const PostScriptFontEntry* font : BaseFonts()) WriteFormat("%%%%IncludeFont: %s\n", font->postScriptName.c_str());
}

void CPostScriptRenderer::WriteFontEncodings() {
  for (const PostScriptFontEntry* font : BaseFonts()) {
    const char* name = font->postScriptName.c_str();
    WriteFormat("%%%%BeginEncoding: _%s %s\n[", name, name);
    // Without the flag the brackets stay empty and the font keeps its own encoding. The vector
    // goes through Write because it is longer than WriteFormat's buffer.
    if (font->flags & kReencodeFontFlag) Write(IllustratorEncodingVector());
    WriteFormat("]/_%s/%s 0 Z\n%%%%EndEncoding\n", name, name);
  }
  Write("\n");
}

void CPostScriptRenderer::SyncFromRenderer() {
  const CGdiRenderer& from = *printerRenderer;
  currentMatrix = from.currentMatrix;
  lineWidthMatrix = from.lineWidthMatrix;
  objectMatrix = from.objectMatrix;
  deviceClip = from.deviceClip;
  drawingClip = from.drawingClip;
  objectMatrixApplied = from.objectMatrixApplied;
  UpdateTransform();
  // Set again so that the printer's clip is the one in force, whatever UpdateTransform did to it.
  drawingClip = from.drawingClip;
  CopyBits(flagsA, from.flagsA, kCopiedFlagsA);
  CopyBits(flagsB, from.flagsB, kCopiedFlagsB);
  CopyBits(flagsC, from.flagsC, kCopiedFlagsC);
}

// The renderer and escape code must be set before anything is written, since copying the state
// reads the one and flushing needs both. The flush gets the prolog to the device before the blank
// is drawn.
void CPostScriptRenderer::AttachToPrinter(CGdiRenderer& gdiRenderer, uint32_t code) {
  printerRenderer = &gdiRenderer;
  escapeCode = code;
  gdiRenderer.redirect = this;
  SyncFromRenderer();
  outlineText = true;
  Write(PrinterProlog());
  FlushBuffer();
  gdiRenderer.Device().ExtTextOut(0, 0, " ", 1, nullptr);
}

// Needs AttachToPrinter first, for the renderer to copy from and for the dictionary its prolog
// defines. Only the outermost call writes. The dictionary is fetched through userdict, which is
// closed again, so a single one stays open.
void CPostScriptRenderer::BeginPassthrough() {
  if (nesting++ > 0) return;
  SyncFromRenderer();
  Write("gsave\nuserdict begin LkPenmoorDict end begin\nIP\n");
}

void CPostScriptRenderer::EndPassthrough() {
  // An end without its beginning would close the printer's own state.
  if (nesting <= 0 || --nesting > 0) return;
  // Undoes the outermost beginning in reverse order: end closes the dictionary, grestore brings
  // back the graphics state. The flush keeps the block ahead of whatever is drawn on the device
  // next.
  Write("end\ngrestore\n");
  FlushBuffer();
}

}  // namespace penmoor
