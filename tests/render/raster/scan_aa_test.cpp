// Anti-aliasing: 16 samples per pixel, blended over white or over what
// the target holds once drawn over; fully covered runs stay plain runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "render/raster/scan_converter.h"
#include "tests/render/raster/scan_fixtures.h"

namespace penmoor::scantest {
namespace {

// A converter writing t with anti-aliasing, taking quarter pixels.
struct AaFixture {
  Target32 t;
  CScanConverter sc;
  AaFixture(int32_t w, int32_t h, uint32_t fill = kWhitePixel) : t(w, h, fill), sc(BoxOf(w, h), true, &t.dib) {
    sc.SetMatrix(QuarterScale(), nullptr);
  }
};

TEST(ScanAntiAlias, PartlyCoveredPixelsBlendTheirSamplesOverWhite) {
  struct Case {
    const char* name;
    std::string shape;  // quarter pixels, inside pixel (0, 0) of a 2 x 2 target
    uint32_t level;
  } cases[] = {
      {"half", Rectangle(0, 0, 2, 4), 127},           // (8 x 0 + 8 x 255) / 16
      {"quarter", Rectangle(0, 0, 2, 2), 191},        // 4 samples
      {"full", Rectangle(0, 0, 4, 4), 0},
      {"one sample", Rectangle(1, 1, 2, 2), 239},     // 15 x 255 / 16
      // Each sample row is covered to where the edge crosses its centre.
      {"half by diagonal", "0,0 4,0 0,4", 127},
  };
  for (const Case& c : cases) {
    AaFixture f(2, 2);
    FillShape(f.sc, c.shape, kBlack);
    f.sc.Render();
    EXPECT_EQ(f.t.At(0, 0), c.level * 0x010101u) << c.name;
    EXPECT_EQ(f.t.At(1, 1), kWhitePixel) << c.name;
  }
}

TEST(ScanAntiAlias, AfterAFlushPartialPixelsBlendWithTheTarget) {
  AaFixture f(2, 1, 0x0000FF);
  f.sc.drawnOver = true;
  FillShape(f.sc, Rectangle(0, 0, 6, 4), kBlack);
  f.sc.Render();
  EXPECT_EQ(f.t.At(0, 0), 0u);
  EXPECT_EQ(f.t.At(1, 0), 0x00007Fu);  // half black, half the blue beneath
}

TEST(ScanAntiAlias, OverlappingShapesWriteEachPixelOnce) {
  AaFixture f(40, 30);
  for (int i = 0; i < 12; ++i)
    FillShape(f.sc, std::to_string(4 * i + 1) + ",3 c 150," + std::to_string(10 * i) + " 60,117 3," + std::to_string(90 - 5 * i),
              Colour(20 * i, 0, 255 - 20 * i), EdgeKind::NonZero);
  f.sc.Render();
  const int painted = 40 * 30 - f.t.Count(kWhitePixel);
  EXPECT_GT(painted, 300);
  EXPECT_EQ(f.sc.pixelWrites, uint64_t(painted));
}

TEST(ScanAntiAlias, LaterObjectsWinOnSharedEdgePixels) {
  // Red under blue, both covering the left half of pixel 1: blue wins the
  // samples both cover, so pixel 1 is half blue, half white.
  AaFixture f(2, 1);
  FillShape(f.sc, Rectangle(0, 0, 6, 4), kRed);
  FillShape(f.sc, Rectangle(0, 0, 6, 4), kBlue);
  f.sc.Render();
  EXPECT_EQ(f.t.At(0, 0), 0x0000FFu);
  EXPECT_EQ(f.t.At(1, 0), 0x7F7FFFu);
}

TEST(ScanAntiAlias, AnOutlineSentTwiceInOneFillPaintsAsOnce) {
  // Its corners inside rows then each join two ends to two starts at one place.
  const std::string shape = "5,2 c 40,1 37,9 30,27 9,22 13,14";
  auto render = [&](int copies) {
    AaFixture f(12, 8);
    f.sc.AdvancePass();
    const FillStyle fill = SolidFill(kBlue);
    if (f.sc.BeginFill(&fill, nullptr, notation::Tokens(shape)[0].point, EdgeKind::NonZero))
      for (int i = 0; i < copies; ++i) SendOutline(f.sc, shape);
    f.sc.Render();
    return f.t.pixels;
  };
  const std::vector<uint32_t> once = render(1);
  EXPECT_LT(std::count(once.begin(), once.end(), kWhitePixel), 12 * 8 - 20);
  EXPECT_EQ(render(2), once);
}

}  // namespace
}  // namespace penmoor::scantest
