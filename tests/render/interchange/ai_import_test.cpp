// Illustrator import: the operators as tables of small files, the reader's
// limits (groups, long paths, huge numbers, later versions' operators),
// text placement and the DOS EPS header.
#include <set>
#include <string>

#include "model/text/pic_text.h"
#include "render/interchange/import_range.h"
#include "tests/render/interchange/ai_import_fixture.h"
#include "tests/support/decimal_comma_locale.h"

namespace penmoor {
namespace {

// Colours keep red in the lowest byte, then green and blue, with FF on top: cyan is 0xFFFFFF00 and
// yellow 0xFF00FFFF.
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
// The path is left open at its third point. Stroking it with S gives two edges; filling it, or
// closing it with s, adds the diagonal as a third.
const std::string kTriangle = "0 0 m\n100 0 L\n100 100 L\n";

// One small file and what its only shape must hold. An empty set means that no such fill or line
// may be there. Widths are in twentieths of a point, and lineEdges counts those of the edges that
// carry a line.
struct PaintCase {
  const char* what;
  std::string art;
  std::set<uint32_t> fills;
  std::set<uint32_t> lines;
  std::set<int16_t> widths;
  int edges;
  int lineEdges;
};

TEST_F(AiImportTest, PaintOperatorsAndColoursMakeTheShapesTheySay) {
  // Rows that set no colour or width show the defaults: black fill, black line, 1 point (20 units)
  // wide. In the fill and stroke row the closing edge bounds the fill but has no line, hence 3
  // edges and 2 with lines. Half grey is 127.5 of 255 and must come out as 0x80, while the half
  // tint of the custom black gives 0x7F.
  const PaintCase cases[] = {
      {"black from CMYK", "0 0 0 1 k\n" + kTriangle + "f", {kOpaqueBlack}, {}, {}, 3, 0},
      {"white from grey", "1 g\n" + kTriangle + "F", {kOpaqueWhite}, {}, {}, 3, 0},
      {"half grey", "0.5 g\n" + kTriangle + "F", {0xFF808080}, {}, {}, 3, 0},
      {"cyan", "1 0 0 0 k\n" + kTriangle + "F", {0xFFFFFF00}, {}, {}, 3, 0},
      {"custom colour without ink", "0 0 0 0 (Spot) 0.5 x\n" + kTriangle + "F", {kOpaqueWhite}, {}, {}, 3, 0},
      {"custom black at half tint", "0 0 0 1 (Black) 0.5 x\n" + kTriangle + "F", {0xFF7F7F7F}, {}, {}, 3, 0},
      {"grey above 1 clamps", "2 g\n" + kTriangle + "F", {kOpaqueWhite}, {}, {}, 3, 0},
      {"grey below 0 clamps", "-1 g\n" + kTriangle + "F", {kOpaqueBlack}, {}, {}, 3, 0},
      {"ink above 1 clamps", "0 0 0 3 k\n" + kTriangle + "F", {kOpaqueBlack}, {}, {}, 3, 0},
      {"stroke only", "0.5 G\n3 w\n" + kTriangle + "S", {}, {0xFF808080}, {60}, 2, 2},
      {"closing stroke", "1 0 0 0 K\n" + kTriangle + "s", {}, {0xFFFFFF00}, {20}, 3, 3},
      {"fill and stroke", "1 g\n" + kTriangle + "B", {kOpaqueWhite}, {kOpaqueBlack}, {20}, 3, 2},
      {"huge width saturates", "1e9 w\n" + kTriangle + "S", {}, {kOpaqueBlack}, {INT16_MAX}, 2, 2},
      {"negative width is no line", "-2 w\n" + kTriangle + "B", {kOpaqueBlack}, {}, {}, 3, 0},
  };
  for (const PaintCase& c : cases) {
    // Import returns whatever hangs under the root, so without a fresh root the shapes and
    // messages of the row before would be counted again.
    Reset();
    const std::vector<ShapeSummary> shapes = Shapes(c.art);
    ASSERT_EQ(shapes.size(), 1u) << c.what;
    EXPECT_EQ(shapes[0].fillColours, c.fills) << c.what;
    EXPECT_EQ(shapes[0].lineColours, c.lines) << c.what;
    EXPECT_EQ(shapes[0].lineWidths, c.widths) << c.what;
    EXPECT_EQ(shapes[0].edges, c.edges) << c.what;
    EXPECT_EQ(shapes[0].lineEdges, c.lineEdges) << c.what;
    EXPECT_FALSE(Complained()) << c.what;
  }
}

// The curve operators here have no current point to start from, a lone m gives no edge to paint,
// and N ends the path so that the S behind it finds none. The import still has to succeed with 0.
TEST_F(AiImportTest, OperatorsThatNeedAPathIgnoreAnEmptyOne) {
  for (const char* art : {"h\nF", "10 10 20 20 v\nf", "10 10 20 20 V\nS", "10 10 20 20 y\nb", "10 10 20 20 Y\ns",
                          "10 10 20 20 30 30 c\nB", "f", "b", "s", "0 0 m\nf", "0 0 m\n100 0 L\nN\nS"}) {
    Reset();
    EXPECT_TRUE(Shapes(art).empty()) << art;
    EXPECT_EQ(result, 0) << art;
  }
}

TEST_F(AiImportTest, CurvesReachTheirEnds) {
  // C and c give both control points. v takes the current point as the first one, and y takes the
  // end as the second, so both rise less: 44.4 points, or 889 units, against 75 points, or 1500
  // units. The limit of -700 below holds for the four of them.
  const char* curves[] = {"0 0 m\n0 100 100 100 100 0 C\nS", "0 0 m\n100 100 100 0 v\nS",
                          "0 0 m\n0 100 100 0 y\nS", "0 0 m\n0 100 100 100 100 0 c\nS"};
  for (const char* art : curves) {
    Reset();
    const std::vector<ShapeSummary> shapes = Shapes(art);
    ASSERT_EQ(shapes.size(), 1u) << art;
    EXPECT_EQ(shapes[0].bounds.xmin, 0) << art;
    EXPECT_EQ(shapes[0].bounds.xmax, 2000) << art;
    EXPECT_EQ(shapes[0].bounds.ymax, 0) << art;
    EXPECT_LT(shapes[0].bounds.ymin, -700) << art;  // the bulge is upward: y grows downward
  }
}

TEST_F(AiImportTest, NumbersPastTheirRangeSaturate) {
  // 1e400 is more than a double can hold and 1e-400 less than its smallest value, so this tries
  // the reading of the numbers as well as the clamping. The y values change sign on the way in:
  // 1e12 ends at -kImportRange and -1e400 at +kImportRange.
  const std::vector<ShapeSummary> shapes = Shapes("-1e12 1e12 m\n1e300 -1e400 L\n1e9 1e-400 L\nS");
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].bounds.xmin, -kImportRange);
  EXPECT_EQ(shapes[0].bounds.xmax, kImportRange);
  EXPECT_EQ(shapes[0].bounds.ymin, -kImportRange);
  EXPECT_EQ(shapes[0].bounds.ymax, kImportRange);
}

