// The forms the PostScript renderer writes numbers, strings, colours,
// matrices and paths in, and the procedure set it defines.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/geometry/path.h"
#include "render/postscript/postscript_procset.h"
#include "tests/render/postscript/postscript_capture.h"

namespace penmoor {
namespace {

TEST(PostScriptNumbers, FixedValuesDropTrailingZerosAndTruncate) {
  const struct {
    int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},          {0x10000, "1"},          {0x18000, "1.5"},   {-0x8000, "-0.5"},
      {3276, "0.04998"}, {-3276, "-0.04998"},    {1, "0.00001"},     {-0x10000, "-1"},
      {0x7FFFFFFF, "32767.99998"}, {INT32_MIN, "-32768"}, {0x28000 + 0x1000, "2.5625"},
  };
  for (const auto& c : cases) {
    CapturedPostScript out;
    out.renderer.WriteFixed(c.value);
    EXPECT_EQ(out.Take(), c.text) << c.value;
  }
}

TEST(PostScriptNumbers, IntegersPointsAndDeltas) {
  CapturedPostScript out;
  out.renderer.WriteInt(0);
  out.renderer.WriteSpace();
  out.renderer.WriteInt(-42);
  out.renderer.WriteSpace();
  out.renderer.WritePoint({7, -8});
  out.renderer.WriteDelta({INT32_MAX, 0}, {INT32_MIN, 5});
  EXPECT_EQ(out.Take(), "0 -42 7 -8 4294967295 -5 ");
}

TEST(PostScriptStrings, EscapesAndTheLengthLimit) {
  const std::string plain(300, 'a');
  const std::string control(300, '\x01');
  const struct {
    std::string chars;
    std::string text;
  } cases[] = {
      {"abc", "(abc) "},
      {"(a)\\", "(\\(a\\)\\\\) "},
      {"\t\x7F\x80\xFF", "(\\011\x7F\\200\\377) "},
      {plain, "(" + std::string(250, 'a') + ") "},
      {control, "(" + [] {
         std::string s;
         for (int i = 0; i < 63; ++i) s += "\\001";
         return s;
       }() + ") "},
      {"", "() "},
  };
  for (const auto& c : cases) {
    CapturedPostScript out;
    out.renderer.WriteString(c.chars.data(), static_cast<int>(c.chars.size()));
    EXPECT_EQ(out.Take(), c.text) << c.chars.substr(0, 10);
  }
}

TEST(PostScriptColours, GreyRgbAndCmyk) {
  const struct {
    uint32_t colour;
    bool cmyk;
    const char* text;
  } cases[] = {
      {0xFF000000, false, "0 G\n"},
      {0xFFFFFFFF, false, "1 G\n"},
      {0xFF808080, true, "0.50196 G\n"},
      {0xFF0000FF, false, "1 0 0 R\n"},
      {0xFF0000FF, true, "0 1 1 0 K\n"},
      {0xFFFF0000, false, "0 0 1 R\n"},
      {0xFF336699, true, "0 0.19999 0.39999 0.39999 K\n"},
  };
  for (const auto& c : cases) {
    CapturedPostScript out;
    out.renderer.cmyk = c.cmyk;
    out.renderer.SetColor(c.colour);
    EXPECT_EQ(out.Take(), c.text) << std::hex << c.colour;
  }
}

TEST(PostScriptMatrices, IdentityTranslationAndGeneral) {
  const struct {
    Matrix m;
    const char* text;
  } cases[] = {
      {{0x10000, 0, 0, 0x10000, 0, 0}, ""},
      {{0x10000, 0, 0, 0x10000, -5, 46}, "-5 46 TL\n"},
      {{3276, 0, 0, -3276, -5, 46}, "[0.04998 0 0 -0.04998 -5 46] CT\n"},
      {{0, 0x10000, -0x10000, 0, 0, 0}, "[0 1 -1 0 0 0] CT\n"},
  };
  for (const auto& c : cases) {
    CapturedPostScript out;
    out.renderer.WriteMatrix(c.m);
    EXPECT_EQ(out.Take(), c.text);
  }
}

TEST(PostScriptPaths, ClosedPathsCloseAndCurvesGoAsRelativeCubics) {
  CapturedPostScript out;
  Path rect;
  ASSERT_EQ(MakeRectPath(rect, {0, 100, 0, 50}), 0);
  out.renderer.WritePath(rect);
  const std::string closed = out.Take();
  EXPECT_EQ(closed.substr(0, 6), "0 0 M\n");
  EXPECT_EQ(closed.substr(closed.size() - 3), "CP\n");

  Path open;
  for (const Point& p : {Point{10, 10}, Point{20, 10}, Point{20, 30}}) Path::AppendPoint(open, p);
  out.renderer.WritePath(open);
  EXPECT_EQ(out.Take(), "10 10 M\n10 0 l\n0 20 l\n");

  Path curve;
  Path::AppendEntry(curve, {0, 0}, false);
  Path::AppendEntry(curve, {30, 30}, true);
  Path::AppendEntry(curve, {60, 0}, false);
  out.renderer.WritePath(curve);
  EXPECT_EQ(out.Take(), "0 0 M\n20 20 40 20 60 0 c\n");

  Path single;
  Path::AppendPoint(single, {1, 1});
  out.renderer.WritePath(single);
  EXPECT_EQ(out.Take(), "");
}

TEST(PostScriptPaths, ObjectMatrixMovesPointsAndLineWidthMatrixBracketsTheDrawing) {
  CapturedPostScript out;
  Matrix::SetTranslation(100, 0, out.renderer.objectMatrix);
  Matrix::SetScale(0x20000, 0x20000, out.renderer.lineWidthMatrix);
  Path open;
  Path::AppendPoint(open, {0, 0});
  Path::AppendPoint(open, {10, 0});
  LineStyle line{};
  line.colour = 0xFF000000;
  line.width = 30;
  FillStyle fill{};
  fill.colour = 0xFFFFFFFF;
  out.renderer.DrawPath(open, &line, &fill);
  EXPECT_EQ(out.Take(), "GS\n[2 0 0 2 0 0] CT\n100 0 M\n10 0 l\n1 G\nF\n100 0 M\n10 0 l\n0 G\n30 S\nGR\n");
  out.renderer.measuring = true;
  out.renderer.DrawPath(open, &line, &fill);
  EXPECT_EQ(out.Take(), "");
}

TEST(PostScriptProcedures, TheProcedureSetAsWritten) {
  EXPECT_STREQ(kProcedureSet,
               "/bd {bind def} bind def\n/ld {load def} bd\n/xd {exch def} bd\n/G /setgray ld\n"
               "/R /setrgbcolor ld\n/_K {3 index add neg dup 0 lt {pop 0} if 3 1 roll} bd\n"
               "/K /setcmykcolor where {/setcmykcolor get} {{1 sub 4 1 roll _K _K _K setrgbcolor pop} bind} "
               "ifelse def\n/c /rcurveto ld\n/l /rlineto ld\n/M /moveto ld\n/CP /closepath ld\n/F {fill} bd\n"
               "/S {setlinewidth stroke} bd\n/IP {[] 0 setdash 1 setlinecap 1 setlinejoin} bd\n"
               "/TL /translate ld\n/CT /concat ld\n/GS /gsave ld\n/GR /grestore ld\n");
  const std::string prolog = PrinterProlog();
  EXPECT_EQ(prolog, std::string(kPostScriptNotice) +
                        "userdict /LkPenmoorDict known\n{LkPenmoorDict begin }\n"
                        "{userdict begin /LkPenmoorDict dup 35 dict def load end begin\n" +
                        kProcedureSet + "}ifelse\nend\n");
}

TEST(PostScriptProcedures, TheEncodingBlockPutsMacRomanAboveAscii) {
  const std::string block = EncodingBlock();
  EXPECT_EQ(block.rfind("/PMEncoding StandardEncoding 256 array copy def\nPMEncoding 39/quotesingle put\n"
                        "PMEncoding 96/grave put\n/Adieresis /Aring ",
                        0),
            0u);
  EXPECT_NE(block.find("/lozenge\n/ydieresis /Ydieresis /fraction /currency "), std::string::npos);
  EXPECT_NE(block.find("/apple /Ograve /Uacute /Ucircumflex /Ugrave /dotlessi "), std::string::npos);
  EXPECT_NE(block.find("/caron\nPMEncoding 128 128 getinterval astore pop\n/En {findfont"), std::string::npos);
  const std::string tail = "/SF /setfont ld\n/FF /findfont ld\n/MFD {makefont def} bd\n/MFS {makefont setfont} bd\n";
  EXPECT_EQ(block.substr(block.size() - tail.size()), tail);
}

}  // namespace
}  // namespace penmoor
