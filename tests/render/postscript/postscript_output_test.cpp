// The forms the PostScript renderer writes numbers, strings, colours,
// matrices and paths in, and the procedure set it defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>
#include <string>

#include "model/geometry/path.h"
#include "model/text/text_style.h"
#include "platform/fonts/installed_styles.h"
#include "render/postscript/postscript_procset.h"
#include "tests/render/postscript/postscript_capture.h"

namespace penmoor {
namespace {

// Calls a CPostScriptRenderer whose output collects in a string and compares that string with the
// expected PostScript. Take empties the string but leaves the renderer's state alone, so later
// checks on one renderer see only the newest text while fonts defined earlier stay defined. With
// measuring set, drawing writes nothing but still registers fonts, which the font lists then
// report. Most expected texts are exact, so a changed blank or line end in the output fails here.
TEST(PostScriptNumbers, FixedValuesDropTrailingZerosAndTruncate) {
  // Values are 16.16 fixed point, cut after five decimals: 3276 / 65536 is 0.049987..., written
  // 0.04998 where rounding would give 0.04999. INT32_MIN is listed because it has no positive
  // counterpart in 32 bits.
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
  // A delta is the first point minus the second. INT32_MAX - INT32_MIN is 4294967295, which does
  // not fit in 32 bits, so the subtraction has to be done in a wider type.
  out.renderer.WriteDelta({INT32_MAX, 0}, {INT32_MIN, 5});
  EXPECT_EQ(out.Take(), "0 -42 7 -8 4294967295 -5 ");
}

TEST(PostScriptStrings, EscapesAndTheLengthLimit) {
  const std::string plain(300, 'a');
  const std::string control(300, '\x01');
  // The limit of 250 counts characters as written, and an escape is never split. Plain letters
  // stop at exactly 250; after 62 escapes of four characters 248 are out, so a 63rd still goes and
  // makes 252. Bytes outside printable ASCII are written in octal.
  const struct {
    std::string chars;
    std::string text;
  } cases[] = {
      {"abc", "(abc) "},
      {"(a)\\", "(\\(a\\)\\\\) "},
      {"\t\x7F\x80\xFF~", "(\\011\\177\\200\\377~) "},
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
  // Red is the low byte of a colour. In CMYK, black is 1 less the largest channel and each ink is
  // what its channel lacks of that largest one. 0xFF336699 has red 0.6, green 0.4 and blue 0.2, so
  // the inks are 0, 0.2 and 0.4 and black is 0.4; the cut to fixed point turns these into 0.19999
  // and 0.39999.
  const struct {
    uint32_t colour;
    bool cmyk;
    const char* text;
  } cases[] = {
      {0xFF000000, false, "0 G\n"},
      {0xFFFFFFFF, false, "1 G\n"},
      {0xFF808080, false, "0.50196 G\n"},
      {0xFF808080, true, "0 0 0 0.49803 K\n"},
      {0xFF000000, true, "0 0 0 1 K\n"},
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
  // The shortest form is chosen: nothing for the identity, TL for a pure translation and CT for
  // the rest. The first four members are 16.16 fixed point, the translation is in whole units.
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
  // The last point differs from the first, so no CP follows. Each l takes the step from the point
  // before: (20, 10) after (10, 10) is written as 10 0.
  for (const Point& p : {Point{10, 10}, Point{20, 10}, Point{20, 30}}) Path::AppendPoint(open, p);
  out.renderer.WritePath(open);
  EXPECT_EQ(out.Take(), "10 10 M\n10 0 l\n0 20 l\n");

  Path curve;
  Path::AppendEntry(curve, {0, 0}, false);
  // One control point between two ends makes a quadratic curve. The cubic's control points lie two
  // thirds of the way from each end to it: 20 20 from (0, 0) and 40 20 from (60, 0). All three
  // pairs are relative to the start, as rcurveto needs.
  Path::AppendEntry(curve, {30, 30}, true);
  Path::AppendEntry(curve, {60, 0}, false);
  out.renderer.WritePath(curve);
  EXPECT_EQ(out.Take(), "0 0 M\n20 20 40 20 60 0 c\n");

  Path single;
  // A lone point gives no segment, so not even a moveto is written.
  Path::AppendPoint(single, {1, 1});
  out.renderer.WritePath(single);
  EXPECT_EQ(out.Take(), "");
}

TEST(PostScriptPaths, ObjectMatrixMovesPointsAndLineWidthMatrixBracketsTheDrawing) {
  CapturedPostScript out;
  // The object matrix is applied to the points before they are written: (0, 0) becomes 100 0, and
  // the relative step stays 10 0. The line width matrix is written out as CT instead, between GS
  // and GR, so its scale of 2 ends with this drawing.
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
  // The path appears twice because fill uses up the current path in PostScript. The fill goes
  // first, so that the line lies on top of it.
  out.renderer.DrawPath(open, &line, &fill);
  EXPECT_EQ(out.Take(), "GS\n[2 0 0 2 0 0] CT\n100 0 M\n10 0 l\n1 G\nF\n100 0 M\n10 0 l\n0 G\n30 S\nGR\n");
  out.renderer.measuring = true;
  out.renderer.DrawPath(open, &line, &fill);
  EXPECT_EQ(out.Take(), "");
}

TEST(PostScriptPaths, PatternedLinesDefineTheirPieceOnceAndPlaceItAlongThePath) {
  const struct {
    uint8_t kind;
    std::vector<int16_t> params;
    const char* definition;
    const char* call;
  } cases[] = {
      {kLineDotted, {60}, "save\n/d {GS TL\n", " d\n"},
      {kLineStipple, {2, 1, 1}, "save\n/d3 {GS TL dup scale\n", " d1\n"},
      {kLineHatched, {2, 1, 1, 1, 1, 1}, "save\n/s {stroke} bd\n0 G\n30 setlinewidth\n", " s\n"},
  };
  for (const auto& c : cases) {
    // Each kind is drawn once in place and once moved 1000 to the right by the object matrix.
    for (bool transformed : {false, true}) {
      CapturedPostScript out;
      if (transformed) {
        Matrix shift;
        Matrix::SetTranslation(1000, 0, shift);
        out.renderer.ConcatObjectMatrix(shift);
      }
      Path path;
      for (const Point& p : {Point{0, 0}, Point{2000, 0}, Point{2000, 1500}}) Path::AppendPoint(path, p);
      LineStyle line{};
      line.kind = c.kind;
      line.colour = 0xFF000000;
      line.width = 240;
      for (std::size_t i = 0; i < c.params.size(); ++i) line.params[i] = c.params[i];
      out.renderer.StrokeStyledPath(path, line);
      const std::string written = out.Take();
      // Searching backwards from position 0 can match only at the start, so this asks whether the
      // text begins with the definition.
      EXPECT_EQ(written.rfind(c.definition, 0), 0u) << int(c.kind) << "\n" << written.substr(0, 200);
      EXPECT_GT(std::count(written.begin(), written.end(), '\n'), 10) << int(c.kind);
      EXPECT_NE(written.find(c.call), std::string::npos) << int(c.kind);
      // This restore pairs with the save at the start, so the piece defined for one line is gone
      // after it.
      EXPECT_EQ(written.substr(written.size() - 8), "restore\n") << int(c.kind);
      // Placed by the object matrix: the pieces lie right of x = 900.
      if (transformed) {
        // The path starts at (0, 0) and was moved by 1000, so a piece placed at 0 0 would mean
        // that the matrix was not applied.
        EXPECT_EQ(written.find("\n0 0 "), std::string::npos) << int(c.kind);
      }
    }
  }
}

TEST(PostScriptProcedures, TheProcedureSetAsWritten) {
  // _K serves interpreters without setcmykcolor: it turns an ink into 1 - black - ink, no lower
  // than 0, and rolls it below the inks still to do. Three calls leave red, green and blue for
  // setrgbcolor, so 0 1 1 0 becomes 1 0 0.
  EXPECT_STREQ(kProcedureSet,
               "/bd {bind def} bind def\n/ld {load def} bd\n/xd {exch def} bd\n/G /setgray ld\n"
               "/R /setrgbcolor ld\n/_K {3 index add neg dup 0 lt {pop 0} if 3 1 roll} bd\n"
               "/K /setcmykcolor where {/setcmykcolor get} {{1 sub 4 1 roll _K _K _K setrgbcolor pop} bind} "
               "ifelse def\n/c /rcurveto ld\n/l /rlineto ld\n/M /moveto ld\n/CP /closepath ld\n/F {fill} bd\n"
               "/S {setlinewidth stroke} bd\n/IP {[] 0 setdash 1 setlinecap 1 setlinejoin} bd\n"
               "/TL /translate ld\n/CT /concat ld\n/GS /gsave ld\n/GR /grestore ld\n");
  // The set is kept in a dictionary inside userdict. Where that dictionary is already known it is
  // only opened again, and the definitions are skipped.
  const std::string prolog = PrinterProlog();
  EXPECT_EQ(prolog, std::string(kPostScriptNotice) +
                        "userdict /LkPenmoorDict known\n{LkPenmoorDict begin }\n"
                        "{userdict begin /LkPenmoorDict dup 35 dict def load end begin\n" +
                        kProcedureSet + "}ifelse\nend\n");
}

TEST(PostScriptProcedures, TheEncodingBlockPutsMacRomanAboveAscii) {
  const std::string block = EncodingBlock();
  // StandardEncoding has curly quotes at 39 and 96, so these two codes are replaced by the
  // straight quote and the grave accent.
  EXPECT_EQ(block.rfind("/PMEncoding StandardEncoding 256 array copy def\nPMEncoding 39/quotesingle put\n"
                        "PMEncoding 96/grave put\n/Adieresis /Aring ",
                        0),
            0u);
  EXPECT_NE(block.find("/lozenge\n/ydieresis /Ydieresis /fraction /currency "), std::string::npos);
  EXPECT_NE(block.find("/apple /Ograve /Uacute /Ucircumflex /Ugrave /dotlessi "), std::string::npos);
  // The names wait on the operand stack until astore puts 128 of them into codes 128 to 255. A
  // name missing from the list would shift others to wrong codes.
  EXPECT_NE(block.find("/caron\nPMEncoding 128 128 getinterval astore pop\n/En {findfont"), std::string::npos);
  const std::string tail = "/SF /setfont ld\n/FF /findfont ld\n/MFD {makefont def} bd\n/MFS {makefont setfont} bd\n";
  EXPECT_EQ(block.substr(block.size() - tail.size()), tail);
}

TextStyle FaceStyle(const char* face, int16_t size) {
  TextStyle style;
  style.SetDefault();
  style.SetFaceName(face);
  style.size = size;
  return style;
}

TEST(PostScriptText, FontsAreDefinedOnceAndEachCharacterIsPlaced) {
  CapturedPostScript out;
  // Each character starts at the sum of the advances before it: x is 10, then 110, then 230. The
  // last advance moves nothing here.
  const int32_t advances[3] = {100, 120, 140};
  out.renderer.DrawText(3, {10, 20}, "abc", advances, FaceStyle("Liberation Sans", 240));
  EXPECT_EQ(out.Take(),
            "GS\n/sf1 /LiberationSans EN\n/sf1_240 sf1 [240 0 0 -240 0 0] MFD\nsf1_240 SF\n0 G\n"
            "10 20 M\n(a) T\n110 20 M\n(b) T\n230 20 M\n(c) T\nGR\n");
  // The same font again needs no definition; another size only its scaling.
  out.renderer.DrawText(1, {0, 0}, "a", advances, FaceStyle("Liberation Sans", 240));
  EXPECT_EQ(out.Take(), "GS\nsf1_240 SF\n0 G\n0 0 M\n(a) T\nGR\n");
  out.renderer.DrawText(1, {0, 0}, "a", advances, FaceStyle("Liberation Sans", 480));
  EXPECT_EQ(out.Take(), "GS\n/sf1_480 sf1 [480 0 0 -480 0 0] MFD\nsf1_480 SF\n0 G\n0 0 M\n(a) T\nGR\n");
  // A face nobody has prints in Courier, in its own encoding.
  out.renderer.DrawText(1, {0, 0}, "a", advances, FaceStyle("No Such Face", 240));
  // The number goes on from sf1, and findfont stands where the first font had EN, since Courier is
  // not re-encoded.
  EXPECT_EQ(out.Take().substr(0, 30), "GS\n/sf2 /Courier findfont def\n");
}

TEST(PostScriptText, ReencodedTextGoesAsMacRomanAndDoubleBytePairsStayTogether) {
  CapturedPostScript out;
  const int32_t advances[4] = {100, 100, 100, 100};
  // Windows-1252 e acute, euro, quote left and a byte the set lacks.
  out.renderer.DrawText(4, {0, 0}, "\xE9\x80\x91\x81", advances, FaceStyle("Liberation Sans", 240));
  const std::string written = out.Take();
  // Octal 216 is 0x8E, e acute in Mac Roman, and 324 is 0xD4, its left single quote. A character
  // without a place there is written as a question mark.
  EXPECT_NE(written.find("(\\216) T\n"), std::string::npos) << written;
  EXPECT_NE(written.find("(?) T\n"), std::string::npos);
  EXPECT_NE(written.find("(\\324) T\n"), std::string::npos);

  TextStyle japanese = FaceStyle("No Such Face", 240);
  // Character set 128 is Shift-JIS, where 0x82 leads a pair. Both bytes go into one string and use
  // up both their advances, so x lands at 200.
  japanese.charSet = 128;
  out.renderer.DrawText(3, {0, 0}, "\x82\xA0x", advances, japanese);
  const std::string pair = out.Take();
  EXPECT_NE(pair.find("0 0 M\n(\\202\\240) T\n200 0 M\n(x) T\n"), std::string::npos) << pair;
}

TEST(PostScriptText, MeasuringRegistersFontsForTheListsAndWritesNothing) {
  CapturedPostScript out;
  out.renderer.measuring = true;
  out.renderer.DrawText(1, {0, 0}, "a", nullptr, FaceStyle("Liberation Sans", 240));
  out.renderer.DrawText(1, {0, 0}, "a", nullptr, FaceStyle("No Such Face", 240));
  // The same font in another size must not add a second name to the lists.
  out.renderer.DrawText(1, {0, 0}, "a", nullptr, FaceStyle("Liberation Sans", 480));
  EXPECT_EQ(out.Take(), "");
  out.renderer.WriteFontNames();
  EXPECT_EQ(out.Take(), "Courier LiberationSans \n");
  out.renderer.WriteIncludeFonts();
  EXPECT_EQ(out.Take(), "%%IncludeFont: Courier\n%%IncludeFont: LiberationSans\n");
  out.renderer.WriteFontEncodings();
  const std::string encodings = out.Take();
  // Courier has an empty list because it keeps its own encoding. For Liberation Sans only the
  // codes that change are listed; after a number the names count upwards by one.
  EXPECT_EQ(encodings.rfind("%%BeginEncoding: _Courier Courier\n[]/_Courier/Courier 0 Z\n%%EndEncoding\n"
                            "%%BeginEncoding: _LiberationSans LiberationSans\n[39/quotesingle 96/grave 128/Adieresis/",
                            0),
            0u)
      << encodings;
  // A .notdef holds the place of a name that is left out, such as degree after dagger; without it
  // the names that follow would slip down one code.
  EXPECT_NE(encodings.find("\n/dagger/.notdef/cent/sterling/section/bullet/paragraph/germandbls\n"
                           "/registered/copyright/trademark/acute/dieresis/.notdef/AE/Oslash\n"),
            std::string::npos)
      << encodings;
  EXPECT_NE(encodings.find("/caron]/_LiberationSans/LiberationSans 0 Z\n%%EndEncoding\n\n"), std::string::npos);
}

TEST(PostScriptText, FontNameListsBreakPastAHundredCharacters) {
  CapturedPostScript out;
  out.renderer.measuring = true;
  // Faces nobody has all print as Courier; installed families give their own names.
  int registered = 0;
  // The names come from the fonts installed on the machine, and there must be enough of them to
  // fill several lines.
  for (const InstalledFontStyle& style : ScalableFontStyles()) {
    TextStyle s = FaceStyle(style.family.c_str(), 240);
    s.bold = style.bold;
    s.italic = style.italic;
    out.renderer.DrawText(1, {0, 0}, "a", nullptr, s);
    ++registered;
  }
  out.Take();
  ASSERT_GT(registered, 10);
  out.renderer.WriteFontNames();
  const std::string names = out.Take();
  std::size_t line = 0;
  for (std::size_t start = 0, end; start < names.size(); start = end + 1) {
    end = names.find('\n', start);
    const std::string text = names.substr(start, end - start);
    // Lines after the first need %%+, the mark by which the document structuring conventions
    // continue a comment.
    if (line++ > 0 && !text.empty()) {
      EXPECT_EQ(text.rfind("%%+", 0), 0u) << text;
    }
    // A line is broken only after it has passed 100 characters and never inside a name, so the
    // bound leaves room for the prefix and one more name.
    EXPECT_LE(text.size(), 100u + 4u + 64u) << text;
  }
  EXPECT_GT(line, 2u);
}

}  // namespace
}  // namespace penmoor
