// DibImage: the pixels of a bitmap object in one plain block, rows top to
// bottom, in one of the six formats of ScanImageFormat, with the palette of
// the indexed formats and the rectangle the image covers in its object's
// space. Sizes are 32-bit in memory; the stored record keeps them in int16.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/geometry/byte_archive.h"
#include "model/geometry/point.h"
#include "model/geometry/rect.h"
#include "render/raster/scan_image.h"

namespace penmoor {

// The largest side and row an image may have: the stored record holds
// int16 sizes and strides (so 32-bit pictures are at most 8191 wide).
inline constexpr int32_t kMaxImageSide = 32767;
inline constexpr int32_t kMaxStoredStride = 32767;
inline constexpr int16_t kLastImageFormat = kImage32Bit;
// The most pixel memory one image may take (an 8000 x 8000 picture at 32
// bits); a compressed file can claim far more than it could ever hold.
inline constexpr std::size_t kMaxImageBytes = std::size_t{1} << 28;

// 1, 2, 4, 8, 16 or 32; 0 for an unknown format.
int32_t BitsPerPixelOfFormat(int32_t format);
// Bytes per row, whole multiples of 4; 0 for an unknown format or a width
// outside 1..kMaxImageSide.
int32_t RowStrideOfFormat(int32_t format, int32_t width);
// Stored 16- and 32-bit pixels are big-endian: swaps each pair (format 4)
// or reverses each group of four bytes (format 5) in place.
void SwapPixelBytes(uint8_t* pixels, std::size_t length, int32_t format);

// Twips per metre, for placing an image by its resolution.
inline constexpr double kTwipsPerMetre = 56692.913385826774;
// The screen's pixels per inch when a DIB gives no usable resolution.
inline constexpr int32_t kDefaultScreenDpi = 96;

struct DibImage {
  DibImage() = default;
  DibImage(const DibImage&) = delete;
  DibImage& operator=(const DibImage&) = delete;
  DibImage(DibImage&&) = default;
  DibImage& operator=(DibImage&&) = default;

  uint8_t* bits = nullptr;  // stride x height bytes, or null
  // Indexed formats: the palette as 0x00RRGGBB, always padded with black
  // to the format's full size so that any index can be looked up; the
  // first colorCount entries are the image's own.
  std::vector<uint32_t> colorTable;
  int32_t colorCount = 0;
  int32_t stride = 0;
  int32_t width = 0;
  int32_t height = 0;
  int16_t format = kImage1Bit;
  Rect frame{};  // object space; Create and CreateLike set the pixel rectangle

  void Free();
  // An all-zero image with a black and white palette; false when the size
  // or format is unusable or the memory cannot be had.
  bool Create(int32_t width, int32_t height, int16_t format);
  // An all-zero working image of the source's format and palette.
  bool CreateLike(const DibImage& source, int32_t width, int32_t height);
  // The pixel memory of an image whose sizes and format are set; false
  // when they are unusable or the memory cannot be had.
  bool CreateSection();

  // A packed DIB: header, masks and colour table, followed by the pixels
  // unless bits (bitsLength bytes) gives them apart. Every field is checked
  // against the lengths; false for anything not decodable (no image made).
  // source, when given, takes only that pixel rectangle (x to the right, y
  // downward from the top row). screenDpi places images without a usable
  // resolution.
  bool LoadFromDib(const uint8_t* dib, std::size_t length, const uint8_t* bitsData,
                   std::size_t bitsLength, const Rect* source = nullptr,
                   Point screenDpi = {kDefaultScreenDpi, kDefaultScreenDpi});

  // The samplers of the scan converter over this image's pixels.
  ScanImage View() const;
  void GetPixel(int32_t x, int32_t y, PixelSample& out) const;
  void SampleBilinear(int32_t x16, int32_t y16, PixelSample& out) const;

  // The stored image record; reading checks every field and fails the
  // archive (FailBadFormat) on anything inconsistent or short.
  void Serialize(ByteArchive& archive, bool storing);

  // Bytes of pixel memory: stride x height.
  std::size_t PixelBytes() const { return static_cast<std::size_t>(stride) * static_cast<std::size_t>(height); }

 private:
  void SetBlackAndWhitePalette();
  std::vector<uint8_t> storage_;
};

}  // namespace penmoor
