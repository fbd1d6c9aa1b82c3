/*
 * Translates between positions in a colour list and cells of the palette grid, and reads, finds
 * and appends colours in terms of cells. EntryOf does the bounds check for reading.
 */
#include "shell/colours/color_cells.h"

#include <memory>

namespace penmoor {

int32_t RowCount(const CColorList& list) {
  // 17 entries give (17 + 15) / 16 = 2 rows; an empty list gives 0.
  return static_cast<int32_t>((list.Count() + kColorColumns - 1) / kColorColumns);
}

std::optional<std::size_t> EntryOf(const CColorList& list, ColorCell cell) {
  // Without the column check, column 16 of row 0 would pass as entry 16, the first cell of row 1.
  if (cell.column < 0 || cell.column >= kColorColumns || cell.row < 0) return std::nullopt;
  const std::size_t index = static_cast<std::size_t>(cell.row) * kColorColumns + static_cast<std::size_t>(cell.column);
  if (index >= list.Count()) return std::nullopt;
  return index;
}

CColorDef GetCellColor(const CColorList& list, ColorCell cell) {
  const std::optional<std::size_t> entry = EntryOf(list, cell);
  // GetDef answers the first entry for a bad index, so the grey must be chosen here.
  return CColorDef::Solid(entry ? list.GetDef(*entry)->Colour() : kEmptyCellColor);
}

std::optional<ColorCell> FindColor(const CColorList& list, const CColorDef& def) {
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (list.GetDef(i)->IsSameColor(def)) return CellOf(i);
  }
  return std::nullopt;
}

std::optional<ColorCell> AddColor(CColorList& list, const FillStyle& fill) {
  const CColorDef def(fill, RgbToHls(fill.colour));
  if (!def.IsSolid()) return std::nullopt;
  list.AddDef(std::make_unique<CColorDef>(def));
  return CellOf(list.Count() - 1);
}

}  // namespace penmoor
