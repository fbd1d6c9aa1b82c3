// Metafiles of other writers: LibreOffice and Inkscape turn one SVG into
// EMF and WMF at test time, and each file imports with the SVG's shapes,
// colours and text where the SVG has them. Positions are compared from
// the red rectangle's corner, since each writer crops its frame its own
// way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "model/geometry/fixed.h"
#include "tests/render/interchange/emf_import_fixture.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// 100 x 50 mm; user units are millimetres.
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="50mm" viewBox="0 0 100 50">
  <rect x="10" y="10" width="30" height="20" fill="#ff0000" stroke="none"/>
  <rect x="50" y="5" width="40" height="10" fill="#0000ff" stroke="none"/>
  <ellipse cx="70" cy="35" rx="20" ry="10" fill="#00ff00" stroke="none"/>
  <text x="10" y="45" font-family="DejaVu Sans" font-size="6" fill="#000000">Penmoor</text>
</svg>
)";

constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr uint32_t kOpaqueGreen = 0xFF00FF00;
constexpr uint32_t kOpaqueBlack = 0xFF000000;

bool HaveTool(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null").c_str()) == 0; }

class EmfImportToolsTest : public EmfImportTest {
 protected:
  static void SetUpTestSuite() {
    folder_ = fs::temp_directory_path() / ("penmoor-emf-tools-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "lo");
    std::ofstream(folder_ / "shapes.svg") << kSvg;
    const std::string dir = folder_.string();
    if (HaveTool("soffice")) {
      // One profile of its own, so a desktop session's LibreOffice is not
      // disturbed; one run a format.
      const std::string lo = "cd " + dir + " && soffice -env:UserInstallation=file://" + dir +
                             "/profile --headless --convert-to ";
      for (const char* format : {"emf", "wmf"})
        std::system((lo + format + " --outdir lo shapes.svg >/dev/null 2>&1").c_str());
    }
    if (HaveTool("inkscape"))
      std::system(("cd " + dir + " && inkscape --export-type=emf,wmf --export-filename=ink.emf shapes.svg >/dev/null 2>&1").c_str());
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  static std::vector<uint8_t> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // As the import command does: an EMF's frame (0.01 mm) onto twips.
  std::vector<CPicObj*> ImportEmfFile(const fs::path& path) {
    std::optional<EnhMetaFile> file = EnhMetaFile::Load(path.string());
    EXPECT_TRUE(file) << path;
    if (!file) return {};
    const RECTL32& f = file->Header().rclFrame;
    const Rect target{0, FixMul(std::abs(f.right - f.left), 37154, 16), 0, FixMul(std::abs(f.bottom - f.top), 37154, 16)};
    ImportEnhMetaFile(*file, *root, target, RECT{f.left, f.top, f.right, f.bottom});
    return Made();
  }

  // A placeable WMF: its box at its units per inch onto twips.
  std::vector<CPicObj*> ImportWmfFile(const fs::path& path) {
    const std::vector<uint8_t> bytes = Read(path);
    std::optional<PlaceableHeader> h = ReadPlaceableHeader(bytes);
    EXPECT_TRUE(h && h->unitsPerInch != 0) << path;
    if (!h || h->unitsPerInch == 0) return {};
    const int32_t f = FixDiv(1440, h->unitsPerInch, 16);
    const Rect target{0, FixMul(std::abs(h->right - h->left), f, 16), 0, FixMul(std::abs(h->bottom - h->top), f, 16)};
    const MetaFilePicture picture{MM_ANISOTROPIC, FixMul(target.xmax, 115598, 16), FixMul(target.ymax, 115598, 16)};
    std::optional<EnhMetaFile> emf = ConvertWindowsMetaFile(std::span(bytes).subspan(kPlaceableHeaderSize), picture);
    EXPECT_TRUE(emf) << path;
    if (!emf) return {};
    ImportEnhMetaFile(*emf, *root, target, RECT{h->left, h->top, h->right, h->bottom});
    return Made();
  }

  std::vector<CPicObj*> Made() {
    std::vector<CPicObj*> made;
    for (CPicObj* o = root->backmost; o != nullptr; o = o->front) made.push_back(o);
    return made;
  }

  // The union of the bounds of the shapes filled with each colour.
  static std::map<uint32_t, Rect> FillBounds(const std::vector<CPicObj*>& made) {
    std::map<uint32_t, Rect> out;
    for (CPicObj* o : made) {
      auto* shape = dynamic_cast<CPicShape*>(o);
      if (!shape) continue;
      const ShapeSummary s = Summarize(*shape);
      for (uint32_t colour : s.fillColours) {
        auto [it, added] = out.try_emplace(colour);
        if (added) Rect::SetEmpty(it->second);
        Rect::Union(it->second, s.bounds, it->second);
      }
    }
    return out;
  }

  // Shapes, colours and text against the SVG, from the red rectangle.
  void ExpectTheSvg(const std::vector<CPicObj*>& made, bool textAsText, const std::string& what) {
    ASSERT_FALSE(made.empty()) << what;
    std::map<uint32_t, Rect> fills = FillBounds(made);
    ASSERT_TRUE(fills.count(kOpaqueRed)) << what;
    ASSERT_TRUE(fills.count(kOpaqueBlue)) << what;
    ASSERT_TRUE(fills.count(kOpaqueGreen)) << what;
    const Rect red = fills[kOpaqueRed];
    auto mm = [&](double v) { return int32_t(std::lround(v * kTwipsPerMm)); };
    auto from = [&](double xmin, double xmax, double ymin, double ymax) {
      return Rect{red.xmin + mm(xmin - 10), red.xmin + mm(xmax - 10), red.ymin + mm(ymin - 10),
                  red.ymin + mm(ymax - 10)};
    };
    const int32_t tolerance = mm(0.6);
    ExpectNear(red, from(10, 40, 10, 30), tolerance, what + ": red rectangle");
    ExpectNear(fills[kOpaqueBlue], from(50, 90, 5, 15), tolerance, what + ": blue rectangle");
    ExpectNear(fills[kOpaqueGreen], from(50, 90, 25, 45), tolerance, what + ": green ellipse");
    if (textAsText) {
      const CPicText* text = nullptr;
      for (CPicObj* o : made)
        if (auto* t = dynamic_cast<CPicText*>(o)) text = t;
      ASSERT_NE(text, nullptr) << what;
      std::string chars;
      text->GetText(chars, false);
      EXPECT_EQ(chars, "Penmoor") << what;
      Rect box;
      Rect::SetEmpty(box);
      text->GetBounds(box, true);
      // The first baseline at y 45, the text starting at x 10.
      EXPECT_NEAR(box.xmin, red.xmin, mm(1.5)) << what;
      EXPECT_GT(box.ymax, red.ymin + mm(45 - 10 - 2)) << what;
      EXPECT_LT(box.ymin, red.ymin + mm(45 - 10)) << what;
    } else {
      // Text drawn as outlines: black shapes along the baseline.
      ASSERT_TRUE(fills.count(kOpaqueBlack)) << what;
      const Rect& glyphs = fills[kOpaqueBlack];
      EXPECT_NEAR(glyphs.xmin, red.xmin, mm(1.5)) << what;
      EXPECT_NEAR(glyphs.ymax, red.ymin + mm(45 - 10), mm(1)) << what;
    }
  }

  static fs::path folder_;
};

fs::path EmfImportToolsTest::folder_;

TEST_F(EmfImportToolsTest, LibreOfficeEmf) {
  if (!HaveTool("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
  ExpectTheSvg(ImportEmfFile(folder_ / "lo" / "shapes.emf"), true, "LibreOffice EMF");
}

TEST_F(EmfImportToolsTest, LibreOfficeWmf) {
  if (!HaveTool("soffice")) GTEST_SKIP() << "LibreOffice is not installed";
  ExpectTheSvg(ImportWmfFile(folder_ / "lo" / "shapes.wmf"), true, "LibreOffice WMF");
}

TEST_F(EmfImportToolsTest, InkscapeEmf) {
  if (!HaveTool("inkscape")) GTEST_SKIP() << "Inkscape is not installed";
  ExpectTheSvg(ImportEmfFile(folder_ / "ink.emf"), false, "Inkscape EMF");
}

TEST_F(EmfImportToolsTest, InkscapeWmf) {
  if (!HaveTool("inkscape")) GTEST_SKIP() << "Inkscape is not installed";
  ExpectTheSvg(ImportWmfFile(folder_ / "ink.wmf"), false, "Inkscape WMF");
}

}  // namespace
}  // namespace penmoor
