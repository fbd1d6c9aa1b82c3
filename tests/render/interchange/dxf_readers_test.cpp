// DXF files and other programs: ezdxf audits our export and finds the
// entities as we wrote them, LibreOffice Draw turns it into a PDF showing
// the shapes; the files ezdxf writes (R12 and R2000) land where their
// drawings say; our export read back draws like the original. The tools
// run once for the whole program, which CTest runs as one test.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "render/interchange/dxf_export.h"
#include "render/interchange/dxf_text.h"
#include "tests/model/document/olefile_script.h"
#include "tests/render/interchange/dxf_fixtures.h"
#include "tests/render/interchange/square_drawings.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// Checks the DXF export and import against programs outside the project. The suite setup builds
// one drawing, exports it, lets a script write sample files and check the export, and has the
// export converted to an image; the outcomes are kept in static members. The single test then runs
// four static checks that only read those members and the files in the shared folder, so the setup
// must come first. The rectangle helpers reduce imported objects and map edges to bounds in twips,
// which the checks compare with computed positions within small tolerances.
constexpr double kTwipsPerUnit = 57.6;  // 100 file units onto 5760 twips

// Output is thrown away and only the exit status counts, so a tool that is not installed gives
// false just like one that fails.
bool RunQuietly(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The union of an object's bounds and its descendants'.
Rect DeepBounds(const CPicObj& object) {
  Rect bounds = BoundsOf(object);
  for (CPicObj* child : Children(object)) {
    const Rect inner = DeepBounds(*child);
    // An empty child is skipped so that its rectangle cannot stretch the union.
    if (!Rect::IsEmpty(inner)) Rect::Union(bounds, inner, bounds);
  }
  return bounds;
}

// The edges' ends in twips.
Rect EdgeBounds(const PlanarMap& map) {
  Rect bounds;
  Rect::SetEmpty(bounds);
  for (Edge* e : MapEdges(map))
    for (const Point& p : {e->curve.start, e->curve.end}) {
      // Map points carry kMapFracBits fraction bits; the right shift drops them, so each point is
      // rounded down to a whole twip, which the caller's tolerance has to cover.
      const Rect point{p.x >> kMapFracBits, p.x >> kMapFracBits, p.y >> kMapFracBits, p.y >> kMapFracBits};
      // The first point replaces the empty rectangle set above, so the empty rectangle's own
      // values stay out of the result.
      if (Rect::IsEmpty(bounds)) bounds = point;
      Rect::Union(bounds, point, bounds);
    }
  return bounds;
}

// Squares with lines and a text line under them.
CPicShape* TestDrawing() {
  CPicShape* shape = RedAndBlueSquares();
  DxfEntity text;
  text.text = "Penmoor";
  text.style = "ROMANS";
  // 240 / 1.4 is about 171.4; the ezdxf check later expects this text as Penmoor@171.
  AddDxfText(*shape, text, {{1440, 3600}, 240 / 1.4, 1, 0});
  return shape;
}

class DxfReaders : public testing::Test {
 public:
  static void SetUpTestSuite() {
    // The process id in the name keeps two runs at the same time out of each other's files.
    folder_ = fs::temp_directory_path() / ("dxf-readers-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "made");
    drawing_.reset(TestDrawing());
    // The assertion leaves the setup at once on failure, so made_ and converted_ stay false and
    // the checks that need them fail.
    ASSERT_TRUE(ExportDxfFile((folder_ / "ours.dxf").string(), *drawing_));
    const std::string script = PENMOOR_DXF_TOOLS;
    made_ = RunQuietly(std::string(kSystemPython) + " '" + script + "' make '" + (folder_ / "made").string() + "'");
    // The quotes inside the argument rely on RunOlefileScript putting its path between single
    // quotes: check' 'x/ours.dxf then reaches the shell as the two words 'check' and 'x/ours.dxf'.
    checked_ = RunOlefileScript(script, "check' '" + (folder_ / "ours.dxf").string());
    // A profile of its own keeps this LibreOffice apart from one the user may have open, which
    // could otherwise take over the request.
    const std::string profile = "file://" + (folder_ / "profile").string();
    // The cd matters because both tools write into the current folder. The steps are joined with
    // &&, so one status covers the whole chain, and -singlefile gives plain ours.png without a
    // page number.
    converted_ = RunQuietly("cd '" + folder_.string() + "' && soffice -env:UserInstallation=" + profile +
                            " --headless --convert-to pdf ours.dxf && pdftoppm -png -r 40 -singlefile ours.pdf ours");
  }
  static void TearDownTestSuite() {
    drawing_.reset();
    // Setting DXF_KEEP in the environment leaves the files in place for looking at after a
    // failure.
    if (!std::getenv("DXF_KEEP")) fs::remove_all(folder_);
  }

  static void EzdxfFindsWhatWeWrote() {
    ASSERT_EQ(checked_.status, 0) << checked_.output;
    const OlefileFields f = ParseOlefileFields(checked_.output);
    EXPECT_EQ(f.at("ours.dxf.errors"), "0") << checked_.output;
    EXPECT_EQ(f.at("ours.dxf.fixes"), "0");
    // Each square's outline is one chain of four edges, closed.
    EXPECT_EQ(f.at("ours.dxf.polylines"), "2");
    // Ten vertices over two outlines make five each: four edges passed in turn have five ends, the
    // last back on the first.
    EXPECT_EQ(f.at("ours.dxf.vertices"), "10");
    EXPECT_EQ(f.at("ours.dxf.colours"), "7");
    EXPECT_EQ(f.at("ours.dxf.texts"), "Penmoor@171");
    // The squares' corners: y up from the drawing's top (the text's line
    // is the lowest thing drawn).
    EXPECT_EQ(f.at("ours.dxf.box").substr(0, 5), "1440,");
  }

  static void LibreOfficeShowsTheShapes() {
    ASSERT_TRUE(converted_);
    const QImage page(QString::fromStdString((folder_ / "ours.png").string()));
    ASSERT_FALSE(page.isNull());
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
    // qGray weighs the channels, so pure red comes to 87 and pure blue to 39, both dark, while
    // white paper is 255. A blank page therefore counts zero and fails.
    EXPECT_GT(dark, 20);
  }

  static void EzdxfFilesLandWhereTheirDrawingsSay() {
    ASSERT_TRUE(made_);
    const auto twips = [](double v) { return v * kTwipsPerUnit; };
    // File y grows upwards and twips grow downwards, so a file's lower edge becomes ymax: y = 10
    // gives 5760 - 576 = 5184 and y = 50 gives 2880.
    const auto flipped = [](double v) { return 5760 - v * kTwipsPerUnit; };
    // The unset case does not use the 57.6 scale: its expected bounds are twice as wide as high,
    // with the longer side filling the 5760 twips.
    const struct {
      const char* name;
      double xmin, xmax, ymin, ymax;  // twips
    } cases[] = {
        {"lines", twips(10), twips(90), flipped(50), flipped(10)},
        {"unset", 0, 5760, 0, 2880},
        {"circle", twips(30), twips(70), flipped(70), flipped(30)},
        {"arc", twips(50), twips(70), flipped(70), flipped(50)},
        {"bulges", twips(20), twips(80), flipped(80), flipped(20)},
        {"inserts", twips(10), twips(60), flipped(90), flipped(20)},
    };
    for (const char* version : {"R12", "R2000"}) {
      for (const auto& c : cases) {
        SCOPED_TRACE(std::string(version) + " " + c.name);
        CPicShape root;
        const Point origin{0, 0};
        const std::string file = ReadText(folder_ / "made" / (std::string(version) + "_" + c.name + ".dxf"));
        const DxfImportResult result = ImportDxfText(file, &root, &origin);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.message, "");
        ASSERT_NE(root.frontmost, nullptr);
        const Rect b = DeepBounds(*root.frontmost);
        // Four twips are about 0.07 file units, room for rounding but not for a misplaced shape.
        EXPECT_NEAR(b.xmin, c.xmin, 4);
        EXPECT_NEAR(b.xmax, c.xmax, 4);
        EXPECT_NEAR(b.ymin, c.ymin, 4);
        EXPECT_NEAR(b.ymax, c.ymax, 4);
      }
      SCOPED_TRACE(std::string(version) + " text");
      CPicShape root;
      const Point origin{0, 0};
      ImportDxfText(ReadText(folder_ / "made" / (std::string(version) + "_text.dxf")), &root, &origin);
      ASSERT_NE(root.frontmost, nullptr);
      const std::vector<CPicObj*> texts = Children(*root.frontmost);
      ASSERT_EQ(texts.size(), 2u);
      // The order of the two texts matters here, as they are told apart by position in the child
      // list alone.
      const Rect centred = BoundsOf(*texts[0]), left = BoundsOf(*texts[1]);
      EXPECT_NEAR((centred.xmin + centred.xmax) / 2, twips(50), 40);
      // Middle justification sets the line's bottom there.
      EXPECT_NEAR(centred.ymax, flipped(50), 100);
      EXPECT_NEAR(left.xmin, twips(10), 60);
      // Only an upper limit: the bottom may reach 5184 + 200 = 5384 twips.
      EXPECT_LT(left.ymax, flipped(10) + 200);
    }
  }

  static void OurExportReadBackDrawsLikeTheOriginal() {
    CPicShape root;
    const Point origin{0, 0};
    const DxfImportResult result = ImportDxfText(ReadText(folder_ / "ours.dxf"), &root, &origin);
    EXPECT_EQ(result.message, "");
    auto* shape = dynamic_cast<CPicShape*>(root.frontmost);
    ASSERT_NE(shape, nullptr);
    // The squares' outlines scaled by the fit, in the same places.
    Rect original;
    Rect::SetEmpty(original);
    drawing_->GetBounds(original, false);
    // Edges alone are measured, since the text line under the squares would make the rectangle
    // taller.
    const Rect squares = EdgeBounds(shape->map);
    // The import fits the longer side of the whole drawing, text included, to 5760 twips, so that
    // side sets the scale for the squares too.
    const double s = 5760.0 / std::max(original.xmax - original.xmin, original.ymax - original.ymin);
    EXPECT_NEAR(squares.xmax - squares.xmin, (4320 - 1440) * s, 6);
    EXPECT_NEAR(squares.ymax - squares.ymin, (2880 - 1440) * s, 6);
    EXPECT_EQ(MapEdges(shape->map).size(), MapEdges(drawing_->map).size());
    const std::vector<CPicObj*> texts = Children(*shape);
    ASSERT_EQ(texts.size(), 1u);
    auto* text = dynamic_cast<CPicText*>(texts[0]);
    ASSERT_NE(text, nullptr);
    // Penmoor has seven letters; the count expected is one more.
    EXPECT_EQ(text->CharCount(), 8);
  }

  static inline fs::path folder_;
  static inline std::unique_ptr<CPicShape> drawing_;
  static inline bool made_ = false;
  static inline bool converted_ = false;
  static inline ScriptRun checked_;
};

// A failed assertion inside a check returns from that check only, so the later ones still run, and
// the trace names the one that failed.
TEST_F(DxfReaders, OtherProgramsAndOurOwnReader) {
  {
    SCOPED_TRACE("ezdxf reads our export");
    EzdxfFindsWhatWeWrote();
  }
  {
    SCOPED_TRACE("LibreOffice shows it");
    LibreOfficeShowsTheShapes();
  }
  {
    SCOPED_TRACE("ezdxf files");
    EzdxfFilesLandWhereTheirDrawingsSay();
  }
  {
    SCOPED_TRACE("round trip");
    OurExportReadBackDrawsLikeTheOriginal();
  }
}

}  // namespace
}  // namespace penmoor
