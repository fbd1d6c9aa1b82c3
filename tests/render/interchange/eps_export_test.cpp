// EPS export: the binary header and the comments as written, the file as
// epstool, Ghostscript and wmf2svg read it, and the export's failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "render/interchange/eps_export.h"
#include "render/interchange/metafile_writer.h"
#include "render/postscript/font_map.h"
#include "render/renderer/style_kinds.h"
#include "tests/model/text/text_fixtures.h"
#include "tests/render/interchange/square_drawings.h"
#include "tests/support/screen_picture.h"
#include "tests/support/tool_output.h"

namespace penmoor {
namespace {

constexpr int32_t kPointsPerInch = 72;
// Ghostscript and the scan converter place edges up to a pixel apart;
// beyond that, pixels must agree within this much in each channel.
constexpr int kChannelTolerance = 48;
// Ghostscript turns CMYK into RGB through its colour profiles, which
// move saturated colours by up to about 110 in a channel.
constexpr int kCmykTolerance = 112;
constexpr double kMaxMismatch = 0.002;
// Text is shown in a PostScript font that stands in for the screen's
// (Helvetica for Arial): same metrics, slightly other glyph shapes.
constexpr double kMaxTextMismatch = 0.02;
constexpr int32_t kTwipsPerPoint = 20;
// Ghostscript's bbox device reports fills up to 0.02 point beyond their
// edges (a 20-point square measures 20.016).
constexpr double kBboxSlack = 0.03;

// An object with given bounds that fills a rectangle inside them.
class BoxObject : public CPicObj {
 public:
  BoxObject(const Rect& bounds, const Rect& filled) : bounds_(bounds), filled_(filled) {}
  void GetBounds(Rect& bounds, bool) const override { Rect::Union(bounds, bounds_, bounds); }
  void Draw(CRenderer& renderer) const override {
    Path path;
    MakeRectPath(path, filled_);
    FillStyle fill{};
    fill.colour = 0xFF00A000;
    renderer.DrawStyledPath(path, nullptr, &fill);
  }

 private:
  Rect bounds_, filled_;
};

// A group of a red and a blue square with a line of text under them.
std::unique_ptr<CPicObj> SquaresWithText() {
  auto group = std::make_unique<CPicObj>();
  group->InsertChild(RedAndBlueSquares(), InsertWhere::kFrontmost);
  TextStyle style = StyleWith("Arial", 480);
  std::unique_ptr<CPicText> text = MakeText("Penmoor", style, 5000);
  Matrix::SetTranslation(1440, 3000, text->matrix);
  group->InsertChild(text.release(), InsertWhere::kFrontmost);
  return group;
}

struct Exported {
  std::unique_ptr<CPicObj> group;
  EpsOptions options;
  EpsFile file;
  std::string path;
  std::string postScript;  // the section the header points at
  ToolOutput dump, test, bbox, svg;
  RgbPicture page;  // Ghostscript's rendering at 72 dpi, cropped to the box
};

class EpsExport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetFontMapFile(PENMOOR_BUILD_DIR "/psfont.txt");
    folder = std::make_unique<ScratchFolder>("eps-export");
    auto add = [](const std::string& name, CPicObj* group, bool cmyk, std::string title = "") {
      Exported& e = files[name];
      e.group.reset(group);
      e.path = folder->File(name + ".eps");
      e.options = {title.empty() ? e.path : title, cmyk, 0};
      e.file = EpsFileBytes(*e.group, e.options);
      std::ofstream(e.path, std::ios::binary)
          .write(reinterpret_cast<const char*>(e.file.bytes.data()), static_cast<std::streamsize>(e.file.bytes.size()));
      const uint32_t length = Long(e.file.bytes, 8);
      e.postScript.assign(e.file.bytes.begin() + kEpsHeaderSize, e.file.bytes.begin() + kEpsHeaderSize + length);
    };
    add("squares", RedAndBlueSquares(), false);
    add("cmyk", RedAndBlueSquares(), true);
    add("text", SquaresWithText().release(), false, "/tmp/Plan (\xC3\xA9t\xC3\xA9)\\x.eps");
    add("empty", new CPicShape(), false);
    add("example", new BoxObject({100, 1540, 200, 920}, {100, 1540, 200, 920}), false);
    add("huge", new BoxObject({0, 1 << 30, 0, 1 << 30}, {0, 1440, 0, 1440}), false);

