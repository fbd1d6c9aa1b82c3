// DibImage: strides, the checked DIB decoder, the samplers and the stored
// record, including the damaged inputs each must refuse.
#include "render/raster/dib_image.h"

#include <gtest/gtest.h>

#include "tests/support/dib_builder.h"
#include "tests/support/memory_archive.h"

namespace penmoor {
namespace {

TEST(DibImageFormat, StridesAreWholeWordsInThirtyTwoBits) {
  struct Case {
    int32_t format, width, stride;
  } cases[] = {{0, 1, 4},     {0, 33, 8},        {1, 16, 4},         {1, 17, 8},   {2, 9, 8},
               {3, 5, 8},     {4, 3, 8},         {5, 3, 12},         {5, 8192, 32768},
               {5, 10000, 40000}, {5, 32767, 131068}, {6, 10, 0},    {-1, 10, 0},  {3, 0, 0},
               {3, 32768, 0}};
  // Rows round up to whole 32-bit words: 33 pixels of 1 bit take 2 words, 8 bytes. An unknown
  // format or a width outside 1 to 32767 gives 0. A stride of 32768 is still returned here, though
  // loading refuses such rows.
  for (const Case& c : cases) {
    EXPECT_EQ(RowStrideOfFormat(c.format, c.width), c.stride) << c.format << " " << c.width;
  }
  EXPECT_EQ(BitsPerPixelOfFormat(1), 2);
  EXPECT_EQ(BitsPerPixelOfFormat(7), 0);
}

DibImage Load(const std::vector<uint8_t>& dib) {
  DibImage image;
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value. After a failed
  // load the caller still gets the image as it was left.
  EXPECT_TRUE(image.LoadFromDib(dib.data(), dib.size(), nullptr, 0));
  return image;
}

TEST(DibImageLoad, ResolutionPlacesTheFrame) {
  DibFields f;
  f.width = 720;
  f.height = 1;
  f.bitCount = 24;
  f.bits.assign(720 * 3, 0);
  EXPECT_EQ(Load(PackedDib(f)).frame, (Rect{0, 14398, 0, 19}));
  f.ppmX = f.ppmY = 0;  // the screen's 96 dpi: 3780 pixels per metre
  // The frame is in 1440ths of an inch. At exactly 96 dpi a pixel takes 15 and the row 10800; 3780
  // pixels per metre is slightly finer and the fraction is cut off, hence 10798 and 14.
  EXPECT_EQ(Load(PackedDib(f)).frame, (Rect{0, 10798, 0, 14}));
}

TEST(DibImageLoad, EachDepthAndRowOrderDecodesToTheSameColours) {
  // Two rows of two pixels: top red, green; bottom blue, white.
  const uint32_t want[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}};
  DibFields indexed;
  indexed.width = 2;
  indexed.colors = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  indexed.colorsUsed = 4;
  DibFields eight = indexed;
  eight.bits = {2, 3, 0, 0, 0, 1, 0, 0};  // bottom row first
  DibFields four = indexed;
  four.bitCount = 4;
  // The left pixel is in the high nibble: 0x23 is index 2, then 3.
  four.bits = {0x23, 0, 0, 0, 0x01, 0, 0, 0};
  DibFields topDown = eight;
  // A negative height says that the rows are stored top first, so the data is the eight-bit rows
  // swapped.
  topDown.height = -2;
  topDown.bits = {0, 1, 0, 0, 2, 3, 0, 0};
  DibFields rgb24;
  rgb24.width = 2;
  rgb24.bitCount = 24;
  // Bytes go blue, green, red; each row is 6 bytes of pixels and 2 of padding.
  rgb24.bits = {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0};
  DibFields fields32;
  fields32.width = 2;
  fields32.bitCount = 32;
  fields32.compression = 3;
  fields32.masks = {0xFF000000, 0x00FF0000, 0x0000FF00};  // RGBx, not the usual order
  // Read as little-endian words, these masks put blue in byte 1, green in byte 2 and red in byte
  // 3, so 0, 0xFF, 0, 0 is blue.
  fields32.bits = {0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0};
  DibFields v5 = fields32;
  // A 124-byte header holds the masks itself; the 40-byte one has them after it.
  v5.headerSize = 124;
  DibFields rle8 = indexed;
  rle8.compression = 1;
  rle8.bits = {1, 2, 1, 3, 0, 0, 1, 0, 1, 1, 0, 1};  // runs, end of line, runs, end of bitmap
  DibFields rle4 = indexed;
  rle4.bitCount = 4;
  rle4.compression = 2;
  rle4.bits = {2, 0x23, 0, 0, 2, 0x01, 0, 1};
  DibFields core = indexed;
  core.headerSize = 12;
  // The 12-byte header has no field for the number of colours, so an 8-bit table must be all 256
  // entries long.
  core.colors.resize(256, 0);
  core.bits = eight.bits;

