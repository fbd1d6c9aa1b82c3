// Our metafiles as other programs read them: LibreOffice turns the EMF
// and the WMF into pictures whose colours at sample points match our own
// render of the drawing; libwmf's wmf2svg and wmf2gd and emf2svg read
// them without complaint and find the shapes. The tools run once for the
// whole program, which CTest runs as one test.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "render/interchange/bitmap_export.h"
#include "render/interchange/metafile_writer.h"
#include "tests/render/interchange/metafile_fixtures.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

struct SamplePoint {
  const char* what;
  Point twips;
  uint32_t rgb;  // 0xRRGGBB as the drawing has it
};

// Inside the red square, inside the blue one, and the white between.
constexpr SamplePoint kSamples[] = {
    {"red square", {2160, 2160}, 0xFF0000}, {"blue square", {3960, 1800}, 0x0000FF}, {"background", {3960, 2600}, 0xFFFFFF}};

bool RunQuietly(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Where the drawing lies in a picture: the box of its inked pixels,
// which is the drawing's bounds (the readers may place it on a page).
QRect InkedBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) > 128 && (qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200)) box |= QRect(x, y, 1, 1);
    }
  return box;
}

// The colour at a drawing point of a picture whose inked box spans the
// drawing's bounds.
uint32_t RgbAt(const QImage& image, const Rect& bounds, Point twips) {
  const QRect box = InkedBox(image);
  const double fx = double(twips.x - bounds.xmin) / (bounds.xmax - bounds.xmin);
  const double fy = double(twips.y - bounds.ymin) / (bounds.ymax - bounds.ymin);
  const QRgb p = image.pixel(box.left() + static_cast<int>(fx * box.width()), box.top() + static_cast<int>(fy * box.height()));
  // Transparent counts as the white page.
  return qAlpha(p) < 128 ? 0xFFFFFF : p & 0xFFFFFF;
}

bool Near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 60) return false;
  return true;
}

class MetafileReaders : public testing::Test {
 public:
  static void SetUpTestSuite() {
    // ctest may run other programs' tests beside this one.
    folder_ = fs::temp_directory_path() / ("metafile-readers-" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "png");
    group_.reset(RedAndBlueSquares());
    ASSERT_TRUE(WriteEnhMetaFile((folder_ / "ours_emf.emf").string(), *group_, EnhMetaFileDescription("Penmoor", "Test")));
    ASSERT_TRUE(WritePlaceableMetaFile((folder_ / "ours_wmf.wmf").string(), *group_));
    // One LibreOffice for both files, in a profile of its own.
    const std::string profile = "file://" + (folder_ / "office-profile").string();
    converted_ = RunQuietly("cd '" + folder_.string() + "' && soffice -env:UserInstallation=" + profile +
                     " --headless --convert-to png --outdir png ours_emf.emf ours_wmf.wmf");
    const std::string emf = (folder_ / "ours_emf.emf").string(), wmf = (folder_ / "ours_wmf.wmf").string();
    wmf2svg_ = RunQuietly("wmf2svg -o '" + (folder_ / "wmf2svg.svg").string() + "' '" + wmf + "'");
    wmf2gd_ = RunQuietly("wmf2gd -t png -o '" + (folder_ / "wmf2gd.png").string() + "' '" + wmf + "'");
    emf2svg_ = RunQuietly("emf2svg-conv -i '" + emf + "' -o '" + (folder_ / "emf2svg.svg").string() + "'");
  }
  static void TearDownTestSuite() {
    group_.reset();
    fs::remove_all(folder_);
  }

 public:
  static Rect Bounds() {
    Rect bounds;
    Rect::SetEmpty(bounds);
    group_->GetBounds(bounds, false);
    return bounds;
  }

  static inline fs::path folder_;
  static inline std::unique_ptr<CPicShape> group_;
  static inline bool converted_ = false;
  static inline bool wmf2svg_ = false;
  static inline bool wmf2gd_ = false;
  static inline bool emf2svg_ = false;

static void LibreOfficeDrawsBothFormatsAsWeDo() {
  ASSERT_TRUE(converted_);
  ExportImage ours;
  ASSERT_EQ(RenderBitmapExport(*group_, {kExportColor24, "96", 0}, {96, 96}, ours), ExportResult::kWritten);
  const QImage render(ours.pixels.data(), ours.width, ours.height, ours.stride, QImage::Format_BGR888);
  for (const char* file : {"png/ours_emf.png", "png/ours_wmf.png"}) {
    const QImage picture(QString::fromStdString((folder_ / file).string()));
    ASSERT_FALSE(picture.isNull()) << file;
    for (const SamplePoint& s : kSamples) {
      const uint32_t theirs = RgbAt(picture, Bounds(), s.twips);
      const uint32_t mine = RgbAt(render, Bounds(), s.twips);
      EXPECT_TRUE(Near(mine, s.rgb)) << s.what << ": our render " << std::hex << mine;
      EXPECT_TRUE(Near(theirs, mine)) << file << " " << s.what << ": " << std::hex << theirs << " vs " << mine;
    }
  }
}

static void LibwmfReadsTheWindowsMetafile() {
  ASSERT_TRUE(wmf2svg_);
  const std::string svg = ReadText(folder_ / "wmf2svg.svg");
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
  EXPECT_NE(svg.find("fill:red"), std::string::npos) << svg.substr(0, 2000);
  EXPECT_NE(svg.find("fill:blue"), std::string::npos);

  ASSERT_TRUE(wmf2gd_);
  const QImage picture(QString::fromStdString((folder_ / "wmf2gd.png").string()));
  ASSERT_FALSE(picture.isNull());
  for (const SamplePoint& s : kSamples)
    EXPECT_TRUE(Near(RgbAt(picture, Bounds(), s.twips), s.rgb))
        << s.what << ": " << std::hex << RgbAt(picture, Bounds(), s.twips);
}

static void Emf2svgReadsTheEnhancedMetafile() {
  ASSERT_TRUE(emf2svg_);
  const std::string text = ReadText(folder_ / "emf2svg.svg");
  // Two fills and two outlines. (emf2svg takes a path's fill from the
  // brush selected when the path began, so its colours are not checked.)
  size_t paths = 0;
  for (size_t at = text.find("<path"); at != std::string::npos; at = text.find("<path", at + 1)) ++paths;
  EXPECT_EQ(paths, 4u) << text.substr(0, 2000);
}

};

// One test, so that CTest starts the program, and the tools, once.
TEST_F(MetafileReaders, ReadOurEnhancedAndWindowsMetafiles) {
  {
    SCOPED_TRACE("LibreOffice");
    LibreOfficeDrawsBothFormatsAsWeDo();
  }
  {
    SCOPED_TRACE("libwmf");
    LibwmfReadsTheWindowsMetafile();
  }
  {
    SCOPED_TRACE("emf2svg");
    Emf2svgReadsTheEnhancedMetafile();
  }
}

}  // namespace
}  // namespace penmoor
