// The one reader of packed DIBs (files, clipboard, metafiles): headers of
// 12, 40, 52, 56, 108 and 124 bytes (colour spaces ignored), BI_RGB rows in
// either order, BI_BITFIELDS, BI_RLE8 and BI_RLE4. Every size and offset is
// computed in 64 bits and checked against the lengths given.
#include <algorithm>
#include <bit>
#include <cstring>

#include "model/geometry/fixed.h"
#include "render/raster/dib_image.h"
#include "render/raster/pixel_values.h"

namespace penmoor {

namespace {

// Turns a packed bitmap into a DibImage whose rows run top to bottom. LoadFromDib has ParseHeader
// fill a DibHeader, which the later steps rely on without checking it again. It then works out
// where the colour table and pixels lie, refuses short pixel data, allocates, copies the palette,
// decodes and optionally crops. Uncompressed rows go one at a time through DecodeRow, while RLE
// data is written pixel by pixel into the zeroed image. Any failure ends with the image freed.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kMaskBytes = 12;
// Resolutions outside this range (pixels per metre) are not believed.
constexpr int32_t kMinPixelsPerMetre = 787;
constexpr int32_t kMaxPixelsPerMetre = 56692;
constexpr int32_t kInchesPerMetre16 = 2580152;  // 39.37 in 16.16

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

struct DibHeader {
  int64_t width = 0;
  int64_t height = 0;  // rows, positive
  bool bottomUp = true;
  uint32_t bitCount = 0;
  uint32_t compression = kBiRgb;
  int32_t ppmX = 0;
  int32_t ppmY = 0;
  uint32_t masks[3] = {0, 0, 0};
  uint64_t tableOffset = 0;  // from the start of the DIB
  uint64_t tableEntries = 0;  // as the header claims them
  uint32_t entrySize = 4;
};

// Fills h only as far as the checks get, so its contents count only when this returns true.
// Afterwards both sides lie in 1..kMaxImageSide and the bit count and compression fit together,
// which DecodeRow's switch depends on.
bool ParseHeader(const uint8_t* dib, std::size_t length, DibHeader& h) {
  if (length < 4) return false;
  const uint32_t size = U32(dib);
  if (size == kCoreHeaderSize) {
    if (length < size) return false;
    h.width = U16(dib + 4);
    h.height = U16(dib + 6);
    h.bitCount = U16(dib + 10);
    // This header's colour entries are three bytes, without the padding byte of the longer
    // headers. It has no compression field, so compression stays kBiRgb.
    h.entrySize = 3;
    h.tableOffset = size;
  } else if (size == 40 || size == 52 || size == 56 || size == 108 || size == 124) {
    if (length < size) return false;
    h.width = static_cast<int32_t>(U32(dib + 4));
    const int64_t height = static_cast<int32_t>(U32(dib + 8));
    h.bottomUp = height > 0;
    // A negative height marks rows stored top first. Negating in 64 bits keeps even the smallest
    // int32 value representable, so the range check below sees its true size.
    h.height = height < 0 ? -height : height;
    h.bitCount = U16(dib + 14);
    h.compression = U32(dib + 16);
    h.ppmX = static_cast<int32_t>(U32(dib + 24));
    h.ppmY = static_cast<int32_t>(U32(dib + 28));
    h.tableEntries = U32(dib + 32);
    h.tableOffset = size;
    if (h.compression == kBiBitfields) {
      // A 40-byte header keeps its masks after it; longer ones inside.
      if (size == kInfoHeaderSize) {
        if (length < size + kMaskBytes) return false;
        // With a 40-byte header the table or pixels begin after the masks, at 52 rather than 40.
        h.tableOffset += kMaskBytes;
      }
      // Offset 40 serves both layouts: just past a 40-byte header, or inside a longer one.
      for (int i = 0; i < 3; ++i) h.masks[i] = U32(dib + kInfoHeaderSize + 4 * i);
    }
  } else {
    return false;
  }
  if (h.width < 1 || h.width > kMaxImageSide || h.height < 1 || h.height > kMaxImageSide) return false;
  const bool rle = h.compression == kBiRle8 || h.compression == kBiRle4;
  // DecodeRle counts its rows from the bottom and has no top-down path.
  if (rle && !h.bottomUp) return false;
  switch (h.bitCount) {
    case 1: case 4: case 8:
      if (!(h.compression == kBiRgb || (h.compression == kBiRle8 && h.bitCount == 8) ||
            (h.compression == kBiRle4 && h.bitCount == 4)))
        return false;
      // A zero count means a full palette, such as 256 entries for 8 bits. The count also decides
      // where packed pixels begin, so it must be settled before LoadFromDib computes their offset.
      if (h.tableEntries == 0 || h.entrySize == 3) h.tableEntries = uint64_t{1} << h.bitCount;
      break;
    case 16: case 32:
      if (h.compression != kBiRgb && h.compression != kBiBitfields) return false;
      break;
    case 24:
      if (h.compression != kBiRgb) return false;
      break;
    default:
      return false;  // 2 bits among them: no BMP writer makes those
  }
  return true;
}

int16_t FormatOfBitCount(uint32_t bitCount) {
  switch (bitCount) {
    case 1: return kImage1Bit;
    case 4: return kImage4Bit;
    case 8: return kImage8Bit;
    case 16: return kImage16Bit;
    default: return kImage32Bit;
  }
}

// A channel mask's value scaled to 0..255.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  // Without this, countr_zero would give 32 and the shift below would be undefined.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const uint64_t top = (uint64_t{mask} >> shift);
  // The largest value that fits the mask's span. Mask 0xF800 gives shift 11, top 31 and max 31, so
  // a field of 31 becomes 255 and a field of 16 becomes 16 * 255 / 31 = 131.
  const uint64_t max = (uint64_t{1} << std::bit_width(top)) - 1;
  return static_cast<uint32_t>(((pixel & mask) >> shift) * 255 / max);
}

// RLE8 and RLE4, bottom-up. Pixels beyond a row's end or the last row are
// dropped; data ending without an end-of-bitmap leaves the rest 0.
bool DecodeRle(const uint8_t* d, std::size_t len, bool rle8, DibImage& image) {
  int64_t x = 0, y = 0;
  std::size_t pos = 0;
  // x advances even when the pixel is dropped, so an overlong run stays beyond the row's end until
  // an end-of-line code resets x.
  auto put = [&](uint32_t v) {
    if (x < image.width && y < image.height)
      WritePixelValue(image.bits + (image.height - 1 - y) * image.stride, x, BitsPerPixelOfFormat(image.format), v);
    ++x;
  };
  while (pos + 2 <= len && y < image.height) {
    const uint32_t n = d[pos], c = d[pos + 1];
    pos += 2;
    if (n > 0) {
      // In RLE4 the two nibbles of c alternate, high one first: n = 5 with c = 0x12 writes 1, 2,
      // 1, 2, 1.
      for (uint32_t i = 0; i < n; ++i) put(rle8 ? c : (i & 1 ? c & 15 : c >> 4));
      continue;
    }
    if (c == 0) {
      x = 0;
      ++y;
    } else if (c == 1) {
      return true;
    } else if (c == 2) {
      if (pos + 2 > len) return false;
      // A delta moves right and down in decoding order, which is upward in the picture. The
      // skipped pixels keep the zero that CreateSection gave them.
      x += d[pos];
      y += d[pos + 1];
      pos += 2;
    } else {
      // Literal pixels: five of them in RLE4 take (5 + 1) / 2 = 3 bytes.
      const std::size_t bytes = rle8 ? c : (c + 1) / 2;
      if (pos + bytes > len) return false;
      for (uint32_t i = 0; i < c; ++i) put(rle8 ? d[pos + i] : (i & 1 ? d[pos + i / 2] & 15 : d[pos + i / 2] >> 4));
      // Literal data is padded to an even length, so those 3 bytes advance pos by 4. The min
      // accepts data that ends without its last padding byte.
      pos = std::min(len, pos + ((bytes + 1) & ~std::size_t{1}));
    }
  }
  return true;
}

// Converts one row to the image's format: 16 bits become 5-5-5, 24 and 32 bits become four bytes
// with the last one zero, and indexed rows are copied as they are.
void DecodeRow(const DibHeader& h, const uint8_t* src, DibImage& image, uint8_t* dst) {
  const int64_t w = h.width;
  const bool fields = h.compression == kBiBitfields;
  switch (h.bitCount) {
    case 16:
      if (!fields) {
        std::memcpy(dst, src, static_cast<std::size_t>(2 * w));
        return;
      }
      for (int64_t x = 0; x < w; ++x) {
        const uint32_t v = U16(src + 2 * x);
        // Each channel is widened to 8 bits and then cut to 5, so any mask layout ends as 5-5-5.
        // White in 5-6-5, 0xFFFF, becomes 0x7FFF.
        const uint32_t p = (Channel(v, h.masks[0]) >> 3) << 10 | (Channel(v, h.masks[1]) >> 3) << 5 |
                           Channel(v, h.masks[2]) >> 3;
        dst[2 * x] = static_cast<uint8_t>(p);
        dst[2 * x + 1] = static_cast<uint8_t>(p >> 8);
      }
      return;
    case 24:
      for (int64_t x = 0; x < w; ++x) {
        std::memcpy(dst + 4 * x, src + 3 * x, 3);
        dst[4 * x + 3] = 0;
      }
      return;
    case 32:
      for (int64_t x = 0; x < w; ++x) {
        if (!fields) {
          std::memcpy(dst + 4 * x, src + 4 * x, 3);
          dst[4 * x + 3] = 0;
          continue;
        }
        const uint32_t v = U32(src + 4 * x);
        // The masks are held in the order red, green, blue, but the bytes are written blue first.
        dst[4 * x] = static_cast<uint8_t>(Channel(v, h.masks[2]));
        dst[4 * x + 1] = static_cast<uint8_t>(Channel(v, h.masks[1]));
        dst[4 * x + 2] = static_cast<uint8_t>(Channel(v, h.masks[0]));
        dst[4 * x + 3] = 0;
      }
      return;
    default:
      // For 1, 4 and 8 bits the source and image strides come from the same formula, so one image
      // stride is exactly one source row.
      std::memcpy(dst, src, static_cast<std::size_t>(image.stride));
  }
}

bool IsRle(const DibHeader& h) { return h.compression == kBiRle8 || h.compression == kBiRle4; }

uint64_t SourceStride(const DibHeader& h) {
  // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, giving 151 / 32 * 4 =
  // 16 bytes.
  return (uint64_t{h.bitCount} * static_cast<uint64_t>(h.width) + 31) / 32 * 4;
}

// Uncompressed pixels must hold every row the header promises.
bool HasAllRows(const DibHeader& h, std::size_t bitsLength) {
  // RLE data has no fixed size per row, so its length is checked while decoding.
  return IsRle(h) || SourceStride(h) * static_cast<uint64_t>(h.height) <= bitsLength;
}

bool DecodePixels(const DibHeader& h, const uint8_t* bits, std::size_t bitsLength, DibImage& image) {
  if (IsRle(h)) return DecodeRle(bits, bitsLength, h.compression == kBiRle8, image);
  const uint64_t srcStride = SourceStride(h);
  for (int64_t r = 0; r < h.height; ++r) {
    const int64_t srcRow = h.bottomUp ? h.height - 1 - r : r;
    DecodeRow(h, bits + static_cast<uint64_t>(srcRow) * srcStride, image, image.bits + r * image.stride);
  }
  return true;
}

int32_t PixelsPerMetre(int32_t stored, int32_t screenDpi) {
  // A stored 0 or a negative value falls outside the range and takes the screen's resolution; 96
  // dots per inch give about 3780.
  if (stored >= kMinPixelsPerMetre && stored <= kMaxPixelsPerMetre) return stored;
  return FixMul(kInchesPerMetre16, screenDpi, 16);
}

bool Crop(DibImage& image, const Rect& source) {
  // The rectangle is cut to the image, its maxima exclusive: columns -5..10 of an 8-pixel-wide
  // image become 0..8. Nothing left counts as failure.
  const int32_t x0 = std::max(source.xmin, 0), x1 = std::min(source.xmax, image.width);
  const int32_t y0 = std::max(source.ymin, 0), y1 = std::min(source.ymax, image.height);
  if (x0 >= x1 || y0 >= y1) return false;
  DibImage part;
  if (!part.CreateLike(image, x1 - x0, y1 - y0)) return false;
  const int bpp = BitsPerPixelOfFormat(image.format);
  for (int32_t y = y0; y < y1; ++y) {
    const uint8_t* from = image.bits + int64_t{y} * image.stride;
    uint8_t* to = part.bits + int64_t{y - y0} * part.stride;
    // Copying by pixel value lets x0 fall in the middle of a byte in the 1- and 4-bit formats.
    for (int32_t x = x0; x < x1; ++x) WritePixelValue(to, x - x0, bpp, ReadPixelValue(from, x, bpp));
  }
  // Moving storage_ hands over its buffer, so the copied bits pointer stays valid.
  image = std::move(part);
  return true;
}

}  // namespace

