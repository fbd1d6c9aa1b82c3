// Target kinds: 8-bit palettes with dithering, 16-bit 5-5-5, 32 bits with
// alpha; and the selection and dimming patterns.
#include <gtest/gtest.h>

#include <cstdlib>

#include "render/raster/scan_tables.h"
#include "tests/render/raster/scan_fixtures.h"

namespace penmoor::scantest {
namespace {

// An 8-bit target over a small palette, with an inverse map of nearest
// entries (by each cell's centre colour).
struct Target8 {
  int32_t width, height;
  // Starts as index 1, which is white in kGreys.
  std::vector<uint8_t> pixels;
  std::vector<uint32_t> palette;
  std::vector<uint8_t> inverse;
  // Points into the three vectors above, so a copied Target8 would still refer to the buffers of
  // the one it was copied from.
  DibSection dib;

  Target8(int32_t w, int32_t h, std::vector<uint32_t> entries)
      : width(w), height(h), pixels(size_t(w) * h, 1), palette(256, 0), inverse(kInverseMapSize) {
    std::copy(entries.begin(), entries.end(), palette.begin());
    for (int i = 0; i < kInverseMapSize; ++i) {
      // The map index holds four bits each of red, green and blue, and each cell stands for its
      // centre. Grey 128 falls in cell 8 of each channel, whose centre is 136: 3 x 36 = 108 from
      // grey 100 and 3 x 64 = 192 from grey 200, so the cell maps to grey 100.
      const int r = (i >> 8) * 16 + 8, g = (i >> 4 & 15) * 16 + 8, b = (i & 15) * 16 + 8;
      int best = 0, bestError = 1 << 30;
      for (size_t e = 0; e < entries.size(); ++e) {
        const int error = std::abs(r - int(entries[e] >> 16)) + std::abs(g - int(entries[e] >> 8 & 0xFF)) +
                          std::abs(b - int(entries[e] & 0xFF));
        // The strict comparison keeps the lower index on a tie.
        if (error < bestError) best = int(e), bestError = error;
      }
      inverse[i] = uint8_t(best);
    }
    dib = {pixels.data(), w, h, w, 8, palette.data(), inverse.data()};
  }
  int Count(uint8_t index, int32_t w, int32_t h) const {
    int n = 0;
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) n += pixels[size_t(y) * width + x] == index;
    return n;
  }
};

// These indices follow the order of kGreys and must change with it.
enum : uint8_t { kPalBlack, kPalWhite, kPalGrey100, kPalGrey200 };
const std::vector<uint32_t> kGreys = {0x000000, 0xFFFFFF, 0x646464, 0xC8C8C8};

TEST(ScanDib, DitherLevelsAddOneSecondColourPixelEach) {
  for (int level = 0; level < kDitherLevels; ++level) {
    int zeros = 0;
    for (int y = 0; y < 8; ++y) {
      const uint8_t row = DitherRow(level, y);
      // A set bit keeps the nearest colour and a clear bit takes the second, so level n has n
      // clear bits in its 8 x 8 block.
      zeros += 8 - __builtin_popcount(row);
      if (level > 0) {
        // Each level's set bits lie within those of the level before: a pixel that has gone to the
        // second colour stays there as the level rises.
        EXPECT_EQ(row & DitherRow(level - 1, y), row) << "level " << level;  // nested
      }
    }
    EXPECT_EQ(zeros, level);
  }
  EXPECT_EQ(DitherRow(0, 0), 0xFF);
  // Level 63 keeps the nearest colour only where B = 63.
  int ones = 0;
  // Bit 0x80 is the leftmost pixel of a row.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (DitherRow(63, y) & (0x80 >> x)) {
        ++ones;
        EXPECT_EQ(BayerValue(x, y), 63);
      }
  EXPECT_EQ(ones, 1);
  EXPECT_EQ(Expand5(12), 103);
  EXPECT_EQ(Expand5(0), 0);
  EXPECT_EQ(Expand5(31), 255);
}

