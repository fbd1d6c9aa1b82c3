// DibImage's formats, memory and samplers.
#include "render/raster/dib_image.h"

#include <algorithm>
#include <new>
#include <utility>

namespace penmoor {

// Derives row sizes from a format and manages an image's pixel memory, palette and sampling view.
// Create sets size and format, has CreateSection allocate zeroed rows, then adds a palette; a
// caller of CreateSection alone must set those fields first and supply its own palette.
int32_t BitsPerPixelOfFormat(int32_t format) {
  static constexpr int32_t kBits[] = {1, 2, 4, 8, 16, 32};
  return format >= 0 && format <= kLastImageFormat ? kBits[format] : 0;
}

int32_t RowStrideOfFormat(int32_t format, int32_t width) {
  const int32_t bits = BitsPerPixelOfFormat(format);
  if (bits == 0 || width < 1 || width > kMaxImageSide) return 0;
  // Five 8-bit pixels give 71 / 32 * 4 = 8 bytes. The width limit keeps the product within int32.
  return (width * bits + 31) / 32 * 4;
}

void SwapPixelBytes(uint8_t* pixels, std::size_t length, int32_t format) {
  if (format == kImage16Bit) {
    // Applying the swap twice restores the bytes; an incomplete last pixel is left alone.
    for (std::size_t i = 0; i + 1 < length; i += 2) std::swap(pixels[i], pixels[i + 1]);
  } else if (format == kImage32Bit) {
    for (std::size_t i = 0; i + 3 < length; i += 4) std::reverse(pixels + i, pixels + i + 4);
  }
}

void DibImage::Free() {
  storage_ = {};
  bits = nullptr;
  colorTable = {};
  colorCount = 0;
  stride = width = height = 0;
  format = kImage1Bit;
  frame = {};
}

bool DibImage::CreateSection() {
  stride = RowStrideOfFormat(format, width);
  // The stride and height tests come first so that PixelBytes never multiplies a negative height.
  if (stride == 0 || height < 1 || height > kMaxImageSide || PixelBytes() > kMaxImageBytes) return false;
  try {
    storage_.assign(PixelBytes(), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  bits = storage_.data();
  return true;
}

void DibImage::SetBlackAndWhitePalette() {
  colorTable.clear();
  colorCount = 0;
  if (format > kImage8Bit) return;
  colorTable.assign(std::size_t{1} << BitsPerPixelOfFormat(format), 0);
  colorTable[1] = 0xFFFFFF;
  colorCount = 2;
}

bool DibImage::Create(int32_t w, int32_t h, int16_t f) {
  Free();
  width = w;
  height = h;
  format = f;
  if (!CreateSection()) {
    Free();
    return false;
  }
  SetBlackAndWhitePalette();
  frame = {0, width, 0, height};
  return true;
}

// source must be another image, because Create empties this one before the palette is copied.
bool DibImage::CreateLike(const DibImage& source, int32_t w, int32_t h) {
  if (!Create(w, h, source.format)) return false;
  colorTable = source.colorTable;
  colorCount = source.colorCount;
  return true;
}

ScanImage DibImage::View() const {
  // Hands out pointers into this image's own buffers, so the view must not outlive them or a later
  // Free.
  return {bits, stride, width, height, format, colorTable.empty() ? nullptr : colorTable.data(), frame};
}

void DibImage::GetPixel(int32_t x, int32_t y, PixelSample& out) const { ScanImage::GetPixel(View(), x, y, out); }

void DibImage::SampleBilinear(int32_t x16, int32_t y16, PixelSample& out) const {
  ScanImage::SampleBilinear(View(), x16, y16, out);
}

}  // namespace penmoor
