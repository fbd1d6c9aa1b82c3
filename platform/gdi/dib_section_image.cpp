// Screen and palette images over QImage storage.
#include "platform/gdi/dib_section_image.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace penmoor {

namespace {

// Builds, scrolls and tears down an image whose pixels are reached as a QImage, as a raw pointer
// and through a DibSection over the same memory. Both create functions settle depth, palette and
// header first, then MakeBitmap allocates the pixels and points the views at them. When MakeBitmap
// fails they call Free, so a failed create leaves the object empty. The palette in use is either
// borrowed from the screen options or a copy the image owns.
constexpr int32_t kTrueColorBits = 32;
constexpr int32_t kHighColorBits = 16;
constexpr int32_t kPaletteBits = 8;

uint32_t ToRgb(const PaletteEntry& e) { return uint32_t{e.red} << 16 | uint32_t{e.green} << 8 | e.blue; }

// 256 colours, so that every 8-bit pixel value has one.
std::vector<uint32_t> SectionColors(const LogPalette& palette) {
  std::vector<uint32_t> colors(kPaletteSize, 0);
  // Entries past the 256th are dropped and missing ones stay black: a 16-colour palette leaves
  // entries 16 to 255 at 0.
  const size_t count = std::min<size_t>(palette.entries.size(), kPaletteSize);
  for (size_t i = 0; i < count; ++i) colors[i] = ToRgb(palette.entries[i]);
  return colors;
}

std::unique_ptr<DibInfo> Header(int32_t bitsPerPixel, int32_t colorsUsed, int32_t colorsImportant) {
  auto info = std::make_unique<DibInfo>();
  // Placeholder size; MakeBitmap writes the real one.
  info->width = 1;
  info->height = -1;
  info->planes = 1;
  info->bitCount = static_cast<uint16_t>(bitsPerPixel);
  info->colorsUsed = colorsUsed;
  info->colorsImportant = colorsImportant;
  return info;
}

QImage::Format FormatFor(int32_t bitsPerPixel) {
  switch (bitsPerPixel) {
    case kTrueColorBits:
      return QImage::Format_RGB32;
    case kHighColorBits:
      return QImage::Format_RGB555;
    case kPaletteBits:
      return QImage::Format_Indexed8;
    default:
      return QImage::Format_Invalid;
  }
}

}  // namespace

int32_t DibInfo::SizeInBytes() const {
  // An 8-bit screen image takes 40 + 256 * 2 = 552 bytes, a true-colour screen image just the 40
  // of the header.
  return kHeaderBytes + static_cast<int32_t>(paletteIndices.size() * sizeof(uint16_t) + colors.size() * sizeof(uint32_t));
}

bool CDibSection::CreateForScreen(int32_t bitsPerPixel, int32_t width, int32_t height,
                                  const ScreenImageOptions& options) {
  // An existing image is kept even if another size or depth is asked for; call Free first to
  // change either.
  if (HasBitmap()) return true;
  int32_t bpp = bitsPerPixel;
  // With 16 bits allowed, 15 becomes 16 and 24 becomes 32; with it off, 15, 16 and 24 all become
  // 32.
  if (bpp > kPaletteBits && !options.allow16Bit) bpp = kTrueColorBits;
  if (bpp > kHighColorBits) bpp = kTrueColorBits;
  // Screens of 15 bits and the like store 5-5-5 pixels in 16 bits too.
  if (bpp > kPaletteBits && bpp < kHighColorBits) bpp = kHighColorBits;
  if (bpp == kPaletteBits && options.paletteDevice) {
    if (options.appPalette == nullptr) return false;
    // Palette and map are borrowed here, so they must outlive their use through this image.
    palette_ = options.appPalette;
    inverseMap_ = options.appInverseMap;
    rgbTable_ = MakeRgbTable(*palette_);
    info_ = Header(bpp, 0, rgbTable_->count);
    // The colour table holds palette indices: pixel values are the
    // screen palette's own entries.
    info_->paletteIndices.resize(kPaletteSize);
    std::iota(info_->paletteIndices.begin(), info_->paletteIndices.end(), uint16_t{0});
  } else if (bpp == kHighColorBits || bpp == kTrueColorBits) {
    info_ = Header(bpp, 0, 0);
  } else {
    return false;
  }
  bitsPerPixel_ = bpp;
  if (MakeBitmap(width, height)) return true;
  Free();
  return false;
}

