// The sheet arithmetic runs in 64 bits: a huge scale or a drawing of no
// width must not make a tile, a column count or a sheet count of zero.
#include "model/document/print_layout.h"

#include <algorithm>

#include "model/geometry/fixed.h"

namespace penmoor {
namespace {

constexpr int32_t kTwipsPerInch = 1440;

int32_t Scaled(int32_t scale, int32_t twips) { return FixMul(scale, twips, 16); }

// Tiles needed for a length, an overhang of up to kTileOverhangTwips
// starting no new one; at least one.
int32_t TileCount(int32_t length, int32_t tile) {
  // With a tile of 1000, a length of 1019 gives 1999 / 1000 = 1 tile and 1020 gives 2000 / 1000 =
  // 2. The tile must not be 0, which LayOutPrint ensures.
  const int64_t count = (int64_t{length} + tile - kTileOverhangTwips) / tile;
  // The upper limit keeps columns * rows within 32 bits: 32767 * 32767 is still below INT32_MAX.
  return static_cast<int32_t>(std::clamp<int64_t>(count, 1, INT16_MAX));
}

int32_t CenterOffset(bool centre, int32_t tiles, int32_t tile, int32_t length) {
  if (!centre) return 0;
  // Half the room left over across all tiles: two tiles of 1000 and a length of 1500 give 250. A
  // drawing that overhangs its last tile gets a small negative offset.
  return SaturateInt32((int64_t{tiles} * tile - length) / 2);
}

}  // namespace

std::optional<PrintLayout> LayOutPrint(const PrintSettings& settings, const Rect& bounds,
                                       const PrinterMetrics& printer) {
  PrintLayout layout;
  layout.scale = settings.scale;
  layout.bounds = bounds;
  layout.printer = printer;
  // Pixels per twip in 16.16: 300 dots per inch give 300 / 1440, about 13653.
  const int32_t pixelsX = FixDiv(printer.logPixelsX, kTwipsPerInch, 16);
  const int32_t pixelsY = FixDiv(printer.logPixelsY, kTwipsPerInch, 16);
  layout.area = {Scaled(pixelsX, settings.marginLeft), Scaled(pixelsY, settings.marginTop),
                 printer.paperX - Scaled(pixelsX, settings.marginRight),
                 printer.paperY - Scaled(pixelsY, settings.marginBottom)};
  const int32_t areaWidth = layout.area.right - layout.area.left;
  const int32_t areaHeight = layout.area.bottom - layout.area.top;
  // Also turns away margins that cross, and keeps a zero or negative size out of the divisions
  // below.
  if (areaWidth < kMinPrintablePixels || areaHeight < kMinPrintablePixels) return std::nullopt;

  const int32_t width = bounds.xmax - bounds.xmin;
  const int32_t height = bounds.ymax - bounds.ymin;
  if (settings.fitOnOnePage != 0) {
    // The tighter direction decides. An area 2400 pixels wide and a drawing 3000 pixels wide at
    // full size give 0.8, used unless the height needs less.
    layout.scale = std::min(FixDiv(areaWidth, Scaled(pixelsX, width), 16),
                            FixDiv(areaHeight, Scaled(pixelsY, height), 16));
  }
  layout.xScale = Scaled(layout.scale, pixelsX);
  layout.yScale = Scaled(layout.scale, pixelsY);
  // At a huge scale the quotient can come to 0, and TileCount divides by it.
  layout.tileWidth = std::max(1, FixDiv(areaWidth, layout.xScale, 16));
  layout.tileHeight = std::max(1, FixDiv(areaHeight, layout.yScale, 16));
  layout.columns = TileCount(width, layout.tileWidth);
  layout.rows = TileCount(height, layout.tileHeight);
  layout.sheetsPerPage = layout.columns * layout.rows;
  layout.centerOffsetX = CenterOffset(settings.centerHorizontally != 0, layout.columns, layout.tileWidth, width);
  layout.centerOffsetY = CenterOffset(settings.centerVertically != 0, layout.rows, layout.tileHeight, height);
  return layout;
}

// With 4 sheets a page, pages 2 to 3 become sheets 4 * 1 + 1 = 5 to 4 * 3 = 12. Saturating keeps a
// very large last page from wrapping round.
PageRange ToSheetRange(const PrintLayout& layout, const PageRange& pages) {
  const int64_t sheets = layout.sheetsPerPage;
  auto first = [sheets](int32_t page) { return SaturateInt32(sheets * (page - 1) + 1); };
  auto last = [sheets](int32_t page) { return SaturateInt32(sheets * page); };
  return {first(pages.minimum), last(pages.maximum), first(pages.from), last(pages.to)};
}

SheetPlacement PlaceSheet(const PrintLayout& layout, int32_t sheet) {
  // Sheets run along a row, then down. With 3 columns and 2 rows, sheet 8 is tile 7 % 6 = 1:
  // column 1, row 0 of page index 1.
  const int32_t tile = (sheet - 1) % layout.sheetsPerPage;
  const int32_t column = tile % layout.columns;
  const int32_t row = tile / layout.columns;
  const PrinterMetrics& printer = layout.printer;
  SheetPlacement placement;
  placement.pageIndex = (sheet - 1) / layout.sheetsPerPage;
  Matrix::SetScale(layout.xScale, layout.yScale, placement.matrix);
  const int64_t shiftX = int64_t{layout.centerOffsetX} - int64_t{column} * layout.tileWidth;
  const int64_t shiftY = int64_t{layout.centerOffsetY} - int64_t{row} * layout.tileHeight;
  // The shift is in twips and is scaled to pixels before the area's corner is added. Taking off
  // the printer's offset moves the origin from the paper's edge to the printable part; the clip
  // below does the same.
  placement.matrix.tx = Scaled(layout.xScale, SaturateInt32(shiftX)) + layout.area.left - printer.offsetX;
  placement.matrix.ty = Scaled(layout.yScale, SaturateInt32(shiftY)) + layout.area.top - printer.offsetY;
  placement.clip = {layout.area.left - printer.offsetX, layout.area.top - printer.offsetY,
                    layout.area.right - printer.offsetX, layout.area.bottom - printer.offsetY};
  return placement;
}

}  // namespace penmoor
