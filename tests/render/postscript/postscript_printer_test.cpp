// The PostScript renderer bound to a printing GDI renderer: the prolog,
// the bracket around each redirected operation, and the pass-through
// blocks the printer receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/geometry/path.h"
#include "model/text/text_style.h"
#include "platform/metafile/recording_device_context.h"
#include "render/postscript/postscript_procset.h"
#include "render/postscript/postscript_renderer.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {
namespace {

// A printer that takes pass-through escapes (until told to refuse) and
// keeps each block as it came.
class PassthroughPrinter : public RecordingDeviceContext {
 public:
  PassthroughPrinter() : RecordingDeviceContext(MetafileKind::kEnhanced, ReferenceDevice{}) {}
  // The code is stored before the refusal test, so codes logs each attempt and blocks only what
  // was taken. With refuseAfter 1 the first block is kept and the second gets -1.
  int Escape(int32_t code, const uint8_t* input, int32_t size) override {
    codes.push_back(code);
    if (refuseAfter >= 0 && static_cast<int>(blocks.size()) >= refuseAfter) return -1;
    // The length comes from size, not from the count inside the block, so Received can hold the
    // two against each other.
    blocks.emplace_back(reinterpret_cast<const char*>(input), static_cast<std::size_t>(size));
    return 1;
  }
  bool ExtTextOut(int32_t x, int32_t y, const char* bytes, int32_t count, const int32_t* spacings) override {
    texts.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + std::string(bytes, count));
    return RecordingDeviceContext::ExtTextOut(x, y, bytes, count, spacings);
  }
  // The blocks' bytes after their counts, each count checked.
  std::string Received() const {
    std::string all;
    for (const std::string& b : blocks) {
      EXPECT_GE(b.size(), 2u);
      // The count is two bytes, low byte first: 2048 arrives as 00 08. Without the casts, a byte
      // of 0x80 or more would turn negative where char is signed.
      const std::size_t count = static_cast<uint8_t>(b[0]) | static_cast<uint8_t>(b[1]) << 8;
      EXPECT_EQ(count + 2, b.size());
      all += b.substr(2);
    }
    return all;
  }

  std::vector<int32_t> codes;
  std::vector<std::string> blocks;
  std::vector<std::string> texts;
  // Negative takes every block; n refuses once n blocks are held, so clearing blocks starts the
  // count again.
  int refuseAfter = -1;
};

class BoundPostScript : public ::testing::Test {
 protected:
  BoundPostScript() {
    // Flags and matrix go into gdi before a test attaches ps, which picks them up. 0x8000 is a
    // half in 16.16 and comes out as 0.5 in the matrix a drawing sends.
    gdi.flagsA |= RenderFlagsA::FullDrawing;
    gdi.flagsB |= RenderFlagsB::Printing;
    Matrix::SetScale(0x8000, 0x8000, view);
    gdi.ConcatMatrix(view);
  }

  PassthroughPrinter printer;
  CGdiRenderer gdi{&printer, nullptr};
  CPostScriptRenderer ps;
  Matrix view;
};

TEST_F(BoundPostScript, AttachingSendsTheDictionaryAndDrawsABlank) {
  ps.AttachToPrinter(gdi, kPassthroughEscape);
  EXPECT_EQ(gdi.redirect, &ps);
  EXPECT_TRUE(ps.outlineText);
  EXPECT_EQ(printer.Received(), PrinterProlog());
  // One 19 for each kept block: a different code fails this, and so does an escape whose block was
  // refused.
  EXPECT_EQ(printer.codes, std::vector<int32_t>(printer.blocks.size(), 19));
  EXPECT_EQ(printer.texts, std::vector<std::string>{"0,0: "});
  EXPECT_EQ(ps.currentMatrix.a, 0x8000);
  EXPECT_TRUE(ps.flagsB & RenderFlagsB::Printing);
}

TEST_F(BoundPostScript, EachRedirectedOperationIsOneBracketStartingFromThePrintersState) {
  ps.AttachToPrinter(gdi, kPostScriptPassthroughEscape);
  // Drops the prolog sent on attaching, so that Received holds the drawing alone.
  printer.blocks.clear();
  Path square;
  MakeRectPath(square, {0, 100, 0, 100});
  FillStyle fill{};
  fill.colour = 0xFF0000FF;
  gdi.DrawPath(square, nullptr, &fill);
  const std::string sent = printer.Received();
  // With position 0 rfind can match only at the start, so this is a prefix test. In the prefix,
  // userdict is open just while LkPenmoorDict is looked up, which leaves one dictionary for the
  // final end to close.
  EXPECT_EQ(sent.rfind("gsave\nuserdict begin LkPenmoorDict end begin\nIP\nGS\n[0.5 0 0 0.5 0 0] CT\n0 0 M\n", 0), 0u)
      << sent;
  const std::string end = "1 0 0 R\nF\nGR\nend\ngrestore\n";
  EXPECT_EQ(sent.substr(sent.size() - end.size()), end);
  EXPECT_EQ(printer.blocks.size(), 1u);

  // Nested brackets send once, at the outermost end.
  printer.blocks.clear();
  // The square's own bracket now ends inside this one, so its output has to wait for the outer
  // EndPassthrough.
  ps.BeginPassthrough();
  gdi.DrawPath(square, nullptr, &fill);
  EXPECT_TRUE(printer.blocks.empty());
  ps.EndPassthrough();
  EXPECT_EQ(printer.blocks.size(), 1u);
}