TEST_F(AiImportTest, NumbersReadTheSameInADecimalCommaLocale) {
  // The locale holds as long as this object lives. A reader that follows it would stop at the
  // point and take 1.5 as 1 and 10.25 as 10, giving a width of 20 and an xmax of 200 in place of
  // 30 and 205.
  const DecimalCommaScope comma;
  if (!comma.SkipReason().empty()) GTEST_SKIP() << comma.SkipReason();
  // Without this the test could pass in the ordinary locale and prove nothing.
  ASSERT_TRUE(comma.Active());
  const std::vector<ShapeSummary> shapes = Shapes("0.5 G\n1.5 w\n0 0 m\n10.25 0 L\nS");
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].lineColours, (std::set<uint32_t>{0xFF808080}));
  EXPECT_EQ(shapes[0].lineWidths, (std::set<int16_t>{30}));
  EXPECT_EQ(shapes[0].bounds.xmax, 205);
}

TEST_F(AiImportTest, DashesTakeTheirTwoLengthsOrFallBackToSolid) {
  // Lengths are turned into twentieths of a point, so [4 2] becomes 80 and 40. No lengths at all
  // or a gap of 0 means a solid line with both parameters 0, and 1e9 stops at the largest int16_t.
  struct {
    const char* dash;
    uint8_t kind;
    int16_t dashLength, gap;
  } cases[] = {{"[4 2]0 d", kLineDashed, 80, 40}, {"[]0 d", kLineSolid, 0, 0}, {"[4 0]0 d", kLineSolid, 0, 0},
               {"[1e9 1]0 d", kLineDashed, INT16_MAX, 20}};
  for (const auto& c : cases) {
    Reset();
    const std::vector<CPicObj*> made = Import(AiDocument(std::string(c.dash) + "\n" + kTriangle + "S"));
    ASSERT_EQ(made.size(), 1u) << c.dash;
    LineStyle line;
    // Style 1 is the first line style of the map, as 0 stands for no line. The shape is new, so
    // this is the style that the stroke has just made.
    GetLineStyle(static_cast<CPicShape*>(made[0])->map, 1, line);
    EXPECT_EQ(line.kind, c.kind) << c.dash;
    EXPECT_EQ(line.params[0], c.dashLength) << c.dash;
    EXPECT_EQ(line.params[1], c.gap) << c.dash;
  }
}