  for (const DibFields* f : {&eight, &four, &topDown, &rgb24, &fields32, &v5, &rle8, &rle4, &core}) {
    const DibImage image = Load(PackedDib(*f));
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) {
        PixelSample p;
        image.GetPixel(x, y, p);
        EXPECT_EQ(uint32_t(p.red << 16 | p.green << 8 | p.blue), want[y][x])
            << "bits " << f->bitCount << " header " << f->headerSize << " at " << x << "," << y;
      }
  }
}

TEST(DibImageLoad, SixteenBitMasksBecomeFiveFiveFive) {
  DibFields f;
  f.width = 1;
  f.height = 1;
  f.bitCount = 16;
  f.compression = 3;
  f.masks = {0xF800, 0x07E0, 0x001F};  // 5-6-5
  f.bits = {0xE0, 0x07, 0, 0};         // pure green
  const DibImage image = Load(PackedDib(f));
  EXPECT_EQ(image.format, kImage16Bit);
  // Green falls from six bits to five, 63 to 31, and sits in bits 5 to 9 as 5-5-5 wants it.
  EXPECT_EQ(image.bits[0] | image.bits[1] << 8, 0x1F << 5);
}

TEST(DibImageLoad, ShortTablesPadWithBlackAndLongCountsAreCut) {
  DibFields f;
  f.width = 2;
  f.height = 1;
  f.colorsUsed = 1;
  f.colors = {0xFFFFFF};
  // The second pixel asks for colour 200 of a table of one. It must read black from the padding,
  // while colorCount stays at 1.
  f.bits = {0, 200, 0, 0};
  DibImage image = Load(PackedDib(f));
  PixelSample p;
  image.GetPixel(1, 0, p);
  EXPECT_EQ(p.red + p.green + p.blue, 0);
  EXPECT_EQ(image.colorCount, 1);
  EXPECT_EQ(image.colorTable.size(), 256u);

  DibFields one;
  one.width = 1;
  one.height = 1;
  one.bitCount = 1;
  one.colorsUsed = 3;  // more than a 1-bit table can hold
  one.colors = {0, 0xFFFFFF, 0x123456};
  one.bits = {0x80, 0, 0, 0};
  image = Load(PackedDib(one));
  EXPECT_EQ(image.colorCount, 2);
  image.GetPixel(0, 0, p);
  EXPECT_EQ(p.red, 255);
}

