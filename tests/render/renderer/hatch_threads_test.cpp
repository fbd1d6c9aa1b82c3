// Hatch and stipple fills large enough that their rows and strokes are
// laid out on several threads paint, byte for byte, what one thread
// paints, with and without anti-aliasing.
#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/units.h"
#include "render/renderer/hatch_fill.h"
#include "render/raster/dib_section.h"
#include "render/raster/scan_converter.h"
#include "tests/render/renderer/dib_canvas.h"
#include "tests/render/renderer/recording_renderer.h"
#include "tests/render/renderer/shape_fixture.h"
#include "tests/render/renderer/style_builders.h"

namespace penmoor {
namespace {

constexpr int32_t kSide = 400;                  // pixels
constexpr int32_t kViewScale = kFixedOne / 16;  // 16 twips a pixel
constexpr int32_t kTwips = kSide * 16;

struct Picture {
  std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kSide) * kSide, kDibWhite);
  uint64_t writes = 0;
};

class HatchThreadsTest : public ShapeFixture {
 protected:
  void SetUp() override {
    ShapeFixture::SetUp();
    // Overlapping faces of every pattern kind, one cut by its boundary,
    // one keeping its strokes whole, the lines turned by their matrix.
    const uint8_t kinds[] = {kFillRaggedCrossHatch, kFillDiagonalLines, kFillCrossHatchLines, kFillStipple};
    const int32_t half = kTwips / 2;
    for (int k = 0; k < 4; ++k) {
      Matrix placement;
      Matrix::SetRotation(k * 25 * kDegree, placement);
      const FillStyle fill =
          MakeFill(kinds[k], k % 2 ? kBlue : kRed, k == 3 ? kGreen : 0, placement, k == 1 ? kHatchKeepWhole : 0);
      const int32_t x = (k % 2) * half * 7 / 8, y = (k / 2) * half * 7 / 8;
      Square(x, y, x + half + half / 4, y + half + half / 4, SolidLine(map, 20, kBlack), FindOrAddFillStyle(map, fill));
    }
  }

  Picture Render(bool antiAlias, int threads) {
    Picture picture;
    DibSection dib{reinterpret_cast<uint8_t*>(picture.pixels.data()), kSide, kSide, kSide * 4, 32, nullptr, nullptr};
    CScanConverter converter(RECT{0, 0, kSide, kSide}, antiAlias, &dib);
    converter.renderThreads = threads;
    RecordingRenderer renderer;
    renderer.scanConverter = &converter;
    Matrix view;
    Matrix::SetScale(kViewScale, kViewScale, view);
    renderer.ConcatMatrix(view);
    renderer.DrawShape(map);
    renderer.FlushRaster();
    picture.writes = converter.pixelWrites;
    return picture;
  }
};

TEST_F(HatchThreadsTest, PatternsLaidOutOnSeveralThreadsPaintWhatOneThreadPaints) {
  for (bool antiAlias : {false, true}) {
    const Picture one = Render(antiAlias, 1);
    int painted = 0;
    for (uint32_t p : one.pixels) painted += (p & 0xFFFFFF) != kDibWhite;
    ASSERT_GT(painted, kSide * kSide / 8) << "the patterns paint";
    for (int threads : {2, 3, 7, 16}) {
      const Picture many = Render(antiAlias, threads);
      EXPECT_EQ(many.pixels, one.pixels) << (antiAlias ? "anti-aliased" : "aliased") << ", " << threads << " threads";
      EXPECT_EQ(many.writes, one.writes);
    }
  }
}

}  // namespace
}  // namespace penmoor
