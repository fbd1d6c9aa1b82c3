// Every kind of line, fill, text and bitmap written as PostScript and
// rendered by Ghostscript (one run for all of them) looks as the screen
// renderer draws it: each pixel has a pixel within one pixel in the
// other picture that is within the channel tolerance, but for a small
// share of pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/geometry/path.h"
#include "model/geometry/units.h"
#include "model/text/text_style.h"
#include "render/postscript/font_map.h"
#include "render/postscript/postscript_procset.h"
#include "render/raster/dib_image.h"
#include "tests/render/postscript/postscript_capture.h"
#include "tests/render/renderer/style_builders.h"
#include "tests/support/geometry_notation.h"
#include "tests/support/screen_picture.h"
#include "tests/support/tool_output.h"

namespace penmoor {
namespace {

constexpr int32_t kDpi = 96;
constexpr Rect kArea{0, 4320, 0, 1440};  // 3 x 1 inches
constexpr int32_t kWidth = 288, kHeight = 96;
constexpr int kChannelTolerance = 48;
// Ghostscript turns CMYK into RGB through its colour profiles, which
// move saturated colours by up to about 110 in a channel.
constexpr int kCmykTolerance = 112;
constexpr double kVectorShare = 0.005;
// Hatches of one-pixel strokes: the two round a stroke's sides to pixels
// differently, so their edges may lie two pixels apart.
constexpr double kHatchShare = 0.01;
constexpr int kHatchReach = 2;

constexpr uint32_t kBlue = 0xFFFF0000;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00A000;
constexpr const char* kLinePath = "300,700 1500,300 2800,1100 4000,700";
constexpr const char* kFillRect = "300,200 4000,200 4000,1240 300,1240 300,200";

void NoSetUp(CPostScriptRenderer&) {}

struct Scene {
  std::string name;
  std::function<void(CRenderer&)> draw;
  std::function<void(CPostScriptRenderer&)> setUp = NoSetUp;
  double share = kVectorShare;
  int tolerance = kChannelTolerance;
  bool greyScreen = false;  // compared with the screen's picture in grey
  int reach = 1;            // pixels an edge may lie apart
};

std::function<void(CRenderer&)> Line(uint8_t kind, int16_t width, std::vector<int16_t> params) {
  return [=](CRenderer& r) {
    Path path;
    ParsePath(kLinePath, path);
    const LineStyle line = MakeLine(kind, width, kBlue, params);
    r.DrawStyledPath(path, &line, nullptr);
  };
}

std::function<void(CRenderer&)> Fill(uint8_t kind) {
  return [=](CRenderer& r) {
    Path path;
    ParsePath(kFillRect, path);
    // The ramp's -8000..8000 across the rectangle.
    Matrix placement;
    Matrix::SetScale(kFixedOne * 3700 / 16000, kFixedOne * 3700 / 16000, placement);
    placement.tx = 2150;
    placement.ty = 720;
    const FillStyle fill = MakeFill(kind, kRed, kBlue, placement);
    const LineStyle outline = MakeLine(kLineSolid, 40, 0xFF000000);
    r.DrawStyledPath(path, &outline, &fill);
  };
}

std::function<void(CRenderer&)> Text(const char* face) {
  return [=](CRenderer& r) {
    TextStyle style;
    style.SetDefault();
    style.SetFaceName(face);
    style.size = 600;
    style.colour = kGreen;
    style.styleFlags |= kStyleTrueType;
    const char* text = "Penmoor \xE9t\xE9!";
    r.DrawText(static_cast<int>(std::strlen(text)), {300, 1000}, text, nullptr, style);
  };
}

// An 8 x 4 picture stretched over the fill rectangle. The scan converter
// reads the pixels when it paints, so the picture lives with the scene.
std::function<void(CRenderer&)> Bitmap(int16_t format, std::vector<uint32_t> palette) {
  auto image = std::make_shared<DibImage>();
  EXPECT_TRUE(image->Create(8, 4, format));
  image->frame = {300, 4000, 200, 1240};
  for (std::size_t i = 0; i < palette.size(); ++i) image->colorTable[i] = palette[i];
  for (int32_t y = 0; y < 4; ++y) {
    uint8_t* row = image->bits + y * image->stride;
    for (int32_t x = 0; x < 8; ++x) {
      const int v = (x + y) % 4;
      switch (format) {
        case kImage1Bit: row[0] |= static_cast<uint8_t>((v & 1) << (7 - x)); break;
        case kImage8Bit: row[x] = static_cast<uint8_t>(v); break;
        default: reinterpret_cast<uint32_t*>(row)[x] = 0x203040u * static_cast<uint32_t>(v + 1) ^ (x * 0x1F0000u); break;
      }
    }
  }
  return [image](CRenderer& r) { r.DrawBitmap(*image); };
}

std::vector<Scene> Scenes() {
  const std::vector<uint32_t> four = {0x000000, 0xFF0000, 0x00C000, 0x3060FF};
  return {
      {"solid line", Line(kLineSolid, 60, {})},
      {"dashed line", Line(kLineDashed, 60, {200, 100})},
      {"dotted line", Line(kLineDotted, 80, {60})},
      {"ragged line", Line(kLineRagged, 60, {1, 2, 2})},
      {"stippled line", Line(kLineStipple, 160, {2, 1, 1})},
      {"hatched line", Line(kLineHatched, 240, {2, 1, 1, 1, 1, 1}), NoSetUp, kHatchShare, kChannelTolerance, false,
       kHatchReach},
      {"solid fill", Fill(kFillSolid)},
      {"linear gradient", Fill(kFillLinearGradient)},
      {"radial gradient", Fill(kFillRadialGradient)},
      {"peaked gradient", Fill(kFillPeakedGradient)},
      {"ragged cross hatch", Fill(kFillRaggedCrossHatch)},
      {"diagonal lines", Fill(kFillDiagonalLines), NoSetUp, kHatchShare, kChannelTolerance, false, kHatchReach},
      {"cross hatch lines", Fill(kFillCrossHatchLines), NoSetUp, kHatchShare, kChannelTolerance, false, kHatchReach},
      {"stipple fill", Fill(kFillStipple)},
      {"cmyk fill", Fill(kFillLinearGradient), [](CPostScriptRenderer& ps) { ps.cmyk = true; }, kVectorShare,
       kCmykTolerance},
      // Helvetica stands in for Liberation Sans: the same advances, other
      // glyph shapes by a pixel here and there.
      {"text in fonts", Text("Liberation Sans")},
      {"text as outlines", Text("Liberation Serif"), [](CPostScriptRenderer& ps) { ps.outlineText = true; }},
      {"1-bit black on white", Bitmap(kImage1Bit, {0x000000, 0xFFFFFF})},
      {"1-bit white on black", Bitmap(kImage1Bit, {0xFFFFFF, 0x000000})},
      {"1-bit colours", Bitmap(kImage1Bit, {0xFF0000, 0x0000FF})},
      {"8-bit palette", Bitmap(kImage8Bit, four)},
      {"32-bit", Bitmap(kImage32Bit, {})},
      {"8-bit as grey", Bitmap(kImage8Bit, four), [](CPostScriptRenderer& ps) { ps.colorImages = false; },
       kVectorShare, kChannelTolerance, true},
      {"32-bit in cmyk", Bitmap(kImage32Bit, {}), [](CPostScriptRenderer& ps) { ps.cmyk = true; }, kVectorShare,
       kCmykTolerance},
  };
}

std::string PostScriptPage(const Scene& scene) {
  CapturedPostScript out;
  CPostScriptRenderer& ps = out.renderer;
  ps.flagsA |= RenderFlagsA::FullDrawing;
  // The screen's pixels as the device, as when printing: patterns and
  // gradient bands are laid out on the same grid in both.
  Matrix toPixels;
  const int32_t scale = FixDiv(kDpi, kTwipsPerInch, 16);
  Matrix::SetScale(scale, scale, toPixels);
  ps.ConcatMatrix(toPixels);
  ps.SetClipRect(kArea);
  scene.setUp(ps);
  ps.Write("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 216 72\n");
  ps.Write(kProcedureSet);
  ps.Write(EncodingBlock());
  ps.Write(kTextBlock);
  ps.Write("[0.75 0 0 -0.75 0 72] CT\nIP\n");
  scene.draw(ps);
  return out.text;
}

RgbPicture Grey(RgbPicture picture) {
  for (uint32_t& p : picture.pixels) {
    const uint32_t g = ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3;
    p = g << 16 | g << 8 | g;
  }
  return picture;
}

class GhostscriptRendering : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetFontMapFile(PENMOOR_BUILD_DIR "/psfont.txt");
    folder = std::make_unique<ScratchFolder>("ps-render");
    std::string files;
    const std::vector<Scene> scenes = Scenes();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      const std::string name = folder->File("scene" + std::to_string(100 + i) + ".eps");
      std::ofstream(name, std::ios::binary) << PostScriptPage(scenes[i]);
      files += " " + name;
    }
    gsOutput = CaptureTool("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=ppmraw -r" + std::to_string(kDpi) +
                           " -sOutputFile=" + folder->File("page%03d.ppm") + files);
  }
  static void TearDownTestSuite() { folder.reset(); }

  inline static std::unique_ptr<ScratchFolder> folder;
  inline static ToolOutput gsOutput;
};

TEST_F(GhostscriptRendering, EveryKindLooksAsOnTheScreen) {
  EXPECT_EQ(gsOutput.status, 0) << gsOutput.text;
  const std::vector<Scene> scenes = Scenes();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const Scene& scene = scenes[i];
    char page[40];
    std::snprintf(page, sizeof page, "page%03zu.ppm", i + 1);
    const RgbPicture printed = ReadPpm(folder->File(page));
    ASSERT_EQ(printed.width, kWidth) << scene.name;
    ASSERT_EQ(printed.height, kHeight) << scene.name;
    RgbPicture screen = ScreenPicture(scene.draw, kArea, kDpi, kWidth, kHeight);
    if (scene.greyScreen) screen = Grey(screen);
    EXPECT_LE(MismatchShare(screen, printed, scene.tolerance, scene.reach), scene.share) << scene.name;
    EXPECT_GT(std::count_if(screen.pixels.begin(), screen.pixels.end(), [](uint32_t p) { return p != 0xFFFFFF; }), 0)
        << scene.name << " draws nothing";
  }
}

}  // namespace
}  // namespace penmoor