TEST(DibImageLoad, RefusesWhatItCannotDecodeOrWhatIsShort) {
  auto base = [] {
    DibFields f;
    f.colors.assign(256, 0);
    f.bits.assign(8, 0);
    return f;
  };
  struct Case {
    const char* what;
    DibFields f;
    std::size_t cut;  // bytes dropped from the end
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, auto change, std::size_t cut = 0) {
    DibFields f = base();
    change(f);
    cases.push_back({what, f, cut});
  };
  add("header size 64", [](DibFields& f) { f.headerSize = 64; });
  add("width 0", [](DibFields& f) { f.width = 0; });
  add("negative width", [](DibFields& f) { f.width = -4; });
  add("width past int16", [](DibFields& f) { f.width = 40000; });
  add("height 0", [](DibFields& f) { f.height = 0; });
  // INT32_MIN has no positive counterpart in 32 bits, so negating it to get the row count of a
  // top-down image would overflow.
  add("most negative height", [](DibFields& f) { f.height = INT32_MIN; });
  add("two bits", [](DibFields& f) { f.bitCount = 2; });
  add("seven bits", [](DibFields& f) { f.bitCount = 7; });
  add("jpeg", [](DibFields& f) { f.compression = 4; });
  add("png", [](DibFields& f) { f.compression = 5; });
  add("rle8 on 4 bits", [](DibFields& f) { f.bitCount = 4; f.compression = 1; });
  add("top-down rle", [](DibFields& f) { f.height = -2; f.compression = 1; });
  add("bitfields without masks", [](DibFields& f) { f.bitCount = 32; f.compression = 3; f.colors = {}; f.bits = {}; });
  add("rows missing", [](DibFields&) {}, 1);
  // With no pixel bytes behind the table, dropping 4 bytes takes away its last colour.
  add("colour table cut", [](DibFields& f) { f.bits = {}; }, 4);
  // At 4 bytes a colour this is 2^32 bytes, which is 0 in 32-bit arithmetic; a wrapped size would
  // pass for a table that fits.
  add("colours used past the data", [](DibFields& f) { f.colorsUsed = 0x40000000; });
  // Escape 0 with count 9 promises nine literal indices, and two bytes follow.
  add("rle absolute run past the data", [](DibFields& f) { f.compression = 1; f.bits = {0, 9, 1, 2}; });
  add("rle delta past the data", [](DibFields& f) { f.compression = 1; f.bits = {0, 2, 1}; });
  // The record stores the stride as a signed 16-bit number, and 32768 is one more than that holds.
  // More pixel bytes than needed are supplied, so a shortage is not what refuses this case.
  add("rows the stored record cannot hold", [](DibFields& f) {
    f.bitCount = 24;
    f.width = 8192;  // 32768 bytes a row at 32 bits
    f.height = 1;
    f.colors = {};
    f.bits.assign(8192 * 4, 0);
  });
  // The rows would take about 3.2 GB and 8 bytes are there, so the claim has to be checked against
  // the data.
  add("huge 24-bit claim", [](DibFields& f) { f.bitCount = 24; f.width = 32767; f.height = 32767; f.colors = {}; });
  for (const Case& c : cases) {
    std::vector<uint8_t> dib = PackedDib(c.f);
    dib.resize(dib.size() - std::min(c.cut, dib.size()));
    DibImage image;
    EXPECT_FALSE(image.LoadFromDib(dib.data(), dib.size(), nullptr, 0)) << c.what;
    EXPECT_EQ(image.bits, nullptr) << c.what;
  }
  DibImage image;
  EXPECT_FALSE(image.LoadFromDib(nullptr, 0, nullptr, 0));
  const uint8_t three[3] = {40, 0, 0};
  EXPECT_FALSE(image.LoadFromDib(three, 3, nullptr, 0));
}

TEST(DibImageLoad, TheWidestStorableRowsLoad) {
  DibFields f;
  f.width = 8191;  // 32764 bytes a row at 32 bits
  f.height = 1;
  f.bitCount = 24;
  f.bits.assign(8191 * 3 + 3, 0);
  EXPECT_EQ(Load(PackedDib(f)).stride, 32764);
}

TEST(DibImageLoad, RleRunsPastTheImageAreDropped) {
  DibFields f;
  f.width = 2;
  f.height = 1;
  f.colors = {0, 0xFFFFFF};
  f.colorsUsed = 2;
  f.compression = 1;
  f.bits = {255, 1, 0, 2, 200, 200, 3, 1, 0, 1};  // long run, far delta, run, eob
  // The run of 255 fills both pixels and its other 253 are dropped. The delta then moves 200 right
  // and 200 up, and the run of 3 out there writes nothing.
  const DibImage image = Load(PackedDib(f));
  EXPECT_EQ(image.bits[0], 1);
  EXPECT_EQ(image.bits[1], 1);
}

