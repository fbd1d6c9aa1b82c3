// The stored image record:
//
//   uint8 version (0)  uint8 format  int16 stride  int16 width  int16 height
//   Rect frame  [formats 0-3: uint16 count, count x (uint16 red, green, blue)]
//   height x stride pixel bytes, rows top to bottom, 16/32-bit big-endian
//
// A palette component c is stored as c << 8 | (c ? 0xFF : 0).
#include <algorithm>

#include "model/geometry/archive_form.h"
#include "render/raster/dib_image.h"

namespace penmoor {

namespace {

constexpr uint8_t kImageRecordVersion = 0;
// Pixels are read in pieces of this size, so that a record claiming more
// than its stream holds fails before it makes its whole image.
constexpr std::size_t kPixelReadPiece = 1 << 16;

uint16_t StoredComponent(uint32_t c) { return static_cast<uint16_t>(c << 8 | (c ? 0xFF : 0)); }

void StorePalette(ByteArchive& ar, const DibImage& image) {
  ar.WriteU16(static_cast<uint16_t>(image.colorCount));
  for (int32_t i = 0; i < image.colorCount; ++i) {
    const uint32_t e = image.colorTable[static_cast<std::size_t>(i)];
    ar.WriteU16(StoredComponent(e >> 16 & 0xFF));
    ar.WriteU16(StoredComponent(e >> 8 & 0xFF));
    ar.WriteU16(StoredComponent(e & 0xFF));
  }
}

void LoadPalette(ByteArchive& ar, DibImage& image) {
  const uint32_t count = ar.ReadU16();
  const std::size_t full = std::size_t{1} << BitsPerPixelOfFormat(image.format);
  if (count > full) ar.FailBadFormat("image palette larger than its format");
  image.colorTable.assign(full, 0);
  image.colorCount = static_cast<int32_t>(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t r = ar.ReadU16() >> 8, g = ar.ReadU16() >> 8, b = ar.ReadU16() >> 8;
    image.colorTable[i] = r << 16 | g << 8 | b;
  }
}

}  // namespace

void DibImage::Serialize(ByteArchive& ar, bool storing) {
  if (storing) {
    ar.WriteU8(kImageRecordVersion);
    ar.WriteU8(static_cast<uint8_t>(format));
    ar.WriteI16(static_cast<int16_t>(stride));
    ar.WriteI16(static_cast<int16_t>(width));
    ar.WriteI16(static_cast<int16_t>(height));
    StoreRect(ar, frame);
    if (format <= kImage8Bit) StorePalette(ar, *this);
    SwapPixelBytes(bits, PixelBytes(), format);
    try {
      ar.WriteBytes(bits, PixelBytes());
    } catch (...) {
      SwapPixelBytes(bits, PixelBytes(), format);
      throw;
    }
    SwapPixelBytes(bits, PixelBytes(), format);
    return;
  }

  Free();
  ar.ReadU8();  // the version tells nothing yet
  format = ar.ReadU8();
  const int32_t storedStride = ar.ReadI16();
  width = ar.ReadI16();
  height = ar.ReadI16();
  LoadRect(ar, frame);
  if (format > kLastImageFormat) ar.FailBadFormat("unknown image format");
  if (width < 1 || height < 1) ar.FailBadFormat("empty image");
  if (storedStride != RowStrideOfFormat(format, width)) ar.FailBadFormat("image stride does not fit its width");
  if (format <= kImage8Bit) LoadPalette(ar, *this);
  stride = storedStride;
  const std::size_t total = PixelBytes();
  if (total > kMaxImageBytes) ar.FailBadFormat("image larger than any picture is kept");
  for (std::size_t done = 0; done < total;) {
    const std::size_t piece = std::min(kPixelReadPiece, total - done);
    storage_.resize(done + piece);
    ar.ReadBytes(storage_.data() + done, piece);
    done += piece;
  }
  bits = storage_.data();
  SwapPixelBytes(bits, total, format);
}

}  // namespace penmoor
