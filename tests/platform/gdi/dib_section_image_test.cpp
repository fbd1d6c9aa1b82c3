// Screen and palette images: the depth chosen, the header and colour
// tables, the scan converter's view of the pixels, and scrolling pixels.
#include "platform/gdi/dib_section_image.h"

#include <gtest/gtest.h>

#include <cstring>

namespace penmoor {
namespace {

// An even ramp from black to white: 256 entries give v = i, and 3 entries give 0, 127 and 255. The
// max keeps a palette of one entry from dividing by zero; that entry is black.
LogPalette Greys(int count) {
  LogPalette palette;
  for (int i = 0; i < count; ++i) {
    const auto v = static_cast<uint8_t>(i * 255 / std::max(1, count - 1));
    palette.entries.push_back({v, v, v, kPaletteNoCollapse});
  }
  return palette;
}

// Runs each screen depth through CreateForScreen and checks that the QImage, the header and the
// section describe the same pixels. An 8-bit screen gets an image just in the case that has both
// the palette device flag and a palette.
TEST(DibSectionImage, ScreenDepthsAndSettingsChooseTheImageFormat) {
  const LogPalette appPalette = Greys(256);
  const auto appMap = BuildInverseColorMap(appPalette);
  struct Case {
    int32_t screenBits;
    bool allow16Bit;
    bool paletteDevice;
    bool withPalette;
    int32_t bits;  // 0: refused
    QImage::Format format;
    // Rows are padded to four bytes: 13 pixels take 52 bytes at 32 bits, 26 padded to 28 at 16
    // bits, and 13 padded to 16 at 8 bits.
    int32_t stride;  // for 13 pixels
  };
  const Case cases[] = {
      {32, true, false, false, 32, QImage::Format_RGB32, 52},
      {24, true, false, false, 32, QImage::Format_RGB32, 52},
      {16, true, false, false, 16, QImage::Format_RGB555, 28},
      {15, true, false, false, 16, QImage::Format_RGB555, 28},
      {16, false, false, false, 32, QImage::Format_RGB32, 52},
      {8, true, true, true, 8, QImage::Format_Indexed8, 16},
      {8, true, true, false, 0, QImage::Format_Invalid, 0},
      {8, true, false, false, 0, QImage::Format_Invalid, 0},
      {4, true, false, false, 0, QImage::Format_Invalid, 0},
  };
  for (const Case& c : cases) {
    ScreenImageOptions options;
    options.allow16Bit = c.allow16Bit;
    options.paletteDevice = c.paletteDevice;
    // The options hold plain pointers to the palette and its map, both declared ahead of the image
    // and so alive for as long as it is.
    if (c.withPalette) {
      options.appPalette = &appPalette;
      options.appInverseMap = appMap.get();
    }
    CDibSection image;
    EXPECT_EQ(image.CreateForScreen(c.screenBits, 13, 5, options), c.bits != 0) << c.screenBits;
    EXPECT_EQ(image.HasBitmap(), c.bits != 0) << c.screenBits;
    // A refused image has no header or pixels to look at.
    if (c.bits == 0) continue;
    EXPECT_EQ(image.BitsPerPixel(), c.bits) << c.screenBits;
    EXPECT_EQ(image.Image().format(), c.format) << c.screenBits;
    EXPECT_EQ(image.RowStride(), c.stride) << c.screenBits;
    EXPECT_EQ(image.Image().bytesPerLine(), c.stride) << c.screenBits;
    const DibInfo& info = *image.Info();
    EXPECT_EQ(info.width, 13);
    EXPECT_EQ(info.height, -5) << "rows run top down";
    EXPECT_EQ(info.bitCount, c.bits);
    const DibSection& section = image.Section();
    // The scan converter writes through the section while Qt paints through the QImage, so both
    // must point at the same memory. constBits gives the address without making the image detach.
    EXPECT_EQ(section.bits, image.Image().constBits());
    EXPECT_EQ(section.stride, c.stride);
    EXPECT_EQ(section.bitsPerPixel, c.bits);
    // The last pixel of the last row in a 13 by 5 image, so the fill must have reached the far
    // corner.
    EXPECT_EQ(image.Image().pixelColor(12, 4), QColor(Qt::white)) << "new images start white";
  }
}

TEST(DibSectionImage, EightBitScreenImagesUseTheApplicationPalette) {
  const LogPalette appPalette = Greys(256);
  const auto appMap = BuildInverseColorMap(appPalette);
  ScreenImageOptions options;
  options.paletteDevice = true;
  options.appPalette = &appPalette;
  options.appInverseMap = appMap.get();
  CDibSection image;
  ASSERT_TRUE(image.CreateForScreen(8, 4, 4, options));
  // Equal addresses show that the image borrows the palette and the map instead of copying them.
  // The caller must keep both alive until the image is freed.
  EXPECT_EQ(image.Palette(), &appPalette);
  EXPECT_EQ(image.InverseMap(), appMap.get());
  EXPECT_FALSE(image.OwnsPalette());
  // A header of 40 bytes and 256 palette indices of two bytes: 40 + 512 = 552.
  EXPECT_EQ(image.InfoSize(), 552);
  EXPECT_EQ(image.Info()->colorsImportant, 256);
  EXPECT_EQ(image.Info()->paletteIndices[200], 200);
  EXPECT_EQ(image.GetRgbTable()->count, 256);
  // The last grey is 255 in each channel, which makes white.
  EXPECT_EQ(image.Section().palette[255], 0xFFFFFFu);
  EXPECT_EQ(image.Section().inverseMap, appMap->cells);
  image.Free();
  // Free drops the borrowed pointers together with the pixels; the palette itself still belongs to
  // the test.
  EXPECT_EQ(image.Palette(), nullptr);
  EXPECT_EQ(image.Section().bits, nullptr);
}

TEST(DibSectionImage, AnExistingImageIsKept) {
  CDibSection image;
  ASSERT_TRUE(image.CreateForScreen(32, 8, 8));
  const uint8_t* bits = image.Bits();
  // A second call succeeds without doing anything, even with another depth and size. To get a
  // different image, the caller has to call Free first.
  EXPECT_TRUE(image.CreateForScreen(16, 20, 20));
  EXPECT_EQ(image.Bits(), bits);
  EXPECT_EQ(image.Width(), 8);
  // Without this, the next call would find the old image and return true before its empty size
  // mattered.
  image.Free();
  EXPECT_FALSE(image.CreateForScreen(32, 0, 8)) << "an empty window has no image";
  EXPECT_FALSE(image.HasBitmap());
}

TEST(DibSectionImage, PaletteImagesOwnTheirPaletteAndMap) {
  const LogPalette palette{kLogPaletteVersion, {{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}}};
  CDibSection image;
  ASSERT_TRUE(image.CreateWithPalette(8, palette, 6, 2));
  ASSERT_TRUE(image.OwnsPalette());
  EXPECT_EQ(image.Palette()->entries, palette.entries);
  // Compares the whole table with one built separately from the same palette. The temporary map
  // lives until the end of the full expression, long enough for memcmp.
  EXPECT_EQ(std::memcmp(image.InverseMap()->cells, BuildInverseColorMap(palette)->cells, kInverseMapSize), 0);
  const DibInfo& info = *image.Info();
  EXPECT_EQ(info.colorsUsed, 3);
  EXPECT_EQ(info.colorsImportant, 3);
  EXPECT_EQ(info.colors, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF}));
  // This table holds colours of four bytes, not the two-byte indices of the screen image.
  EXPECT_EQ(image.InfoSize(), 40 + 3 * 4);
  // In an indexed image setPixel takes a palette index, so 2 selects blue. The same 2 must then
  // show up as a raw byte in the section.
  image.Image().setPixel(1, 0, 2);
  EXPECT_EQ(image.Image().pixelColor(1, 0), QColor(0, 0, 255));
  EXPECT_EQ(image.Section().bits[1], 2);