TEST(DibImageLoad, SourceRectangleTakesPartOfTheImage) {
  DibFields f;
  f.width = 3;
  f.height = 2;
  f.bitCount = 4;
  f.colorsUsed = 16;
  for (uint32_t i = 0; i < 16; ++i) f.colors.push_back(i * 0x111111);
  f.bits = {0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0};  // bottom 3 4 5, top 0 1 2
  // Left, right, top, bottom, with rows counted from the top: columns 1 and 2 of the lower row,
  // indices 4 and 5. They start at an odd column, so 0x34 0x50 must be repacked into 0x45.
  const Rect source{1, 3, 1, 2};
  const std::vector<uint8_t> dib = PackedDib(f);
  DibImage image;
  ASSERT_TRUE(image.LoadFromDib(dib.data(), dib.size(), nullptr, 0, &source));
  ASSERT_EQ(image.width, 2);
  ASSERT_EQ(image.height, 1);
  EXPECT_EQ(image.bits[0], 0x45);
}

DibImage Filled(int32_t w, int32_t h, int16_t format) {
  DibImage image;
  EXPECT_TRUE(image.Create(w, h, format));
  return image;
}

TEST(DibImageSample, ClampsAndBlendsAsTheScanConverter) {
  DibImage image = Filled(3, 2, kImage8Bit);
  image.colorTable[7] = 0x102030;
  image.bits[image.stride * 1 + 0] = 7;  // bottom-left
  PixelSample p;
  // Row 5 and column -5 are pulled to the nearest pixel, column 0 of row 1, the one just set.
  image.GetPixel(-5, 2 + 3, p);
  EXPECT_EQ((std::array<int16_t, 3>{p.red, p.green, p.blue}), (std::array<int16_t, 3>{0x10, 0x20, 0x30}));

  DibImage sixteen = Filled(2, 1, kImage16Bit);
  sixteen.bits[0] = 0xFF;
  sixteen.bits[1] = 0x7F;
  sixteen.bits[2] = 12;  // blue level 12
  sixteen.GetPixel(0, 0, p);
  EXPECT_EQ((std::array<int16_t, 3>{p.red, p.green, p.blue}), (std::array<int16_t, 3>{255, 255, 255}));
  sixteen.GetPixel(1, 0, p);
  // Level 12 becomes 12 * 8 + 7 = 103; by the same rule 31 gives 255.
  EXPECT_EQ(p.blue, 103);
  // Positions are 16.16, and this one is exactly on column 1, so no share of a neighbour comes in.
  sixteen.SampleBilinear(1 << 16, 0, p);
  EXPECT_EQ(p.blue, 103);

  DibImage four = Filled(2, 2, kImage4Bit);
  for (uint32_t i = 8; i < 16; ++i) four.colorTable[i] = (i - 8) * 32;  // blue ramp
  four.bits[0] = 0x89;
  four.bits[four.stride] = 0xAB;
  four.SampleBilinear(0x8000, 0x8000, p);  // the centre: all four equally
  EXPECT_EQ(p.blue, (0 + 32 + 64 + 96) / 4);
}

std::vector<uint8_t> Stored(DibImage& image) {
  MemoryArchive out;
  // Writing swaps 16-bit pixels in place and back again, which is why the image is not const here.
  image.Serialize(out, true);
  return out.Bytes();
}

