// Our Illustrator files run in Ghostscript through a small procedure set
// of the operators they use, and draw there as the screen renderer draws
// the drawing.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/render/interchange/ai_drawings.h"
#include "tests/support/illustrator_procset.h"

namespace penmoor {
namespace {

namespace fs = std::filesystem;

// A binary PPM as an export image (24 bits, blue green red).
ExportImage ReadPpm(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maxValue = 0;
  // Ghostscript puts a comment line after the magic.
  in >> magic >> std::ws;
  while (in.peek() == '#') in.ignore(1 << 20, '\n');
  in >> width >> height >> maxValue;
  in.get();
  ExportImage image;
  if (magic != "P6" || maxValue != 255) return image;
  image.width = width;
  image.height = height;
  image.bitCount = 24;
  image.stride = width * 3;
  image.pixels.resize(size_t(image.stride) * height);
  for (size_t i = 0; i + 2 < image.pixels.size(); i += 3) {
    char rgb[3];
    in.read(rgb, 3);
    image.pixels[i] = uint8_t(rgb[2]);
    image.pixels[i + 1] = uint8_t(rgb[1]);
    image.pixels[i + 2] = uint8_t(rgb[0]);
  }
  return image;
}

// The part of an image both have.
ExportImage Cropped(const ExportImage& image, int width, int height) {
  ExportImage out = image;
  out.width = width;
  out.height = height;
  out.stride = width * 3;
  out.pixels.clear();
  for (int y = 0; y < height; ++y)
    out.pixels.insert(out.pixels.end(), image.pixels.begin() + ptrdiff_t(y) * image.stride,
                      image.pixels.begin() + ptrdiff_t(y) * image.stride + out.stride);
  return out;
}

class AiGhostscriptTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char folderName[] = "/tmp/ai-gs-XXXXXX";
    folder_ = mkdtemp(folderName);
    std::ofstream(folder_ / "procset.ps") << kIllustratorProcSet;
    drawing_ = SampleDrawing();
    std::ofstream(folder_ / "sample.ai", std::ios::binary) << Exported(*drawing_);
    const ExportImage screen = Rendered(*drawing_);
    // One page of the drawing's size; the file's bounding box is in points.
    const std::string command = "cd " + folder_.string() +
                                " && gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=ppmraw -r72 -dFIXEDMEDIA -dUseFastColor"
                                " -dDEVICEWIDTHPOINTS=" + std::to_string(screen.width) +
                                " -dDEVICEHEIGHTPOINTS=" + std::to_string(screen.height) +
                                " -sOutputFile=sample.ppm procset.ps sample.ai -c showpage > gs.log 2>&1";
    gsStatus_ = std::system(command.c_str());
  }
  static void TearDownTestSuite() {
    drawing_->Delete();
    fs::remove_all(folder_);
  }

  static inline fs::path folder_;
  static inline CPicShape* drawing_ = nullptr;
  static inline int gsStatus_ = -1;
};

// The screen's fonts and Ghostscript's differ, so the text is compared
// by where it inks, the rest pixel by pixel.
TEST_F(AiGhostscriptTest, GhostscriptDrawsTheFileAsTheScreenDrawsTheDrawing) {
  std::ifstream log(folder_ / "gs.log");
  std::stringstream messages;
  messages << log.rdbuf();
  ASSERT_EQ(gsStatus_, 0) << messages.str();
  EXPECT_EQ(messages.str(), "");
  const ExportImage screen = Rendered(*drawing_);
  const ExportImage ghostscript = ReadPpm(folder_ / "sample.ppm");
  ASSERT_EQ(ghostscript.width, screen.width);
  ASSERT_EQ(ghostscript.height, screen.height);
  SavePpm(ghostscript, "ai_ghostscript.ppm");
  SavePpm(screen, "ai_screen.ppm");
  // Above the text's line both draw the same shapes. Ghostscript's dashes
  // have the file's round caps and its own pixel rule, so the stroked
  // curve differs at the dashes' ends; a missing or misplaced square
  // would be more than the tolerance.
  Rect bounds;
  Rect::SetEmpty(bounds);
  drawing_->GetBounds(bounds, false);
  const int textTop = (4400 - 300 - bounds.ymin) / 20;
  EXPECT_LT(DifferentPixels(Cropped(screen, screen.width, textTop), Cropped(ghostscript, screen.width, textTop)),
            screen.width * textTop / 40);
  int screenInk = 0, ghostscriptInk = 0;
  for (int y = textTop; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      // Each image has its own row length.
      const auto inked = [&](const ExportImage& image) {
        const size_t at = size_t(y) * image.stride + size_t(x) * 3;
        return image.pixels[at] + image.pixels[at + 1] + image.pixels[at + 2] < 3 * 160;
      };
      screenInk += inked(screen);
      ghostscriptInk += inked(ghostscript);
    }
  EXPECT_GT(ghostscriptInk, screenInk / 2);
  EXPECT_LT(ghostscriptInk, screenInk * 2);
}

}  // namespace
}  // namespace penmoor