// Counts the parents between the object and the root, so a direct child has depth 0. The object
// must lie below the root, since the loop stops nowhere else.
int Depth(const CPicObj* object, const CPicObj* root) {
  int depth = 0;
  for (; object->parent != root; object = object->parent) ++depth;
  return depth;
}

// The innermost object made: the frontmost leaf of the tree.
const CPicObj* Innermost(const CPicObj* object) {
  while (object->frontmost != nullptr) object = object->frontmost;
  // Without children the object itself comes back.
  return object;
}

TEST_F(AiImportTest, GroupsNestToTwentyFourAndIgnoredOnesCloseNothing) {
  const std::string path = kTriangle + "S\n";
  struct {
    int begins, ends, depth;
  } cases[] = {{3, 1, 2}, {24, 0, 24}, {26, 2, 24}, {26, 3, 23}, {30, 30, 0}};
  for (const auto& c : cases) {
    Reset();
    std::string art;
    for (int i = 0; i < c.begins; ++i) art += "u\n";
    for (int i = 0; i < c.ends; ++i) art += "U\n";
    art += "0 g\n" + path;
    const std::vector<CPicObj*> made = Import(AiDocument(art));
    ASSERT_FALSE(made.empty());
    const CPicObj* shape = Innermost(root);
    // The edge count tells the drawn path from an empty shape.
    EXPECT_TRUE(dynamic_cast<const CPicShape*>(shape) && static_cast<const CPicShape*>(shape)->map.edgeCount > 0)
        << c.begins << "/" << c.ends;
    EXPECT_EQ(Depth(shape, root), c.depth) << c.begins << " begins, " << c.ends << " ends";
  }
}

TEST_F(AiImportTest, LongerLastTokensAreNoOperatorsButAreReported) {
  // Later versions' text: with only the last character read, Tf would fill
  // the open path, Tx colour nothing and TC add curves.
  for (const char* line : {"/_Times-Roman 12 Tf", "(Hello) Tx", "0 0 100 TC", "0 Tr", "1 XR"}) {
    Reset();
    // The N drops the triangle unpainted, so a shape can only appear if the line before it was
    // taken for a painting operator.
    EXPECT_TRUE(Shapes(kTriangle + line + "\nN").empty()) << line;
    EXPECT_TRUE(Complained()) << line;
  }
  // These are reported too: operators the reader does not carry out, and a line of numbers that
  // ends without one. The message must come once for the file.
  for (const char* line : {"0 D", "0 E", "*u", "1 2 3 4 5 6 7"}) {
    Reset();
    Shapes(line);
    EXPECT_TRUE(Complained()) << line;
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0], kIllustratorNotUnderstood);
  }
}

TEST_F(AiImportTest, ThePathsOfTheBackquoteSectionAreSkipped) {
  // A ~ must end the skipping: the second file has an empty section, and the triangle behind it
  // counts.
  EXPECT_TRUE(Shapes("`\n" + kTriangle + "S\n~\n").empty());
  EXPECT_EQ(Shapes("`\n~\n" + kTriangle + "S").size(), 1u);
}

TEST_F(AiImportTest, APathLongerThanOnePathHoldsKeepsAllItsPoints) {
  std::string art = "0 0 m\n";
  const int points = 5000;
  // The points go up and down between 0 and 10, so no three neighbours lie on one line. The last
  // one is at 5000 points, or 100000 units, and xmax shows that the end of the path was not lost
  // when it was carried on past one path's limit.
  for (int i = 1; i <= points; ++i) art += std::to_string(i) + " " + std::to_string(i % 2 ? 10 : 0) + " L\n";
  const std::vector<ShapeSummary> shapes = Shapes(art + "S");
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_EQ(shapes[0].bounds.xmin, 0);
  EXPECT_EQ(shapes[0].bounds.xmax, points * 20);
  EXPECT_EQ(shapes[0].bounds.ymin, -200);
}