    // One run of each tool for all the files.
    std::string list;
    for (auto& [name, e] : files) list += " " + e.path;
    const std::string dir = folder->File("");
    CaptureTool("cd " + dir + " && for f in" + list + "; do n=$(basename $f .eps); epstool --dump $f > $n.dump 2>&1;"
                " epstool --test-eps $f > $n.test 2>&1; echo $? >> $n.test;"
                " epstool --extract-preview $f $n.wmf > /dev/null 2>&1 && wmf2svg -o $n.svg $n.wmf > /dev/null 2>&1;"
                " done");
    // The huge box is more than Ghostscript makes a page of.
    std::string pages;
    for (auto& [name, e] : files) {
      if (name != "huge") pages += " " + e.path;
    }
    CaptureTool("cd " + dir + " && gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=ppmraw -r72 -sOutputFile=page%02d.ppm" + pages);
    const ToolOutput boxes = CaptureTool("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox" + pages);
    std::smatch m;
    std::string rest = boxes.text;
    int page = 1;
    for (auto& [name, e] : files) {
      e.dump.text = ReadText(folder->File(name + ".dump"));
      e.test.text = ReadText(folder->File(name + ".test"));
      e.svg.text = ReadText(folder->File(name + ".svg"));
      if (name == "huge") continue;
      char ppm[32];
      std::snprintf(ppm, sizeof ppm, "page%02d.ppm", page++);
      e.page = ReadPpm(folder->File(ppm));
      if (std::regex_search(rest, m, std::regex("%%HiResBoundingBox: ([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)"))) {
        e.bbox.text = m.str(0);
        rest = m.suffix();
      }
    }
  }
  static void TearDownTestSuite() {
    files.clear();
    folder.reset();
  }

  static uint32_t Long(const std::vector<uint8_t>& b, std::size_t at) {
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
  }
  static std::string ReadText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    return {bytes.begin(), bytes.end()};
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  inline static std::unique_ptr<ScratchFolder> folder;
  inline static std::map<std::string, Exported> files;
};

TEST_F(EpsExport, TheHeaderPointsAtThePostScriptAndThePreview) {
  for (auto& [name, e] : files) {
    const std::vector<uint8_t>& b = e.file.bytes;
    ASSERT_GT(b.size(), kEpsHeaderSize) << name;
    EXPECT_EQ(Long(b, 0), kEpsMagic) << name;
    EXPECT_EQ(Long(b, 4), kEpsHeaderSize) << name;
    const uint32_t length = Long(b, 8);
    EXPECT_EQ(Long(b, 20), 0u) << name;
    EXPECT_EQ(Long(b, 24), 0u) << name;
    EXPECT_EQ(b[28], 0xFF) << name;
    EXPECT_EQ(b[29], 0xFF) << name;
    if (name == "huge") {
      EXPECT_FALSE(e.file.hasPreview);
      EXPECT_EQ(Long(b, 12), 0u);
      EXPECT_EQ(Long(b, 16), 0u);
      EXPECT_EQ(b.size(), kEpsHeaderSize + length);
    } else {
      EXPECT_TRUE(e.file.hasPreview) << name;
      EXPECT_EQ(Long(b, 12), kEpsHeaderSize + length) << name;
      EXPECT_EQ(b.size(), kEpsHeaderSize + length + Long(b, 16)) << name;
      // A Windows metafile header: memory type, 9 words.
      EXPECT_EQ(b[Long(b, 12)], 1) << name;
      EXPECT_EQ(b[Long(b, 12) + 2], 9) << name;
    }
    // Every line ends CR LF, the last one after "%%EOF".
    const std::string& ps = e.postScript;
    EXPECT_EQ(ps.rfind("%!PS-Adobe-3.0 EPSF-3.0\r\n%%Creator: Larkspire Penmoor 1.0\r\n%%Title: (", 0), 0u) << name;
    EXPECT_EQ(ps.substr(ps.size() - 7), "%%EOF\r\n") << name;
    for (std::size_t i = ps.find('\n'); i != std::string::npos; i = ps.find('\n', i + 1)) {
      ASSERT_EQ(ps[i - 1], '\r') << name << " at " << i;
    }
    for (char c : ps) ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 32 && c < 127)) << name << " holds " << int(c);
  }
}