TEST(ScanDib, EightBitColoursNearAnEntryAreSolidOthersDithered) {
  struct Case {
    uint32_t colour;
    int grey100, grey200;  // pixels of each in an 8 x 8 block
  } cases[] = {
      {Colour(104, 100, 98), 64, 0},  // within 7 of grey 100
      // 128: nearest 100 (error 84), reflected 156 -> 200 (error 216):
      // level 64 x 84 / 300 = 17 pixels of the second colour.
      {Colour(128, 128, 128), 47, 17},
  };
  // The target is exactly one 8 x 8 dither block, so the counts are exact. In the second case the
  // error of 216 is 3 x 72, taken from 128 itself and not from the reflected 156; 64 x 84 / 300 =
  // 17.92 is cut to 17, leaving 47 pixels of grey 100.
  for (const Case& c : cases) {
    Target8 t(8, 8, kGreys);
    CScanConverter sc(BoxOf(8, 8), false, &t.dib);
    FillShape(sc, Rectangle(0, 0, 8, 8), c.colour);
    sc.Render();
    EXPECT_EQ(t.Count(kPalGrey100, 8, 8), c.grey100) << std::hex << c.colour;
    EXPECT_EQ(t.Count(kPalGrey200, 8, 8), c.grey200) << std::hex << c.colour;
  }
  // A grey palette is never dithered.
  Target8 grey(8, 8, kGreys);
  CScanConverter sc(BoxOf(8, 8), false, &grey.dib);
  // The same grey 128 that mixed 47 and 17 pixels above now takes its nearest entry throughout.
  sc.greyTarget = true;
  FillShape(sc, Rectangle(0, 0, 8, 8), Colour(128, 128, 128));
  sc.Render();
  EXPECT_EQ(grey.Count(kPalGrey100, 8, 8), 64);
}

TEST(ScanDib, SixteenBitTargetsReadFiveBitChannelsExpanded) {
  // Red level 12 reads as 103: half white over it gives (103 + 255) / 2 = 179.
  std::vector<uint16_t> pixels(2, uint16_t(12 << 10));
  DibSection dib{reinterpret_cast<uint8_t*>(pixels.data()), 2, 1, 4, 16, nullptr, nullptr};
  CScanConverter sc(BoxOf(2, 1), true, &dib);
  // Makes the half-covered pixel blend with the red already there instead of with white.
  sc.drawnOver = true;
  sc.SetMatrix(QuarterScale(), nullptr);
  FillShape(sc, Rectangle(0, 0, 6, 4), Colour(255, 255, 255));
  sc.Render();
  EXPECT_EQ(pixels[0], 0x7FFF);
  EXPECT_EQ(pixels[1] >> 10, 179 >> 3);
  // Green and blue start at 0, so half white gives 127, stored as level 15 in each.
  EXPECT_EQ(pixels[1] & 0x3FF, (127 >> 3) << 5 | 127 >> 3);
}

TEST(ScanDib, AlphaTargetsCarryCoverage) {
  Target32 t(2, 1, 0);
  CScanConverter sc(BoxOf(2, 1), true, &t.dib);
  sc.alphaTarget = true;
  sc.SetMatrix(QuarterScale(), nullptr);
  FillShape(sc, Rectangle(0, 0, 6, 4), kRed);
  sc.Render();
  EXPECT_EQ(t.pixels[0], 0xFFFF0000u);
  // Half coverage gives alpha 8 x 255 / 16, cut to 127.
  EXPECT_EQ(t.pixels[1] >> 24, 127u);
}

TEST(ScanDib, ModesPaintTheirPatterns) {
  struct Case {
    RenderMode mode;
    const char* rows;  // 4 rows of 8: r the colour, . the second colour (white)
  } cases[] = {
      {kModeDimmed, "r.r.r.r..r.r.r.rr.r.r.r..r.r.r.r"},
      {kModeSelected, "..rr..rr..rr..rrrr..rr..rr..rr.."},
      {kModeSelectedLine, "..rr..rrr..rr..rrr..rr...rr..rr."},
  };
  // Dimmed alternates single pixels, selected alternates 2 x 2 blocks, and the selected line moves
  // its two-pixel runs one pixel to the right on each row, making diagonals.
  for (const Case& c : cases) {
    Target32 t(8, 4);
    CScanConverter sc(BoxOf(8, 4), false, &t.dib);
    FillShape(sc, Rectangle(0, 0, 8, 4), kRed, EdgeKind::OneSided, c.mode);
    sc.Render();
    std::string picture = t.Picture();
    // Picture ends its rows with newlines; without them the 32 characters match the case strings.
    std::erase(picture, '\n');
    EXPECT_EQ(picture, c.rows) << "mode " << c.mode;
  }
}

}  // namespace
}  // namespace penmoor::scantest