TEST(DibImageRecord, EveryFormatRoundTripsWithBigEndianPixels) {
  for (int16_t format = 0; format <= kLastImageFormat; ++format) {
    DibImage image = Filled(3, 2, format);
    image.frame = {10, 20, 30, 40};
    // Neighbouring bytes differ, so a wrong byte order or a shifted row shows.
    for (std::size_t i = 0; i < image.PixelBytes(); ++i) image.bits[i] = static_cast<uint8_t>(i * 37);
    if (format <= kImage8Bit) image.colorTable[1] = 0xFF8000;
    const std::vector<uint8_t> bytes = Stored(image);
    MemoryArchive in(bytes);
    DibImage back;
    back.Serialize(in, false);
    EXPECT_EQ(in.Unread(), 0u);
    EXPECT_EQ(Stored(back), bytes) << format;
    EXPECT_EQ(back.frame, image.frame);
    EXPECT_EQ(std::vector<uint8_t>(back.bits, back.bits + back.PixelBytes()),
              std::vector<uint8_t>(image.bits, image.bits + image.PixelBytes()));
  }
  DibImage palette = Filled(1, 1, kImage8Bit);
  palette.colorTable[0] = 0xFF8000;
  const std::vector<uint8_t> bytes = Stored(palette);
  // version, format, stride, width, height, frame (16), count, entry 0.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 24, bytes.begin() + 32),
            (std::vector<uint8_t>{2, 0, 0xFF, 0xFF, 0xFF, 0x80, 0x00, 0x00}));
  DibImage sixteen = Filled(1, 1, kImage16Bit);
  sixteen.bits[0] = 0x34;
  sixteen.bits[1] = 0x12;
  const std::vector<uint8_t> wide = Stored(sixteen);
  // The last four bytes are the single row, two of pixel and two of padding; 0x1234 is stored high
  // byte first.
  EXPECT_EQ(std::vector<uint8_t>(wide.end() - 4, wide.end() - 2), (std::vector<uint8_t>{0x12, 0x34}));
  EXPECT_EQ(sixteen.bits[0], 0x34);  // swapped back after writing
}

TEST(DibImageRecord, DamagedRecordsFailTheArchive) {
  auto record = [](uint8_t format, int16_t stride, int16_t width, int16_t height, uint16_t colours,
                   std::size_t pixels) {
    std::vector<uint8_t> b{0, format};
    PutU16(b, static_cast<uint16_t>(stride));
    PutU16(b, static_cast<uint16_t>(width));
    PutU16(b, static_cast<uint16_t>(height));
    b.resize(b.size() + 16, 0);
    // Formats 0 to 3 are the indexed ones: a count, then 6 bytes a colour.
    if (format <= 3) {
      PutU16(b, colours);
      b.resize(b.size() + 6u * colours, 0);
    }
    b.resize(b.size() + pixels, 0);
    return b;
  };
  // One 8-bit pixel by two rows: stride 4, two colours, 2 * 4 pixel bytes. This record must load,
  // or the failures below would prove nothing.
  const std::vector<uint8_t> good = record(3, 4, 1, 2, 2, 8);
  MemoryArchive ok(good);
  DibImage image;
  image.Serialize(ok, false);
  EXPECT_EQ(image.height, 2);
  // In order: unknown format, stride too wide, width 0, negative width, height 0, negative height,
  // three colours for 1 bit, one pixel byte short, and 120 MB of rows (4000 * 30000) claimed with
  // 100 bytes behind them.
  const std::vector<std::vector<uint8_t>> bad = {
      record(6, 4, 1, 2, 2, 8),          record(3, 8, 1, 2, 2, 8),    record(3, 4, 0, 2, 2, 8),
      record(3, 0, -1, 2, 2, 8),         record(3, 4, 1, 0, 2, 8),    record(3, 4, 1, -2, 2, 8),
      record(0, 4, 1, 2, 3, 8),          record(3, 4, 1, 2, 2, 7),    record(5, 4000, 1000, 30000, 0, 100),
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    MemoryArchive in(bad[i]);
    DibImage damaged;
    EXPECT_THROW(damaged.Serialize(in, false), ArchiveFormatError) << i;
  }
}

}  // namespace
}  // namespace penmoor
