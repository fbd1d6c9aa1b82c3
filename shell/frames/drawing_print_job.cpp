/*
 * Prints a document sheet by sheet on a device context. Starting a job lays out the drawing's
 * bounds with its print settings and the printer's metrics; printing a sheet asks that layout for
 * a page index and a matrix, acquires the page and draws its root through a GDI renderer. The
 * acquired page is shared between sheets, held until another is wanted or the job ends.
 */
#include "shell/frames/drawing_print_job.h"

#include <memory>
#include <utility>

#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_obj.h"
#include "platform/settings/profile.h"
#include "render/renderer/gdi/gdi_renderer.h"
#include "shell/app/settings_keys.h"
#include "shell/app/settings_values.h"
#include "shell/frames/postscript_binding.h"

namespace penmoor {

std::optional<DrawingPrintJob> DrawingPrintJob::Begin(CTabloDoc& doc, const PrinterMetrics& printer) {
  Rect bounds;
  doc.GetBounds(bounds);
  const std::optional<PrintLayout> layout = LayOutPrint(doc.printSettings, bounds, printer);
  if (!layout) return std::nullopt;
  return DrawingPrintJob(doc, *layout);
}

// The source gives up its page, so one release answers one acquisition whichever job dies first.
DrawingPrintJob::DrawingPrintJob(DrawingPrintJob&& other) noexcept
    : doc_(other.doc_), layout_(other.layout_), page_(std::exchange(other.page_, nullptr)) {}

DrawingPrintJob::~DrawingPrintJob() {
  if (page_ != nullptr) page_->Release();
}

int32_t CountDocumentPages(const CTabloDoc& doc) {
  int32_t count = 0;
  for (const CDocumentPage* page = doc.firstPage; page != nullptr; page = page->nextPage) ++count;
  return count;
}

// Index counts from 0, so 2 walks two links to the third page; past the end gives null and keeps
// the held page.
CDocumentPage* DrawingPrintJob::AcquirePage(int32_t index) {
  CDocumentPage* page = doc_->firstPage;
  for (int32_t i = 0; page != nullptr && i < index; ++i) page = page->nextPage;
  if (page == nullptr || page == page_) return page;
  if (page_ != nullptr) page_->Release();
  // Cleared before acquiring, so a failed load leaves nothing for the destructor to release a
  // second time.
  page_ = nullptr;
  try {
    page->Acquire();
  } catch (...) {
    return nullptr;  // the acquisition told the user; the sheet stays empty
  }
  page_ = page;
  return page;
}

void DrawingPrintJob::PrintSheet(int32_t sheet, DeviceContext& dc, bool postScript) {
  const SheetPlacement placement = PlaceSheet(layout_, sheet);
  CDocumentPage* page = AcquirePage(placement.pageIndex);
  if (page == nullptr || page->loaded == 0 || page->root == nullptr) return;

  const RECT clip = dc.GetClipBox();
  CGdiRenderer renderer(&dc, &clip);
  renderer.EnableAdvancedMode();
  std::unique_ptr<CRenderer> postScriptRenderer;
  if (postScript && CurrentPostScriptBinding()) {
    const Profile profile;
    postScriptRenderer = CurrentPostScriptBinding()(renderer, ReadSetting(profile, kUseCmyk) != 0);
  }
  renderer.flagsA |= RenderFlagsA::FullDrawing;
  renderer.flagsB |= RenderFlagsB::Printing;
  renderer.ConcatMatrix(placement.matrix);
  page->root->Draw(renderer);
  renderer.FlushRaster();
}

}  // namespace penmoor