bool CDibSection::CreateWithPalette(int32_t bitsPerPixel, const LogPalette& palette, int32_t width,
                                    int32_t height) {
  Free();
  if (FormatFor(bitsPerPixel) == QImage::Format_Invalid) return false;
  bitsPerPixel_ = bitsPerPixel;
  ownedPalette_ = std::make_unique<LogPalette>(palette);
  ownedInverseMap_ = BuildInverseColorMap(palette);
  palette_ = ownedPalette_.get();
  inverseMap_ = ownedInverseMap_.get();
  rgbTable_ = MakeRgbTable(palette);
  info_ = Header(bitsPerPixel, rgbTable_->count, rgbTable_->count);
  info_->colors = SectionColors(palette);
  // The header lists rgbTable_->count colours, while sectionColors_ keeps all 256 for pixel
  // lookups.
  info_->colors.resize(rgbTable_->count);
  if (MakeBitmap(width, height)) return true;
  Free();
  return false;
}

bool CDibSection::MakeBitmap(int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
  // Rows are padded to whole 32-bit words: 3 pixels of 16 bits are 48 bits, rounded up to 64, so 8
  // bytes. The 64-bit product keeps wide images from overflowing.
  rowStride_ = static_cast<int32_t>(((int64_t{bitsPerPixel_} * width + 31) & ~int64_t{31}) / 8);
  info_->width = width;
  info_->height = -height;
  infoSize_ = info_->SizeInBytes();
  // Size fields are already set when a bad size is refused; the callers' Free clears them.
  if (width <= 0 || height <= 0) return false;
  bitmap_ = QImage(width, height, FormatFor(bitsPerPixel_));
  if (bitmap_.isNull()) return false;
  if (bitsPerPixel_ == kPaletteBits) {
    sectionColors_ = SectionColors(*palette_);
    QList<QRgb> opaque;
    for (uint32_t rgb : sectionColors_) opaque.push_back(qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    bitmap_.setColorTable(opaque);
  }
  // For an indexed image Qt looks white up in the colour table, so the table has to be set before
  // this; without a pure white entry the fill uses index 0.
  bitmap_.fill(Qt::white);
  bits_ = bitmap_.bits();
  // The view holds bare pointers into bitmap_ and sectionColors_, so neither may be reallocated
  // while it is in use.
  section_ = DibSection{bits_,
                        width,
                        height,
                        static_cast<int32_t>(bitmap_.bytesPerLine()),
                        bitsPerPixel_,
                        bitsPerPixel_ == kPaletteBits ? sectionColors_.data() : nullptr,
                        inverseMap_ != nullptr ? inverseMap_->cells : nullptr};
  return true;
}

QRegion CDibSection::Scroll(const QRect& area, QPoint delta) {
  const QRect clipped = area & bitmap_.rect();
  // Only pixels that start and end inside the area move. For an area 100 wide and a delta of (10,
  // 0), the target is columns 10 to 99, the source 0 to 89, and columns 0 to 9 are returned for
  // repainting.
  const QRect target = clipped.translated(delta) & clipped;
  if (target.isEmpty()) return QRegion(clipped);
  const QRect source = target.translated(-delta);
  const int bytesPerPixel = bitmap_.depth() / 8;
  const size_t rowBytes = static_cast<size_t>(target.width()) * bytesPerPixel;
  // Rows are copied away from the direction of the move so that no source
  // row is overwritten before it is read.
  const bool downward = delta.y() > 0;
  for (int i = 0; i < target.height(); ++i) {
    const int row = downward ? target.height() - 1 - i : i;
    uint8_t* to = bitmap_.scanLine(target.top() + row) + static_cast<size_t>(target.left()) * bytesPerPixel;
    const uint8_t* from =
        bitmap_.constScanLine(source.top() + row) + static_cast<size_t>(source.left()) * bytesPerPixel;
    // In a purely sideways move source and target share a row and may overlap, which memcpy does
    // not allow.
    std::memmove(to, from, rowBytes);
  }
  return QRegion(clipped) - QRegion(target);
}

void CDibSection::Free() {
  bitmap_ = QImage();
  bits_ = nullptr;
  bitsPerPixel_ = 0;
  rowStride_ = 0;
  width_ = 0;
  height_ = 0;
  info_.reset();
  infoSize_ = 0;
  rgbTable_.reset();
  palette_ = nullptr;
  inverseMap_ = nullptr;
  ownedPalette_.reset();
  ownedInverseMap_.reset();
  sectionColors_.clear();
  // The old view would still point at the released pixels and colours.
  section_ = DibSection{};
}

}  // namespace penmoor
