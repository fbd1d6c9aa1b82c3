// Rendering a page into a window-sized image: the layout of the page in
// the window, then its objects through the scan converter.
#include "shell/frames/page_image.h"

#include <algorithm>

#include "model/objects/pic_obj.h"
#include "render/raster/dib_section.h"
#include "render/raster/scan_converter.h"
#include "render/renderer/renderer.h"

namespace penmoor {
namespace {

// Qt's RGB32 format wants the unused top byte set.
constexpr uint32_t kOpaque = 0xFF000000;

// The renderer of the screen: paths go to its scan converter with the
// shapes, so the whole page resolves in one pass.
class ScanPageRenderer : public CRenderer {
 public:
  ScanPageRenderer(const RECT& clip, CScanConverter& converter) : CRenderer(nullptr, &clip) {
    flagsA = RenderFlagsA::FullDrawing;
    flagsB |= RenderFlagsB::OutlineText;
    scanConverter = &converter;
  }
  void DrawPath(const Path& path, const LineStyle* line, const FillStyle* fill) override {
    scanConverter->DrawPath(path, line, fill, EdgeKind::OneSided);
  }
};

// The page's pixels in a width x height window, and the view matrix
// that maps the page area onto them; empty when the page has no area or
// the window no room for it. Sizes are worked out in whole pixels first,
// so the fitted side fills its room exactly and the page sits centred.
Rect FitPage(const Rect& pageBounds, int32_t width, int32_t height, Matrix& view) {
  Rect page;
  Rect::SetEmpty(page);
  // Wide: a hand-edited file may hold any extent.
  const int64_t pageWidth = int64_t{pageBounds.xmax} - pageBounds.xmin;
  const int64_t pageHeight = int64_t{pageBounds.ymax} - pageBounds.ymin;
  const int64_t roomWidth = width - 2 * kPageMargin, roomHeight = height - 2 * kPageMargin;
  if (Rect::IsEmpty(pageBounds) || pageWidth <= 0 || pageHeight <= 0 || roomWidth <= 1 || roomHeight <= 1) {
    return page;
  }
  int64_t w = roomWidth, h = roomHeight;
  if (pageWidth * roomHeight >= pageHeight * roomWidth) {
    h = std::max<int64_t>(1, (roomWidth * pageHeight + pageWidth / 2) / pageWidth);
  } else {
    w = std::max<int64_t>(1, (roomHeight * pageWidth + pageHeight / 2) / pageHeight);
  }
  const auto xmin = static_cast<int32_t>((width - w) / 2), ymin = static_cast<int32_t>((height - h) / 2);
  page = {xmin, static_cast<int32_t>(xmin + w - 1), ymin, static_cast<int32_t>(ymin + h - 1)};
  Matrix::RectToRect(pageBounds, page, view);
  return page;
}

}  // namespace

PageImage::PageImage(int32_t width, int32_t height, const Rect& pageBounds, const CPicObj* root)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, kPasteboardGrey) {
  Matrix view{};
  pageRect_ = FitPage(pageBounds, width_, height_, view);
  if (!Rect::IsEmpty(pageRect_)) {
    Rect frame = pageRect_;
    Rect::Inset(-1, frame);
    FillRect(frame, kPageBorder);
    FillRect(pageRect_, kPageWhite);
    if (root != nullptr) DrawObjects(view, *root);
  }
  for (uint32_t& pixel : pixels_) pixel |= kOpaque;
}

QImage PageImage::AsQImage() const {
  return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_, width_ * 4,
                QImage::Format_RGB32);
}

void PageImage::FillRect(const Rect& pixels, uint32_t colour) {
  for (int32_t y = pixels.ymin; y <= pixels.ymax; ++y) {
    std::fill(pixels_.begin() + Index(pixels.xmin, y), pixels_.begin() + Index(pixels.xmax, y) + 1, colour);
  }
}

void PageImage::DrawObjects(const Matrix& view, const CPicObj& root) {
  DibSection dib{reinterpret_cast<uint8_t*>(pixels_.data()), width_, height_, width_ * 4, 32, nullptr, nullptr};
  const RECT clip{pageRect_.xmin, pageRect_.ymin, pageRect_.xmax + 1, pageRect_.ymax + 1};
  CScanConverter converter(clip, true, &dib);
  ScanPageRenderer renderer(clip, converter);
  renderer.ConcatMatrix(view);
  root.Draw(renderer);
  renderer.FlushRaster();
}

}  // namespace penmoor
