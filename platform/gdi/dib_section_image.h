// CDibSection: an image whose pixels the scan converter writes straight
// into and the window shows by copying: 32-bit RGB, 16-bit 5-5-5 or 8-bit
// indexed, held in a QImage with a DibSection view of the same memory.
#pragma once

#include <QImage>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>

#include "render/raster/app_palette.h"
#include "render/raster/dib_section.h"

namespace penmoor {

// The bitmap header the image was made with.
struct DibInfo {
  static constexpr int32_t kHeaderBytes = 40;
  int32_t width;
  int32_t height;  // negative: rows run top to bottom
  uint16_t planes;
  uint16_t bitCount;
  int32_t colorsUsed;
  int32_t colorsImportant;
  // Colour table: palette indices (8-bit screen images) or 0x00RRGGBB
  // colours (images with a palette of their own); at most one is filled.
  std::vector<uint16_t> paletteIndices;
  std::vector<uint32_t> colors;

  int32_t SizeInBytes() const;
};

// How a screen image may be made.
struct ScreenImageOptions {
  // The "16 Bit Offscreen" setting: off makes 16-bit screens use 32 bits.
  bool allow16Bit = true;
  // The screen is an 8-bit palette device; `appPalette` is then the
  // application palette (null when there is none) with `appInverseMap`.
  bool paletteDevice = false;
  const LogPalette* appPalette = nullptr;
  const InverseColorMap* appInverseMap = nullptr;
};

class CDibSection {
 public:
  CDibSection() = default;
  CDibSection(const CDibSection&) = delete;
  CDibSection& operator=(const CDibSection&) = delete;
  ~CDibSection() { Free(); }

  // Makes a white width x height image for a screen of bitsPerPixel; true
  // at once when there already is one. Depths above 16 become 32, those
  // between 8 and 16 become 16; 8 bits needs the application palette of a
  // palette screen.
  bool CreateForScreen(int32_t bitsPerPixel, int32_t width, int32_t height,
                       const ScreenImageOptions& options = {});
  // An image of bitsPerPixel (8, 16 or 32) that owns `palette` and its
  // inverse map; 8-bit pixels index the palette.
  bool CreateWithPalette(int32_t bitsPerPixel, const LogPalette& palette, int32_t width, int32_t height);
  // Back to the empty state; an owned palette goes with the image.
  void Free();
  // Moves the pixels inside area by delta (pixels leaving area are lost)
  // and returns the part of area they no longer cover.
  QRegion Scroll(const QRect& area, QPoint delta);

  bool HasBitmap() const { return !bitmap_.isNull(); }
  QImage& Image() { return bitmap_; }
  // The scan converter's view of the pixels (empty without an image).
  DibSection& Section() { return section_; }

  int32_t BitsPerPixel() const { return bitsPerPixel_; }
  uint8_t* Bits() const { return bits_; }
  int32_t RowStride() const { return rowStride_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  const DibInfo* Info() const { return info_.get(); }
  int32_t InfoSize() const { return infoSize_; }
  const RgbTable* GetRgbTable() const { return rgbTable_.get(); }
  const LogPalette* Palette() const { return palette_; }
  const InverseColorMap* InverseMap() const { return inverseMap_; }
  bool OwnsPalette() const { return ownedPalette_ != nullptr; }

 private:
  bool MakeBitmap(int32_t width, int32_t height);

  int32_t bitsPerPixel_ = 0;
  uint8_t* bits_ = nullptr;
  int32_t rowStride_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  QImage bitmap_;
  std::unique_ptr<DibInfo> info_;
  int32_t infoSize_ = 0;
  std::unique_ptr<RgbTable> rgbTable_;
  const LogPalette* palette_ = nullptr;
  const InverseColorMap* inverseMap_ = nullptr;
  // Set when the palette and map belong to this image.
  std::unique_ptr<LogPalette> ownedPalette_;
  std::unique_ptr<InverseColorMap> ownedInverseMap_;
  // 0x00RRGGBB colours of an 8-bit image, for the scan converter.
  std::vector<uint32_t> sectionColors_;
  DibSection section_{};
};

}  // namespace penmoor