TEST_F(AiImportTest, FileWithoutSetupEndFailsAndTheProbeReadsTheFirstLine) {
  EXPECT_TRUE(Import("%!PS-Adobe-2.0\r\n0 0 m\r\n").empty());
  EXPECT_EQ(result, -1);
  struct {
    const char* file;
    int probe;
  } probes[] = {{"%!PS-Adobe-3.0 EPSF-3.0\r\n", 0}, {"%!PS\r\n", -1}, {"", -1}, {"GIF89a", -1}};
  for (const auto& p : probes) {
    std::string bytes = p.file;
    // A size of 0 may make fmemopen fail, so the empty file is given one byte, the string's
    // closing zero.
    std::FILE* stream = fmemopen(bytes.data(), std::max<size_t>(bytes.size(), 1), "rb");
    // Without a root the call only probes: 0 for a first line it accepts, -1 otherwise. A bare
    // %!PS is not enough.
    EXPECT_EQ(ImportIllustratorFile(stream, nullptr, nullptr), p.probe) << p.file;
    std::fclose(stream);
  }
}

TEST_F(AiImportTest, WithAnOriginTheArtGoesIntoOneGroupAtIt) {
  const Point origin{100, 200};
  // The art is 20 by 40 points, that is 400 by 800 units. Its top left corner, 10 50 in the file,
  // must land on the origin.
  const std::vector<CPicObj*> made = Import(AiDocument("10 50 m\n30 50 L\n30 10 L\nf\n"), &origin);
  ASSERT_EQ(made.size(), 1u);
  ASSERT_NE(made[0]->backmost, nullptr);
  Rect bounds;
  Rect::SetEmpty(bounds);
  made[0]->GetBounds(bounds, false);
  EXPECT_EQ(bounds.xmin, 100);
  EXPECT_EQ(bounds.ymin, 200);
  EXPECT_EQ(bounds.xmax, 100 + 400);
  EXPECT_EQ(bounds.ymax, 200 + 800);
}

// Low byte first whatever the machine's own order, so 0xC6D3D0C5 is written as C5 D0 D3 C6.
std::string Le32(uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
  return out;
}

// Seven numbers of four bytes and the two FF bytes make the 30 byte header, so the PostScript
// really starts at 30. Offset and length are the caller's and may be untrue, while the preview's
// own entries always fit.
std::string DosEps(const std::string& postscript, const std::string& preview, uint32_t offset, uint32_t length) {
  std::string header = Le32(0xC6D3D0C5) + Le32(offset) + Le32(length) + Le32(30 + uint32_t(postscript.size())) +
                       Le32(uint32_t(preview.size())) + Le32(0) + Le32(0) + "\xFF\xFF";
  return header + postscript + preview;
}

TEST_F(AiImportTest, BehindADosEpsHeaderOnlyThePostScriptSectionIsRead) {
  // The section has no trailer: the preview behind it must not be read
  // as art, even where it looks like some.
  const std::string postscript = "%!PS-Adobe-2.0\r\n%%EndSetup\r\n" + kTriangle + "S\r\n";
  const std::string preview = "\r\n0 0 m\r\n500 500 L\r\nS\r\n";
  const uint32_t length = uint32_t(postscript.size());
  struct {
    const char* what;
    uint32_t offset, length;
    size_t shapes;
    int result;
  } cases[] = {{"the section", 30, length, 1, 0},
               {"a length past the file's end", 30, 0xFFFFFF00u, 2, 0},
               {"an offset past the file's end", 0x7FFFFFF0u, length, 0, -1}};
  for (const auto& c : cases) {
    Reset();
    EXPECT_EQ(Import(DosEps(postscript, preview, c.offset, c.length)).size(), c.shapes) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
  }
}

TEST_F(AiImportTest, TextTakesItsFontSizeAlignmentAndLeading) {
  const std::vector<CPicObj*> made = Import(AiDocument(
      "0 0 1 0 k\n/_Times-Roman 12 14 0 1 z\n[1 0 0 1 200 100]e\n(First)t\n(\\212\\(x\\)\\t)t\nT\n"));
  // The two strings shown by t make two objects, although one text block holds them.
  ASSERT_EQ(made.size(), 2u);
  const auto* first = dynamic_cast<CPicText*>(made[0]);
  const auto* second = dynamic_cast<CPicText*>(made[1]);
  ASSERT_TRUE(first && second);
  std::string text;
  first->GetText(text, false);
  EXPECT_EQ(text, "First");
  second->GetText(text, false);
  EXPECT_EQ(text, "\xE4(x) ");  // Mac OS Roman a-umlaut as Windows-1252
  EXPECT_EQ(first->StyleOf(0).size, 240);
  EXPECT_EQ(first->StyleOf(0).colour, 0xFF00FFFFu);
  Point firstAnchor, secondAnchor;
  Matrix::TransformPoint(first->matrix, {0, 0}, firstAnchor);
  Matrix::TransformPoint(second->matrix, {0, 0}, secondAnchor);
  // The leading of 14 points is 280 units, and the second line lies below the first, where y is
  // larger.
  EXPECT_EQ(secondAnchor.y - firstAnchor.y, 280);
  Rect bounds;
  Rect::SetEmpty(bounds);
  first->GetBounds(bounds, true);
  EXPECT_NEAR((bounds.xmin + bounds.xmax) / 2, 4000, 40);  // centred on the origin's x
  EXPECT_LT(bounds.ymin, -2000);                            // the baseline at y 100 pt, upward
  EXPECT_GT(bounds.ymax, -2000);
}

