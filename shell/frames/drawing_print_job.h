// DrawingPrintJob: a document printed sheet by sheet. It lays the pages
// out when the job begins and keeps the page of the last sheet acquired,
// so the tiles of one page load it once.
#pragma once

#include <cstdint>
#include <optional>

#include "model/document/print_layout.h"

namespace penmoor {

class CDocumentPage;
class CTabloDoc;
class DeviceContext;

int32_t CountDocumentPages(const CTabloDoc& doc);

class DrawingPrintJob {
 public:
  // Nothing when the margins leave no room on the paper.
  static std::optional<DrawingPrintJob> Begin(CTabloDoc& doc, const PrinterMetrics& printer);
  DrawingPrintJob(DrawingPrintJob&& other) noexcept;
  DrawingPrintJob& operator=(DrawingPrintJob&&) = delete;
  ~DrawingPrintJob();

  const PrintLayout& Layout() const { return layout_; }
  // The clip of a sheet on the device.
  RECT SheetClip(int32_t sheet) const { return PlaceSheet(layout_, sheet).clip; }
  // Draws a sheet (1-based) on dc; postScript: as the program's own
  // PostScript, when a PostScript renderer is installed.
  void PrintSheet(int32_t sheet, DeviceContext& dc, bool postScript);

 private:
  DrawingPrintJob(CTabloDoc& doc, const PrintLayout& layout) : doc_(&doc), layout_(layout) {}
  CDocumentPage* AcquirePage(int32_t index);

  CTabloDoc* doc_;
  PrintLayout layout_;
  CDocumentPage* page_ = nullptr;
};

}  // namespace penmoor
