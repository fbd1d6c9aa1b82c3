// PageImage: one page of a drawing rendered into an image of a window's
// size. The page area is scaled to fit with a small margin and centred on
// grey inside a thin border; its objects are drawn anti-aliased by the
// drawing's own renderer and scan converter. The pixels are a 32-bit
// DibSection, which Qt shows as it stands, without a copy.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"

namespace penmoor {

class CPicObj;

// 0x00RRGGBB, as the scan converter writes them.
inline constexpr uint32_t kPasteboardGrey = 0xC0C0C0;
inline constexpr uint32_t kPageWhite = 0xFFFFFF;
inline constexpr uint32_t kPageBorder = 0x000000;
// Grey pixels between the window's edge and the page's border.
inline constexpr int32_t kPageMargin = 8;

class PageImage {
 public:
  // pageBounds: the page area in twips. root: the page's objects, or
  // null for an empty page. A page with no area, or a window with no
  // room for it, leaves the image all grey.
  PageImage(int32_t width, int32_t height, const Rect& pageBounds, const CPicObj* root);
  PageImage(const PageImage&) = delete;
  PageImage& operator=(const PageImage&) = delete;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // The page's pixels, bounds inclusive; empty when no page shows.
  const Rect& PageRect() const { return pageRect_; }
  // 0x00RRGGBB.
  uint32_t At(int32_t x, int32_t y) const { return pixels_[Index(x, y)] & 0xFFFFFF; }
  // Shares this image's pixels: valid while it lives.
  QImage AsQImage() const;

 private:
  size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * width_ + x; }
  void FillRect(const Rect& pixels, uint32_t colour);
  // view: twips to the image's pixels.
  void DrawObjects(const Matrix& view, const CPicObj& root);

  int32_t width_;
  int32_t height_;
  Rect pageRect_;
  std::vector<uint32_t> pixels_;
};

}  // namespace penmoor