TEST_F(EpsExport, BoundingBoxAndPageMatrixCoverTheDrawing) {
  const struct {
    const char* name;
    const char* box;
    const char* matrix;
  } cases[] = {
      {"example", "%%BoundingBox: 0 0 72 36\r\n", "[0.05 0 0 -0.05 -5 46] CT\r\nIP\r\n"},
      {"empty", "%%BoundingBox: 0 0 72 72\r\n", "[0.05 0 0 -0.05 0 72] CT\r\nIP\r\n"},
      // Squares 1440..4320 x 1440..2880 with 10 twips of outline: from
      // 1430, half a point right of the page's origin, to 4330.
      {"squares", "%%BoundingBox: 0 0 146 74\r\n", "[0.05 0 0 -0.05 -71 145] CT\r\nIP\r\n"},
  };
  for (const auto& c : cases) {
    const std::string& ps = files[c.name].postScript;
    EXPECT_TRUE(Has(ps, c.box)) << c.name << "\n" << ps.substr(0, 400);
    EXPECT_TRUE(Has(ps, "%%EndSetup\r\n" + std::string(c.matrix))) << c.name;
  }
}

TEST_F(EpsExport, CommentsNameFontsColoursTitleAndDate) {
  const std::string& text = files["text"].postScript;
  EXPECT_TRUE(Has(text, "%%DocumentFonts: Helvetica \r\n%%DocumentNeededFonts: Helvetica \r\n%%EndComments\r\n"));
  EXPECT_TRUE(Has(text, "%%BeginSetup\r\n%%IncludeFont: Helvetica\r\n%%EndSetup\r\n"));
  EXPECT_TRUE(Has(text, "/sf1 /Helvetica EN\r\n/sf1_480 sf1 [480 0 0 -480 0 0] MFD\r\nsf1_480 SF\r\n"));
  EXPECT_TRUE(Has(text, "%%Title: (/tmp/Plan \\(\\303\\251t\\303\\251\\)\\\\x.eps)\r\n"));
  EXPECT_TRUE(std::regex_search(text, std::regex("%%CreationDate: \\(\\d\\d/\\d\\d/\\d\\d\\) \\(\\d\\d:\\d\\d:\\d\\d\\)\r\n")));
  EXPECT_TRUE(Has(text, "%%DocumentData: Clean7Bit\r\n"));

  const std::string& squares = files["squares"].postScript;
  EXPECT_FALSE(Has(squares, "%%DocumentFonts"));
  EXPECT_FALSE(Has(squares, "%%IncludeFont"));
  EXPECT_FALSE(Has(squares, "%%DocumentProcessColors"));
  EXPECT_TRUE(Has(squares, " R\r\n"));

  const std::string& cmyk = files["cmyk"].postScript;
  EXPECT_TRUE(Has(cmyk, "%%DocumentProcessColors: Cyan Magenta Yellow Black\r\n%%BoundingBox"));
  EXPECT_TRUE(Has(cmyk, "0 1 1 0 K\r\n"));
  const std::string drawing = cmyk.substr(cmyk.find("%%EndSetup"));
  EXPECT_FALSE(Has(drawing, " R\r\n"));
  EXPECT_FALSE(Has(drawing, " G\r\n"));
}