  // The refusal also drops the image that was there: the palette it owned is gone afterwards,
  // unlike the repeated CreateForScreen call, which keeps the old image.
  EXPECT_FALSE(image.CreateWithPalette(4, palette, 6, 2)) << "no 4-bit images";
  EXPECT_FALSE(image.OwnsPalette());
}

TEST(DibSectionImage, ScrollMovesPixelsAndReturnsTheUncoveredPart) {
  for (int32_t bits : {32, 16}) {
    CDibSection image;
    ASSERT_TRUE(image.CreateForScreen(bits, 6, 5));
    QImage& pixels = image.Image();
    // Gives each of the 30 pixels its own colour, so a pixel moved to the wrong place cannot pass.
    // The steps of 40 and 50 stay distinct in the five bits per channel of the 16-bit format.
    auto colorAt = [](int x, int y) { return QColor(x * 40, y * 50, 0); };
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x) pixels.setPixelColor(x, y, colorAt(x, y));
    // A deep copy. Plain assignment would share the pixels, and a later write through the QImage
    // would then detach it to a new buffer.
    const QImage before = pixels.copy();
    // Everything within the first five columns moves one right and two up.
    const QRegion uncovered = image.Scroll(QRect(0, 0, 5, 5), QPoint(1, -2));
    // The moved area starts at (1,-2); clipped to the 5 by 5 area it covers columns 1 to 4 and
    // rows 0 to 2. What is left to repaint is column 0 and rows 3 and 4, 13 pixels in all.
    EXPECT_EQ(uncovered, QRegion(QRect(0, 0, 5, 5)) - QRegion(QRect(1, 0, 4, 3))) << bits;
    for (int y = 0; y < 3; ++y)
      for (int x = 1; x < 5; ++x) EXPECT_EQ(pixels.pixel(x, y), before.pixel(x - 1, y + 2)) << bits;
    for (int y = 0; y < 5; ++y) EXPECT_EQ(pixels.pixel(5, y), before.pixel(5, y)) << "outside the area";
    // Nine rows down is more than the area is high, so nothing stays visible and the whole area
    // needs painting.
    EXPECT_EQ(image.Scroll(QRect(0, 0, 5, 5), QPoint(0, 9)), QRegion(QRect(0, 0, 5, 5)));
  }
}

}  // namespace
}  // namespace penmoor
