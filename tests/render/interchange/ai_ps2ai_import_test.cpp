// Illustrator files made at test time by Ghostscript's converter from
// small PostScript programs: a writer other than ours, read as art.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/text/pic_text.h"
#include "tests/render/interchange/ai_import_fixture.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// The name becomes the file name of both the .ps written and the .ai converted from it, and the
// tests ask for it by this name.
struct Program {
  const char* name;
  const char* postscript;
};

// Coordinates are in points with y upward. The wave goes from x 100 in 36 steps of 5 points and so
// ends at 280, which is 5600 units.
constexpr Program kPrograms[] = {
    {"grey_triangle", "newpath 72 72 moveto 144 72 lineto 144 144 lineto closepath 0.5 setgray fill"},
    {"red_curve", "1 0 0 setrgbcolor 2 setlinewidth newpath 200 200 moveto 250 260 300 200 350 260 curveto stroke"},
    {"blue_disc", "0 0 1 setrgbcolor newpath 300 300 50 0 360 arc closepath fill"},
    {"wave", "newpath 100 100 moveto 1 1 36 {dup 5 mul 100 add exch 10 mul sin 30 mul 100 add lineto} for stroke"},
    {"text_and_square",
     "/Times-Roman findfont 12 scalefont setfont 100 300 moveto (Hello) show\n"
     "newpath 10 10 moveto 20 10 lineto 20 20 lineto 10 20 lineto closepath fill"},
};

// The conversion runs once for the suite, and its folder is shared by the tests, which only read
// from it. The root and the prompts are new for each test.
class Ps2AiImportTest : public AiImportTest {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp writes the final name into this array, so it cannot be a constant string.
    char folderName[] = "/tmp/ps2ai-XXXXXX";
    folder_ = mkdtemp(folderName);
    // The stream is a temporary and closes at the end of the statement, so the program is fully
    // written before the converter starts.
    for (const Program& p : kPrograms)
      std::ofstream(folder_ / (std::string(p.name) + ".ps")) << "%!PS\n" << p.postscript << "\nshowpage\n";
    // Without the exit the loop would return only the status of its last file, and an earlier
    // failure would go unseen.
    const std::string command = "cd " + folder_.string() +
                                " && converter=$(ls /usr/share/ghostscript/*/lib/ps2ai.ps | head -n 1)"
                                " && for f in *.ps; do gs -q -dNODISPLAY -dNOSAFER -dBATCH \"$converter\" \"$f\""
                                " > \"${f%.ps}.ai\" || exit 1; done";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  std::vector<CPicObj*> ImportMade(const char* name) {
    std::ifstream in(folder_ / (std::string(name) + ".ai"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // A file that could not be opened also reads as empty, so this names the program at fault.
    EXPECT_FALSE(bytes.str().empty()) << name;
    return Import(bytes.str());
  }

  static inline fs::path folder_;
};

// On a wrong count or type the failure is recorded and an empty summary returned, so the caller
// can go on comparing without touching a null shape.
ShapeSummary OnlyShape(const std::vector<CPicObj*>& made) {
  EXPECT_EQ(made.size(), 1u);
  const auto* shape = made.empty() ? nullptr : dynamic_cast<CPicShape*>(made[0]);
  EXPECT_NE(shape, nullptr);
  return shape ? Summarize(*shape) : ShapeSummary{};
}

TEST_F(Ps2AiImportTest, AFilledPathKeepsItsPlaceAndGrey) {
  const ShapeSummary s = OnlyShape(ImportMade("grey_triangle"));
  EXPECT_EQ(s.fillColours, (std::set<uint32_t>{0xFF7F7F7F}));
  EXPECT_EQ(s.lineEdges, 0);
  // 72 and 144 points are 1440 and 2880 units. The bounds are given as x range, then y range, the
  // latter negative because y is turned over.
  ExpectNear(s.bounds, {1440, 2880, -2880, -1440}, 1, "triangle");
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(Complained());
}

TEST_F(Ps2AiImportTest, AStrokedCurveKeepsItsColourWidthAndReach) {
  const ShapeSummary s = OnlyShape(ImportMade("red_curve"));
  EXPECT_EQ(s.lineColours, (std::set<uint32_t>{0xFF0000FF}));
  EXPECT_EQ(s.lineWidths, (std::set<int16_t>{40}));
  EXPECT_TRUE(s.fillColours.empty());
  // The ends at x 200 and 350 are met exactly: the bounds follow the path and leave out the 40
  // units of line width.
  EXPECT_EQ(s.bounds.xmin, 4000);
  EXPECT_EQ(s.bounds.xmax, 7000);
}

TEST_F(Ps2AiImportTest, ADiscFromArcsIsRound) {
  const ShapeSummary s = OnlyShape(ImportMade("blue_disc"));
  EXPECT_EQ(s.fillColours, (std::set<uint32_t>{0xFFFF0000}));
  // The centre at 300 and the radius of 50 give 250 to 350 points; 10 units, half a point, are
  // allowed.
  ExpectNear(s.bounds, {5000, 7000, -7000, -5000}, 10, "disc");
}

TEST_F(Ps2AiImportTest, ALongPolylineIsSmoothedIntoCurves) {
  const std::vector<CPicObj*> made = ImportMade("wave");
  const ShapeSummary s = OnlyShape(made);
  EXPECT_NEAR(s.bounds.xmax, 5600, 40);
  ASSERT_EQ(made.size(), 1u);
  int curved = 0;
  // The program draws nothing but straight lines, so a curved edge can only come from the
  // smoothing.
  for (const Edge* e : MapEdges(static_cast<CPicShape*>(made[0])->map)) curved += !e->curve.isLine;
  EXPECT_GT(curved, 0);
}

TEST_F(Ps2AiImportTest, LaterVersionsTextIsReportedAndTheRestKept) {
  const std::vector<CPicObj*> made = ImportMade("text_and_square");
  for (CPicObj* o : made) EXPECT_EQ(dynamic_cast<CPicText*>(o), nullptr);
  ASSERT_EQ(made.size(), 1u);
  // The square from 10 to 20 points shows that the import went on after the text it could not use.
  ExpectNear(Summarize(*static_cast<CPicShape*>(made[0])).bounds, {200, 400, -400, -200}, 1, "square");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0], kIllustratorNotUnderstood);
}

}  // namespace
}  // namespace penmoor
