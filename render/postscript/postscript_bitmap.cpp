// CPostScriptRenderer's bitmaps: black and white images as 1-bit images,
// every other one as 8-bit grey, or as colour with the grey copy for
// printers without colorimage.
#include <algorithm>
#include <vector>

#include "render/postscript/postscript_procset.h"
#include "render/postscript/postscript_renderer.h"
#include "render/raster/dib_image.h"

namespace penmoor {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kHexBytesPerLine = 64;

// Counts the hex lines, rounded up, plus the operator line that follows %%BeginData: 130 bytes
// give 3 + 1 = 4.
int64_t HexLines(int64_t bytes) { return (bytes + kHexBytesPerLine - 1) / kHexBytesPerLine + 1; }

// A 1-bit image whose two colours are black and white goes as it is
// (inverted when 0 is white); any other palette needs its colours.
bool IsBlackAndWhite(const DibImage& image) {
  if (image.format != kImage1Bit || image.colorTable.size() < 2) return false;
  const uint32_t zero = image.colorTable[0] & 0xFFFFFF;
  const uint32_t one = image.colorTable[1] & 0xFFFFFF;
  return (zero == kBlack && one == kWhite) || (zero == kWhite && one == kBlack);
}

}  // namespace

// Maps the unit square, in which PostScript paints images, to the frame: x from 10 to 110 and y
// from 20 to 70 give [100 0 0 50 10 20]. The extents are taken in 64 bits, as a very wide frame
// would overflow 32.
void CPostScriptRenderer::WriteImageMatrix(const DibImage& image) {
  WriteMatrix(currentMatrix);
  const Rect& f = image.frame;
  WriteFormat("[%lld 0 0 %lld %d %d] CT\n", static_cast<long long>(f.xmax) - f.xmin,
              static_cast<long long>(f.ymax) - f.ymin, f.xmin, f.ymin);
}

void CPostScriptRenderer::DrawBitmap(const DibImage& image) {
  if (measuring || image.bits == nullptr || image.width <= 0 || image.height <= 0) return;
  const int32_t w = image.width;
  const int32_t h = image.height;
  Write("GS\n");
  WriteImageMatrix(image);
  // Rows run on within a hex line, so the column has to start at 0 for each bitmap.
  hexColumn = 0;
  if (IsBlackAndWhite(image)) {
    // Rows are padded to whole bytes, 10 pixels taking 2; only these n bytes of a row go out,
    // whatever the stride.
    const int32_t n = (w + 7) / 8;
    // The image operator paints a 1-bit sample of 0 black, so the bits are flipped when colour 0
    // is white.
    const bool invert = (image.colorTable[0] & 0xFFFFFF) == kWhite;
    WriteFormat("/picstr %d string def\n", n);
    WriteFormat("%d %d 1 [%d 0 0 %d 0 0] {currentfile picstr readhexstring pop}\n", w, h, w, h);
    WriteFormat("%%%%BeginData: %lld Hex Lines\n", static_cast<long long>(HexLines(int64_t{n} * h)));
    Write("image\n");
    std::vector<uint8_t> row(n);
    for (int32_t y = 0; y < h; ++y) {
      const uint8_t* bits = image.bits + static_cast<std::size_t>(y) * image.stride;
      std::transform(bits, bits + n, row.begin(), [invert](uint8_t b) { return invert ? uint8_t(~b) : b; });
      WriteHex(row.data(), n);
    }
    Write("\n%%EndData\nGR\n");
    return;
  }
  const ScanImage view = image.View();
  const int components = cmyk ? 4 : 3;
  if (colorImages) {
    WriteFormat("/pmw %d def /pmh %d def\n/pmncmp %d def\n", w, h, components);
    Write(kColorImageBlock);
    // The grey copy adds one byte per pixel: 10 by 4 pixels in RGB make (3 + 1) * 40 = 160 bytes.
    WriteFormat("%%%%BeginData: %lld Hex Lines\n", static_cast<long long>(HexLines(int64_t{components + 1} * w * h)));
    // ifelse runs one of the two procedures written just before, and that one reads the hex
    // straight after this line, so nothing may come between.
    Write("ifelse\n");
  } else {
    WriteFormat("/picstr %d string def\n", w);
    WriteFormat("%d %d 8 [%d 0 0 %d 0 0] {currentfile picstr readhexstring pop}\n", w, h, w, h);
    WriteFormat("%%%%BeginData: %lld Hex Lines\n", static_cast<long long>(HexLines(int64_t{w} * h)));
    Write("image\n");
  }
  // Sized for a colour row; the grey pass uses only the first w bytes.
  std::vector<uint8_t> row(static_cast<std::size_t>(w) * components);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      PixelSample p;
      ScanImage::GetPixel(view, x, y, p);
      row[x] = static_cast<uint8_t>((p.red + p.green + p.blue) / 3);
    }
    WriteHex(row.data(), w);
  }
  if (colorImages) {
    for (int32_t y = 0; y < h; ++y) {
      uint8_t* out = row.data();
      for (int32_t x = 0; x < w; ++x) {
        PixelSample p;
        ScanImage::GetPixel(view, x, y, p);
        if (!cmyk) {
          *out++ = static_cast<uint8_t>(p.red);
          *out++ = static_cast<uint8_t>(p.green);
          *out++ = static_cast<uint8_t>(p.blue);
          continue;
        }
        // Black takes the part common to all three inks: RGB 200, 100, 50 gives k = 55 and leaves
        // 0, 100, 150.
        const int k = std::min({255 - p.red, 255 - p.green, 255 - p.blue});
        *out++ = static_cast<uint8_t>(255 - p.red - k);
        *out++ = static_cast<uint8_t>(255 - p.green - k);
        *out++ = static_cast<uint8_t>(255 - p.blue - k);
        *out++ = static_cast<uint8_t>(k);
      }
      WriteHex(row.data(), static_cast<int>(row.size()));
    }
  }
  // The leading newline ends a hex line that may be unfinished.
  Write("\n%%EndData\nGR\n");
}

}  // namespace penmoor