TEST_F(BoundPostScript, LongOutputGoesInBlocksWhoseCountsNeverWrap) {
  ps.AttachToPrinter(gdi, kPostScriptPassthroughEscape);
  const struct {
    std::size_t length;
    std::size_t blocks;
  } cases[] = {{100, 1}, {2048, 1}, {2049, 2}, {65535, 32}, {65536, 32}, {65537, 33}, {200000, 98}};
  // Full blocks hold 2048 bytes: 65537 is 32 * 2048 + 1, hence 33 blocks, and 200000 / 2048 = 97.7
  // rounds up to 98.
  for (const auto& c : cases) {
    printer.blocks.clear();
    const std::string text(c.length, 'x');
    ps.Write(text);
    ps.FlushBuffer();
    EXPECT_EQ(printer.blocks.size(), c.blocks) << c.length;
    EXPECT_EQ(printer.Received(), text) << c.length;
    for (const std::string& b : printer.blocks) EXPECT_LE(b.size(), kPassthroughBufferSize + 2);
  }
  // Short texts gather into one block.
  printer.blocks.clear();
  // 100 writes of 10 bytes make 1000, less than one block, so nothing needs to leave before the
  // flush.
  for (int i = 0; i < 100; ++i) ps.Write("abcdefghij");
  ps.FlushBuffer();
  EXPECT_EQ(printer.blocks.size(), 1u);
}

TEST_F(BoundPostScript, ARefusedBlockStopsTheSendAndIsRemembered) {
  ps.AttachToPrinter(gdi, kPostScriptPassthroughEscape);
  printer.blocks.clear();
  printer.refuseAfter = 1;
  // 5000 bytes need three blocks (2048, 2048, 904). The second is refused, so one is held and the
  // call reports failure.
  EXPECT_FALSE(ps.SendPassthrough(reinterpret_cast<const uint8_t*>(std::string(5000, 'y').data()), 5000));
  EXPECT_EQ(printer.blocks.size(), 1u);
  EXPECT_TRUE(ps.passthroughFailed);
}

TEST_F(BoundPostScript, PrintedTextGoesAsGlyphOutlinesOneCharacterOrPairAtATime) {
  ps.AttachToPrinter(gdi, kPostScriptPassthroughEscape);
  printer.blocks.clear();
  TextStyle style;
  style.SetDefault();
  style.SetFaceName("Liberation Sans");
  style.styleFlags |= kStyleTrueType;
  const int32_t advances[3] = {100, 100, 100};
  ps.DrawText(3, {0, 0}, "AB ", advances, style);
  ps.FlushBuffer();
  std::string sent = printer.Received();
  std::size_t glyphs = 0;
  // Each glyph opens with its own "GS [". The GS of a bracket is followed by a line end and is not
  // counted; the blank at the end of the text counts as a glyph too.
  for (std::size_t i = sent.find("GS ["); i != std::string::npos; i = sent.find("GS [", i + 1)) ++glyphs;
  EXPECT_EQ(glyphs, 3u);
  EXPECT_NE(sent.find("c\n"), std::string::npos);
  EXPECT_EQ(sent.find(" T\n"), std::string::npos);

  // A lead byte of a double-byte set takes its trail byte along.
  printer.blocks.clear();
  // Character set 128 is Shift-JIS, where 0x82 opens a two-byte character: the three bytes make
  // two glyphs, the pair and the A.
  style.charSet = 128;
  style.SetFaceName("Liberation Sans");
  const char pair[] = {'\x82', '\xA0', 'A'};
  ps.DrawText(3, {0, 0}, pair, advances, style);
  ps.FlushBuffer();
  sent = printer.Received();
  glyphs = 0;
  for (std::size_t i = sent.find("GS ["); i != std::string::npos; i = sent.find("GS [", i + 1)) ++glyphs;
  EXPECT_EQ(glyphs, 2u);
}

TEST_F(BoundPostScript, TheGdiRendererBracketsTextAndBitmapsToo) {
  ps.AttachToPrinter(gdi, kPostScriptPassthroughEscape);
  printer.blocks.clear();
  DibImage image;
  ASSERT_TRUE(image.Create(2, 2, kImage8Bit));
  image.frame = {0, 40, 0, 40};
  gdi.DrawBitmap(image);
  const std::string sent = printer.Received();
  EXPECT_EQ(sent.rfind("gsave\n", 0), 0u);
  EXPECT_NE(sent.find("colorimage"), std::string::npos);
  EXPECT_EQ(sent.substr(sent.size() - 13), "end\ngrestore\n");
}

}  // namespace
}  // namespace penmoor
