/*
 * Renders one page of a document twice over the same bounds, as an enhanced metafile and as a
 * Windows metafile, and packs the first inside the second. The size is worked out first, because
 * the Windows picture uses it as its window extent.
 */
#include "render/interchange/drawing_presentation.h"

#include <algorithm>

#include "model/document/tablo_cntr_item.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/fixed.h"
#include "platform/embedding/emf_in_wmf.h"
#include "platform/metafile/emf_format.h"
#include "render/interchange/metafile_writer.h"

namespace penmoor {
namespace {

// What the old format reads: logical units of 0.01 mm, the window the
// picture's extent.
std::vector<uint8_t> WindowsPicture(const CPicObj& root, const Rect& bounds, int32_t cx, int32_t cy) {
  RecordingDeviceContext dc(MetafileKind::kWindows, ScreenReferenceDevice());
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(cx, cy);
  Matrix toLogical;
  Matrix::RectToRect(bounds, Rect{0, cx, 0, cy}, toLogical);
  DrawIntoMetafile(root, dc, toLogical, bounds, false);
  // RECT runs left, top, right, bottom, while Rect above lists both x limits before the y limits.
  return dc.Finish(RECT{0, 0, cx, cy}, {});
}

CDocumentPage* ShownPage(CTabloDoc& doc) { return doc.currentPage != nullptr ? doc.currentPage : doc.firstPage; }

}  // namespace

int32_t HimetricOfTwips(int32_t twips) {
  // Negative lengths become 0. One inch, 1440 twips, gives about 2540, and the cap keeps extents
  // within a metafile's signed 16-bit coordinates.
  return std::min(FixMul(std::max(twips, 0), kHimetricPerTwip16, 16), kMaxPresentationExtent);
}

Presentation DrawingPresentation(CTabloDoc& doc) {
  Rect bounds;
  doc.GetBounds(bounds);
  Presentation presentation;
  presentation.width = HimetricOfTwips(bounds.xmax - bounds.xmin);
  presentation.height = HimetricOfTwips(bounds.ymax - bounds.ymin);
  CDocumentPage* page = ShownPage(doc);
  // Returning before Acquire keeps the calls paired; the result then has its size but no data.
  if (page == nullptr || presentation.width == 0 || presentation.height == 0) return presentation;
  page->Acquire();
  if (page->root != nullptr) {
    const std::vector<uint8_t> emf = EnhMetaFileOfRect(*page->root, bounds, EnhMetaFileDescription("Penmoor", doc.GetTitle()),
                                                       ScreenReferenceDevice());
    presentation.data =
        WmfCarryingEnhanced(WindowsPicture(*page->root, bounds, presentation.width, presentation.height), emf);
  }
  // The root is used only between Acquire and Release.
  page->Release();
  return presentation;
}

}  // namespace penmoor
