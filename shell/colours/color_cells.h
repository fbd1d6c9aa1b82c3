// The colour list as the colour palette lays it out: 16 cells to a row,
// cell (column, row) standing for entry row * 16 + column. A cell past
// the last entry reads as opaque grey.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "shell/colours/color_list.h"

namespace penmoor {

inline constexpr int32_t kColorColumns = 16;
inline constexpr uint32_t kEmptyCellColor = 0xFF808080;

struct ColorCell {
  int32_t column = 0;
  int32_t row = 0;

  friend constexpr bool operator==(const ColorCell&, const ColorCell&) = default;
};

constexpr ColorCell CellOf(std::size_t index) {
  return {static_cast<int32_t>(index % kColorColumns), static_cast<int32_t>(index / kColorColumns)};
}
// Rows in use: the entries divided by 16, rounded up.
int32_t RowCount(const CColorList& list);
// The entry the cell stands for; none for a cell outside the list.
std::optional<std::size_t> EntryOf(const CColorList& list, ColorCell cell);

// A solid, opaque copy of the cell's colour with its own hue, saturation
// and lightness; grey for a cell outside the list.
CColorDef GetCellColor(const CColorList& list, ColorCell cell);
// The cell of the first entry that is the same colour as def.
std::optional<ColorCell> FindColor(const CColorList& list, const CColorDef& def);
// Appends a solid fill's colour and answers its cell. Gradients and
// patterns are not list colours: they are not added and answer no cell.
std::optional<ColorCell> AddColor(CColorList& list, const FillStyle& fill);

}  // namespace penmoor
