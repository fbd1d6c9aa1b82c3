// BMP import: files written at test time by netpbm and ImageMagick import
// as the pictures each tool itself decodes; bare packed bitmaps import;
// damaged files are refused without adding anything.
#include "render/interchange/bitmap_import.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "model/objects/pic_bitmap.h"
#include "model/objects/pic_shape.h"
#include "tests/support/dib_builder.h"
#include "tests/support/pnm_tools.h"

namespace penmoor {
namespace {

// Checks the BMP importer against pictures decoded by outside tools and against files damaged on
// purpose. A small pattern is written as PPM, turned into a BMP by a command line tool, decoded
// again by a tool and imported; the imported pixels must match the decoded ones. Packed bitmaps
// take the same way with their file header cut off, and are compared with the pattern itself. The
// damaged files are built from fields or bytes instead, and must be refused both when probed with
// a null target and when imported into a shape. The tool tests need netpbm and ImageMagick to be
// installed.
RgbPicture Pattern(bool twoColours) {
  RgbPicture p{13, 7, {}};
  for (int32_t y = 0; y < p.height; ++y)
    for (int32_t x = 0; x < p.width; ++x) {
      // k runs from 0 to 15, so the picture fits a 4-bit palette, and its low bit alone gives the
      // two colours for 1 bit.
      const uint32_t k = static_cast<uint32_t>((x * 3 + y * 5) % 16);
      // Each channel is a multiple of 15 up to 225, so none spills into the next. At x = 1, y = 0,
      // k is 3: red 45, green 180, blue (21 % 16) * 15 = 75.
      p.pixels.push_back(twoColours ? (k & 1 ? 0xFFFFFF : 0) : (k * 0x0F0000 | (15 - k) * 0x000F00 | (k * 7 % 16) * 0x0F));
    }
  return p;
}

// Null when the shape is empty or its frontmost object is no bitmap.
const CPicBitmap* Imported(const CPicShape& root) { return dynamic_cast<const CPicBitmap*>(root.frontmost); }

void ExpectSamePicture(const DibImage& image, const RgbPicture& want, int tolerance, const std::string& what) {
  // The sizes are asserted first so that the loop below cannot read past either picture; a failure
  // leaves this helper, not the calling test.
  ASSERT_EQ(image.width, want.width) << what;
  ASSERT_EQ(image.height, want.height) << what;
  // Counting the wrong pixels gives one failure per picture instead of one per pixel.
  int bad = 0;
  for (int32_t y = 0; y < want.height; ++y)
    for (int32_t x = 0; x < want.width; ++x) {
      PixelSample p;
      image.GetPixel(x, y, p);
      const uint32_t w = want.At(x, y);
      bad += std::abs(p.red - int(w >> 16 & 0xFF)) > tolerance || std::abs(p.green - int(w >> 8 & 0xFF)) > tolerance ||
             std::abs(p.blue - int(w & 0xFF)) > tolerance;
    }
  EXPECT_EQ(bad, 0) << what;
}

struct ToolCase {
  const char* what;
  bool twoColours;
  std::string write;   // %in: the PPM, %out: the BMP
  std::string decode;  // %out: the BMP, %ppm: the decoded PPM
  // The largest difference accepted in a channel. It is above 0 for RGB565, where a 5-bit 31 can
  // be widened to 248 or to 255 depending on the decoder.
  int tolerance;
};

std::string Fill(std::string command, const std::string& in, const std::string& out, const std::string& ppm) {
  for (auto [key, value] : {std::pair<std::string, std::string>{"%in", in}, {"%out", out}, {"%ppm", ppm}}) {
    // Replaces until the key is gone, so a path must not contain a key itself or the loop would
    // not end.
    for (std::size_t at; (at = command.find(key)) != std::string::npos;) command.replace(at, key.size(), value);
  }
  return command;
}

TEST(BitmapImport, ToolFilesImportAsEachToolDecodesThem) {
  // bmptopnm may answer with a bitmap or grey map; ppmtoppm makes a PPM of either.
  const std::string netpbm = "bmptopnm %out | ppmtoppm > %ppm";
  const std::string magick = "convert %out -depth 8 ppm:%ppm";
  const ToolCase cases[] = {
      {"ppmtobmp windows 1 bit", true, "ppmtobmp -windows -bpp=1 %in > %out", netpbm, 0},
      {"ppmtobmp windows 4 bits", false, "ppmtobmp -windows -bpp=4 %in > %out", netpbm, 0},
      {"ppmtobmp windows 8 bits", false, "ppmtobmp -windows -bpp=8 %in > %out", netpbm, 0},
      {"ppmtobmp windows 24 bits", false, "ppmtobmp -windows -bpp=24 %in > %out", netpbm, 0},
      {"ppmtobmp os2 1 bit", true, "ppmtobmp -os2 -bpp=1 %in > %out", netpbm, 0},
      {"ppmtobmp os2 4 bits", false, "ppmtobmp -os2 -bpp=4 %in > %out", netpbm, 0},
      {"ppmtobmp os2 8 bits", false, "ppmtobmp -os2 -bpp=8 %in > %out", netpbm, 0},
      {"ppmtobmp os2 24 bits", false, "ppmtobmp -os2 -bpp=24 %in > %out", netpbm, 0},
      {"ImageMagick BMP3", false, "convert %in -type TrueColor BMP3:%out", magick, 0},
      {"ImageMagick BMP3 palette", false, "convert %in -type Palette BMP3:%out", magick, 0},
      {"ImageMagick version 5", false, "convert %in -type TrueColor BMP:%out", magick, 0},
      {"ImageMagick version 5 bitfields", false, "convert %in -define bmp:subtype=RGB565 BMP:%out", magick, 8},
      {"ImageMagick 8-bit RLE", false, "convert %in -type Palette -compress RLE BMP3:%out", magick, 0},
  };
  const ScratchFolder folder("penmoor-bmp-import");
  for (const ToolCase& c : cases) {
    const std::string in = folder.File("in.ppm"), out = folder.File("out.bmp"), ppm = folder.File("decoded.ppm");
    WritePpm(in, Pattern(c.twoColours));
    ASSERT_TRUE(RunTool(Fill(c.write, in, out, ppm))) << c.what;
    ASSERT_TRUE(RunTool(Fill(c.decode, in, out, ppm))) << c.what;
    const RgbPicture want = ReadPpm(ppm);
    // Stops on a decode that left no usable picture even though the command reported success.
    ASSERT_EQ(want.width, 13) << c.what;
    CPicShape root;
    // With a null target the file is only probed and nothing is added.
    EXPECT_TRUE(ImportBitmapByName(out, 0, nullptr)) << c.what;
    ASSERT_TRUE(ImportBitmapFile(out, &root)) << c.what;
    const CPicBitmap* bitmap = Imported(root);
    ASSERT_NE(bitmap, nullptr) << c.what;
    EXPECT_TRUE(bitmap->flags & kObjSelected);
    ExpectSamePicture(bitmap->image, want, c.tolerance, c.what);
  }
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // an import reads them.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(BitmapImport, PackedBitmapsWithoutFileHeaderImport) {
  const ScratchFolder folder("penmoor-dib-import");
  for (const char* kind : {"-windows", "-os2"}) {
    const std::string in = folder.File("in.ppm"), bmp = folder.File("out.bmp"), dib = folder.File("out.dib");
    WritePpm(in, Pattern(false));
    ASSERT_TRUE(RunTool(std::string("ppmtobmp ") + kind + " -bpp=8 " + in + " > " + bmp));
    const std::vector<uint8_t> file = ReadBytes(bmp);
    // Drops the 14-byte file header, and with it the offset of the pixels, which must then follow
    // from the info header and the palette.
    WriteBytes(dib, std::vector<uint8_t>(file.begin() + 14, file.end()));
    CPicShape root;
    ASSERT_TRUE(ImportBitmapByName(dib, 1, &root)) << kind;
    ExpectSamePicture(Imported(root)->image, Pattern(false), 0, kind);
  }
  EXPECT_FALSE(ImportBitmapByName(folder.File("picture.png"), 0, nullptr));
}

TEST(BitmapImport, DamagedFilesAreRefusedAndAddNothing) {
  // The sound bitmap that each damaged one starts from. It is imported as a control below, so a
  // refusal comes from the one change made to it.
  auto good = [] {
    DibFields f;
    f.colors = {0, 0xFFFFFF};
    f.colorsUsed = 2;
    f.bits.assign(8, 1);
    return f;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  // Damages the finished bytes, where withFields changes the fields before the file is built from
  // them.
  auto withFile = [&](const char* what, auto change) {
    std::vector<uint8_t> bytes = BmpFile(good());
    change(bytes);
    cases.push_back({what, bytes});
  };
  auto withFields = [&](const char* what, auto change) {
    DibFields f = good();
    change(f);
    cases.push_back({what, BmpFile(f)});
  };
  withFile("empty", [](auto& b) { b.clear(); });
  withFile("file header only", [](auto& b) { b.resize(14); });
  withFile("info header cut", [](auto& b) { b.resize(30); });
  withFile("rows cut", [](auto& b) { b.pop_back(); });
  // Bytes 10 to 13 hold the offset of the pixels, lowest byte first; here it becomes 4, inside the
  // 14 bytes of the file header.
  withFile("bits offset inside the file header", [](auto& b) { b[10] = 4; b[11] = b[12] = b[13] = 0; });
  withFile("bits offset inside the headers", [](auto& b) { b[10] = 40; b[11] = b[12] = b[13] = 0; });
  withFile("bits offset past the end", [](auto& b) { b[10] = b[11] = 0xFF; b[12] = 0xFF; b[13] = 0x7F; });
  withFile("bits offset beyond 32 bits of size", [](auto& b) { b[10] = b[11] = b[12] = b[13] = 0xFF; });
  withFields("width 0", [](DibFields& f) { f.width = 0; });
  withFields("width below 0", [](DibFields& f) { f.width = -3; });
  withFields("height 0", [](DibFields& f) { f.height = 0; });
  withFields("image size below the rows", [](DibFields& f) { f.sizeImage = 2; f.bits.resize(4); });
  // Rows of 90,000 bytes times 30,000 are 2,700,000,000 bytes, more than a signed 32-bit size
  // holds.
  withFields("rows past 32 bits", [](DibFields& f) {
    f.bitCount = 24;
    f.width = 30000;
    f.height = 30000;
    f.colors = {};
    f.colorsUsed = 0;
  });
  withFields("header of 64 bytes", [](DibFields& f) { f.headerSize = 64; });
  withFields("colours used past the file", [](DibFields& f) { f.colorsUsed = 0xFFFFFFFF; });
  // In RLE a 0 followed by 200 announces 200 literal pixels, but a single byte follows.
  withFields("RLE absolute run past the data", [](DibFields& f) { f.compression = 1; f.bitCount = 8; f.bits = {0, 200, 1}; });
  withFields("JPEG pixels", [](DibFields& f) { f.compression = 4; });

  const ScratchFolder folder("penmoor-bad-bmp");
  const std::string path = folder.File("bad.bmp");
  WriteBytes(path, BmpFile(good()));
  CPicShape control;
  ASSERT_TRUE(ImportBitmapFile(path, &control));
  for (const Case& c : cases) {
    WriteBytes(path, c.bytes);
    CPicShape root;
    EXPECT_FALSE(ImportBitmapFile(path, &root)) << c.what;
    EXPECT_FALSE(ImportBitmapFile(path, nullptr)) << c.what;
    EXPECT_EQ(root.frontmost, nullptr) << c.what;
  }
  EXPECT_FALSE(ImportBitmapFile(folder.File("missing.bmp"), nullptr));
}

}  // namespace
}  // namespace penmoor