TEST_F(EpsExport, EpstoolReadsEveryFileAndItsPreview) {
  for (auto& [name, e] : files) {
    // epstool measures what a page draws on a page of its own size, so it
    // fails a drawing of nothing and a box larger than that page.
    if (name != "empty" && name != "huge") {
      EXPECT_TRUE(Has(e.test.text, "PASS\n")) << name << ": " << e.test.text;
    }
    EXPECT_TRUE(Has(e.dump.text, "DSC EPSF DOSEPS")) << name << ": " << e.dump.text;
    EXPECT_EQ(Has(e.dump.text, "preview type Windows MetaFile"), name != "huge") << name << ": " << e.dump.text;
  }
}

TEST_F(EpsExport, Wmf2svgDrawsThePreview) {
  const std::string& svg = files["squares"].svg.text;
  ASSERT_FALSE(svg.empty());
  EXPECT_TRUE(std::regex_search(svg, std::regex("fill:(red|#ff0000)"))) << svg.substr(0, 2000);
  EXPECT_TRUE(std::regex_search(svg, std::regex("fill:(blue|#0000ff)")));
  EXPECT_TRUE(files["huge"].svg.text.empty());
}

TEST_F(EpsExport, GhostscriptDrawsWhatTheScreenShowsInsideTheBox) {
  for (const char* name : {"squares", "cmyk", "example", "text"}) {
    Exported& e = files[name];
    ASSERT_GT(e.page.width, 0) << name;
    // The page's area in twips, from its matrix and box.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(e.postScript, m, std::regex("-0.05 (-?\\d+) (-?\\d+)\\] CT")));
    const int32_t left = -kTwipsPerPoint * std::stoi(m.str(1)), bottom = kTwipsPerPoint * std::stoi(m.str(2));
    const Rect area{left, left + kTwipsPerPoint * e.page.width, bottom - kTwipsPerPoint * e.page.height, bottom};
    const RgbPicture screen =
        ScreenPicture([&](CRenderer& r) { e.group->Draw(r); }, area, kPointsPerInch, e.page.width, e.page.height);
    const bool cmyk = e.options.cmyk;
    EXPECT_LE(MismatchShare(screen, e.page, cmyk ? kCmykTolerance : kChannelTolerance),
              std::string(name) == "text" ? kMaxTextMismatch : kMaxMismatch)
        << name;
  }
  for (auto& [name, e] : files) {
    std::smatch m;
    if (name == "empty" || name == "huge") continue;
    ASSERT_TRUE(std::regex_search(e.bbox.text, m, std::regex("([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)"))) << name;
    const std::string& ps = e.postScript;
    std::smatch box;
    ASSERT_TRUE(std::regex_search(ps, box, std::regex("%%BoundingBox: 0 0 (\\d+) (\\d+)")));
    EXPECT_GE(std::stod(m.str(1)), -kBboxSlack) << name;
    EXPECT_GE(std::stod(m.str(2)), -kBboxSlack) << name;
    EXPECT_LE(std::stod(m.str(3)), std::stod(box.str(1)) + kBboxSlack) << name;
    EXPECT_LE(std::stod(m.str(4)), std::stod(box.str(2)) + kBboxSlack) << name;
  }
}

TEST(EpsExportFile, ReportsAMissingPreviewAndNeverReplacesAFileOnFailure) {
  const ScratchFolder folder("eps-export-file");
  const std::unique_ptr<CPicShape> squares(RedAndBlueSquares());
  const BoxObject huge({0, 1 << 30, 0, 1 << 30}, {0, 1440, 0, 1440});
  EXPECT_EQ(ExportEpsFile(folder.File("plan.eps"), *squares, {}), EpsResult::kWritten);
  EXPECT_EQ(ExportEpsFile(folder.File("huge.eps"), huge, {}), EpsResult::kWrittenWithoutPreview);
  std::filesystem::create_directory(folder.File("taken.eps"));
  EXPECT_EQ(ExportEpsFile(folder.File("taken.eps"), *squares, {}), EpsResult::kFailed);
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("taken.eps")));
  EXPECT_EQ(ExportEpsFile(folder.File("missing/plan.eps"), *squares, {}), EpsResult::kFailed);
}

}  // namespace
}  // namespace penmoor
