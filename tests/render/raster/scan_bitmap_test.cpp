// Bitmap records: images placed by the matrix, sampled by nearest pixel
// or bilinearly, in object order with the shapes around them.
#include <gtest/gtest.h>

#include "tests/render/raster/scan_fixtures.h"

namespace penmoor::scantest {
namespace {

// A 32-bit image (0x00RRGGBB) over the given frame.
struct Image32 {
  std::vector<uint32_t> pixels;
  ScanImage image;
  Image32(int32_t w, int32_t h, std::vector<uint32_t> p, Rect frame) : pixels(std::move(p)) {
    image = {reinterpret_cast<const uint8_t*>(pixels.data()), w * 4, w, h, kImage32Bit, nullptr, frame};
  }
};

TEST(ScanBitmap, UnscaledImagesCopyTheirPixelsInObjectOrder) {
  std::vector<uint32_t> p(16);
  for (int i = 0; i < 16; ++i) p[i] = uint32_t(i * 0x0F0A05 + 0x010203);
  Image32 img(4, 4, p, {1, 5, 1, 5});
  for (bool antiAlias : {false, true}) {
    Target32 t(6, 6);
    CScanConverter sc(BoxOf(6, 6), antiAlias, &t.dib);
    FillShape(sc, Rectangle(0, 0, 6, 6), kBlue);          // under the image
    ASSERT_TRUE(sc.DrawBitmap(img.image));
    FillShape(sc, Rectangle(4, 4, 6, 6), kRed);           // over it
    sc.Render();
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        if (x < 3 || y < 3) {
          EXPECT_EQ(t.At(x + 1, y + 1), p[size_t(y) * 4 + x]) << x << "," << y << " aa " << antiAlias;
        }
    EXPECT_EQ(t.At(0, 0), 0x0000FFu);
    EXPECT_EQ(t.At(4, 4), 0xFF0000u);
    EXPECT_EQ(sc.pixelWrites, 36u);
  }
}

TEST(ScanBitmap, ScaledImagesAreNearestWithoutAndBilinearWithAntiAliasing) {
  // Red | blue, doubled to 4 x 2 pixels.
  Image32 img(2, 1, {0xFF0000, 0x0000FF}, {0, 4, 0, 2});
  Target32 nearest(4, 2), smooth(4, 2);
  CScanConverter a(BoxOf(4, 2), false, &nearest.dib);
  a.DrawBitmap(img.image);
  a.Render();
  EXPECT_EQ(nearest.At(1, 0), 0xFF0000u);
  EXPECT_EQ(nearest.At(2, 1), 0x0000FFu);
  CScanConverter b(BoxOf(4, 2), true, &smooth.dib);
  b.DrawBitmap(img.image);
  b.Render();
  // Pixel 1's centre samples the image at 0.75 - 0.5: a quarter (2/8) of
  // the way from red to blue.
  EXPECT_EQ(smooth.At(0, 0), 0xFF0000u);
  EXPECT_EQ(smooth.At(1, 0), uint32_t((255 * 48 / 64) << 16 | (255 * 16 / 64)));
  EXPECT_EQ(smooth.At(3, 1), 0x0000FFu);
}

TEST(ScanBitmap, EmptyImagesMakeNoRecord) {
  Target32 t(2, 2);
  CScanConverter sc(BoxOf(2, 2), false, &t.dib);
  Image32 img(0, 0, {}, {0, 2, 0, 2});
  EXPECT_FALSE(sc.DrawBitmap(img.image));
  EXPECT_FALSE(sc.HasPendingEdges());
}

}  // namespace
}  // namespace penmoor::scantest