bool DibImage::LoadFromDib(const uint8_t* dib, std::size_t length, const uint8_t* bitsData,
                           std::size_t bitsLength, const Rect* source, Point screenDpi) {
  Free();
  DibHeader h;
  if (dib == nullptr || !ParseHeader(dib, length, h)) return false;
  // The count may be any 32-bit value; in 64 bits the product cannot wrap and slip past the length
  // check.
  const uint64_t tableBytes = h.tableEntries * h.entrySize;
  const uint64_t pixelsAt = h.tableOffset + tableBytes;
  const bool indexed = h.bitCount <= 8;
  // Separate pixels of a non-indexed image need nothing from the table, so its claimed size
  // matters only for indexed or packed data.
  if ((indexed || !bitsData) && pixelsAt > length) return false;
  if (!bitsData) {
    bitsData = dib + pixelsAt;
    bitsLength = length - pixelsAt;
  }

  // Checked before allocating, so a short uncompressed file costs no pixel memory.
  if (!HasAllRows(h, bitsLength)) return false;
  width = static_cast<int32_t>(h.width);
  height = static_cast<int32_t>(h.height);
  format = FormatOfBitCount(h.bitCount);
  // What the stored record could not hold is refused like a bad bit count.
  if (RowStrideOfFormat(format, width) > kMaxStoredStride || !CreateSection()) {
    Free();
    return false;
  }
  if (indexed) {
    const uint64_t full = uint64_t{1} << h.bitCount;
    colorTable.assign(full, 0);
    // Entries beyond the format's size are not read, though they still counted towards the pixel
    // offset. Missing ones stay black.
    colorCount = static_cast<int32_t>(std::min(h.tableEntries, full));
    for (int32_t i = 0; i < colorCount; ++i) {
      const uint8_t* e = dib + h.tableOffset + static_cast<uint64_t>(i) * h.entrySize;
      colorTable[static_cast<std::size_t>(i)] = uint32_t{e[2]} << 16 | uint32_t{e[1]} << 8 | e[0];
    }
  }
  if (!DecodePixels(h, bitsData, bitsLength, *this) || (source && !Crop(*this, *source))) {
    Free();
    return false;
  }
  const int32_t ppmX = PixelsPerMetre(h.ppmX, screenDpi.x);
  const int32_t ppmY = PixelsPerMetre(h.ppmY, screenDpi.y);
  // Uses the size after cropping. A width of 100 at 1000 pixels per metre gives 5669 twips, the
  // fraction dropped.
  frame = {0, static_cast<int32_t>(static_cast<double>(width) / ppmX * kTwipsPerMetre), 0,
           static_cast<int32_t>(static_cast<double>(height) / ppmY * kTwipsPerMetre)};
  return true;
}

}  // namespace penmoor
