// PrintLayout: where a drawing's pages land on the printer's sheets. A
// page larger than the printable area is tiled over columns x rows
// sheets; the print range's page numbers become sheet numbers.
#pragma once

#include <cstdint>
#include <optional>

#include "model/document/print_settings.h"
#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"

namespace penmoor {

// What the printer reports, in device pixels.
struct PrinterMetrics {
  int32_t logPixelsX = 0;
  int32_t logPixelsY = 0;
  int32_t paperX = 0;  // the physical sheet
  int32_t paperY = 0;
  int32_t offsetX = 0;  // where the printable part of the sheet starts
  int32_t offsetY = 0;
};

// A drawing overhanging a tile by this much (twips) still fits it.
inline constexpr int32_t kTileOverhangTwips = 20;
// A printable area narrower than this (pixels) cannot take a drawing.
inline constexpr int32_t kMinPrintablePixels = 20;

struct PrintLayout {
  int32_t scale = kPrintScaleOne;  // the settings' scale, or the fitted one
  Rect bounds{};                   // the drawing, twips
  RECT area{};                     // printable area on the sheet, pixels
  PrinterMetrics printer;
  int32_t columns = 1;
  int32_t rows = 1;
  int32_t sheetsPerPage = 1;
  int32_t tileWidth = 0;  // twips
  int32_t tileHeight = 0;
  int32_t centerOffsetX = 0;  // twips
  int32_t centerOffsetY = 0;
  int32_t xScale = 0;  // pixels per twip, 16.16
  int32_t yScale = 0;
};

// Nothing when the margins leave no room on the paper.
std::optional<PrintLayout> LayOutPrint(const PrintSettings& settings, const Rect& bounds,
                                       const PrinterMetrics& printer);

struct PageRange {
  int32_t minimum;
  int32_t maximum;
  int32_t from;
  int32_t to;
  friend bool operator==(const PageRange&, const PageRange&) = default;
};

// The same range counted in sheets.
PageRange ToSheetRange(const PrintLayout& layout, const PageRange& pages);

// One sheet (1-based): which document page (0-based) it shows, the
// matrix from twips to sheet pixels and the clip on the sheet.
struct SheetPlacement {
  int32_t pageIndex;
  Matrix matrix;
  RECT clip;
};
SheetPlacement PlaceSheet(const PrintLayout& layout, int32_t sheet);

}  // namespace penmoor