// A path whose crossings the map refuses (here past its budget, found by
// fuzzing) is left out and reported; the import goes on and throws nothing.
TEST_F(AiImportTest, APathTheMapRefusesIsLeftOutAndTheRestGoesOn) {
  // The damage is the test, so the broken lines, stray bytes and cut strings have to stay as they
  // are. The literal is split after \xff because the c that follows would be read as one more
  // digit of the escape.
  const std::string file =
      "%!PS-Adobe-2.0\r\n"
      "%%EndSet%!PS-Adobe-2.0\r\n"
      "%%EndSetup\r\n"
      "u\r\n"
      "0.5 g\r\n"
      "1 0 0 0 K\r\n"
      "2 w\r\n"
      "[4 2]0 d\r\n"
      "0 0 m\r\n"
      "100 0 L\r\n"
      "up\r\n"
      "u\r\n"
      "0.5 g\r\n"
      "1 0 0 0 K\r\n"
      "2 w\r\n"
      "[4 2]0 d\r\n"
      "0 0 m\r\n"
      "100 0 L\r\n"
      "100 100 l\r\n"
      "0 50 50 100 0 100 C\r\n"
      "10 10 20 20 c\r\n"
      "5 5 6 6 v\r\n"
      "7 7 8 8 V\r\n"
      "9 9 1 1 y\r\n"
      "DFKaiShu2 2 3 3\n"
      "0 0 m\r\n"
      "9 \r \r\n"
      "L9s\n"
      "0 0 m\r\n"
      "9 9 L\r\n"
      "S\r\n"
      "F\r\n"
      "N\r\n"
      "n\r\n"
      "q\r\n"
      "Q\r\n"
      "/_Times-Roman 12 14 0 5 z\r\n"
      "[1 0 0 1 10 20]e\r\n"
      "(Hello \\(f\r\n"
      "0 0 m\r\n"
      "9 9 L\r\n"
      "s\r\n"
      "0 0 m\r\n"
      "9 9 L\r\n"
      "S\r\n"
      "F\r\n"
      "NDFKai-SBQ\r\n"
      "/_Times-Roman 12 14 0 1 z\r\n"
      "[100des\xff""cri 0 100 C\r\n"
      "10 11100 00 l\r\n"
      "0 50 50 100 0 100 C\r\n"
      "10 10 20 20 c\r\n"
      "5 5 6 6 v\r\n"
      "7 7 8 8 V\r\n"
      "9 9 1 1 y\r\n"
      "DFKaiShu2 2 3 3 Y\r\n"
      "h\r\n"
      "b\r\n"
      "0 0 m\xba""\n"
      "10 10 L\r\n"
      "B\r\n"
      "0 0 0 1 (Blac9 L\r\n"
      "0 20 20 c\r\n"
      "5 5 f\r\n"
      "S\r\n"
      "F\r\n"
      "N\r\n"
      "n\r\n"
      "q\r\n"
      "Q\r\n"
      "/_Times-Roman 12 14 0 1 z\r\n"
      "[1 %%Trailer\r0 0 1 10 20]e\r\n"
      "(Hello \\(1\\) \\101\\t)t\r\n"
      "(next)t\r\n"
      "T\r\n"
      "[0 0 0  l\r\n"
      "0 50 50 100 0 100 C\r\n"
      "10 10 20 20 c\r\n"
      "5 5 f\r\n"
      "%%Trailer\r\n"
      "\n";
  // Import also checks the map of whatever was made, so the shapes that are kept must be valid
  // too.
  EXPECT_NO_THROW(Import(file));
}

}  // namespace
}  // namespace penmoor
