/*
 * Builds the item lists that option panels put in their combo boxes, as plain data a toolbar later
 * turns into controls. Each call returns a fresh vector, and no state is kept between calls. A
 * selection is a position in such a list, so the order of the items matters: inserting or moving
 * one shifts what the initial selections declared in the header stand for.
 */
#include "editing/tools/panel_controls.h"

#include <algorithm>
#include <iterator>

#include "editing/tools/tool_ids.h"
#include "model/planar/colours.h"

namespace penmoor {

namespace {

// String ids of the texts of the boxes.
constexpr int32_t kTextCustom = 61248;
constexpr int32_t kTextSolid = 61223;

// 16.16 factors of the brush size boxes.
constexpr int32_t kFixedOne = 0x10000;
constexpr int32_t kEighth = kFixedOne / 8;

LineStyle BlackLine(int16_t width, uint8_t kind = kLineSolid) {
  LineStyle line{};
  line.kind = kind;
  line.colour = kBlack;
  line.width = width;
  return line;
}

ComboItem CustomItem() {
  ComboItem item;
  item.textId = kTextCustom;
  item.line = BlackLine(kCustomItemWidth);
  return item;
}

struct ThicknessEntry {
  int16_t width;  // twips
  int32_t longText;
  int32_t shortText;
};

// "hairline" ... "8 pt" in a horizontal bar, "H" ... "8.0" in a vertical one.
constexpr ThicknessEntry kThicknesses[] = {
    {1, 61216, 61403},  {10, 61217, 61404}, {20, 61219, 61405},
    {40, 61220, 61406}, {80, 61221, 61407}, {160, 61222, 61408},
};
// The custom item keeps this width until the user picks another.
constexpr int16_t kCustomThicknessWidth = 30;
constexpr int16_t kStyleSampleWidth = 40;  // 2 pt

ComboItem BrushItem(int32_t shape, int32_t width, int32_t height, int32_t slant, int32_t factor) {
  ComboItem item;
  item.brush = {shape, width, height, slant, factor};
  return item;
}

}  // namespace

// LayoutPanelControls relies on this: a box kind left out here would get a button's size and would
// not be made again on a recreate.
bool PanelControlDesc::IsComboBox() const {
  return kind == PanelControlKind::kPencilCombo || kind == PanelControlKind::kBrushSizeBox ||
         kind == PanelControlKind::kBrushTypeBox || kind == PanelControlKind::kFontBox ||
         kind == PanelControlKind::kSizeBox;
}

std::vector<ComboItem> LineThicknessItems() {
  std::vector<ComboItem> items;
  for (const ThicknessEntry& entry : kThicknesses) {
    ComboItem item;
    item.textId = entry.longText;
    item.shortTextId = entry.shortText;
    item.line = BlackLine(entry.width);
    items.push_back(item);
  }
  ComboItem custom;
  custom.line = BlackLine(kCustomThicknessWidth);
  custom.custom = true;
  items.push_back(custom);
  items.push_back(CustomItem());
  return items;
}

std::vector<ComboItem> LineStyleItems() {
  auto styled = [](uint8_t kind, std::initializer_list<int16_t> params) {
    ComboItem item;
    item.line = BlackLine(kStyleSampleWidth, kind);
    // Parameters not listed stay 0 because the style starts value-initialized; a list longer than
    // line.params would write past its end.
    std::copy(params.begin(), params.end(), std::begin(item.line.params));
    return item;
  };
  std::vector<ComboItem> items;
  ComboItem solid = styled(kLineSolid, {});
  solid.textId = kTextSolid;
  items.push_back(solid);
  items.push_back(styled(kLineDashed, {120, 120}));
  items.push_back(styled(kLineDotted, {60}));
  items.push_back(styled(kLineRagged, {2, 1, 1, 1}));
  items.push_back(styled(kLineStipple, {1, 2, 2}));
  items.push_back(styled(kLineHatched, {0, 3}));
  items.push_back(CustomItem());
  return items;
}

std::vector<ComboItem> BrushSizeItems() {
  std::vector<ComboItem> items;
  // One eighth is 0x2000, so eight steps land exactly on 0x10000 and the full size is included, at
  // position 7. The initial selection, 5, is therefore 6 * 0x2000 = 0xC000, three quarters.
  for (int32_t factor = kEighth; factor <= kFixedOne; factor += kEighth) {
    items.push_back(BrushItem(0, 0, 0, 0, factor));
  }
  items.push_back(BrushItem(0, 0, 0, 0, kFixedOne * 5 / 4));
  items.push_back(BrushItem(0, 0, 0, 0, kFixedOne * 3 / 2));
  return items;
}

std::vector<ComboItem> BrushShapeItems() {
  return {
      BrushItem(0, 20, 20, 0, 0),   BrushItem(0, 8, 20, 0, 0),    BrushItem(0, 20, 8, 0, 0),
      BrushItem(1, 20, 20, 0, 0),   BrushItem(1, 6, 20, 0, 0),    BrushItem(1, 20, 6, 0, 0),
      BrushItem(2, 2, 16, -10, 0),  BrushItem(2, 2, 16, -15, 0),  BrushItem(2, 2, 16, -20, 0),
  };
}

std::vector<ComboItem> EraserShapeItems() {
  constexpr int32_t kFactors[] = {kFixedOne / 4, kEighth * 5, kFixedOne, kFixedOne * 5 / 4,
                                  kFixedOne * 3 / 2};
  std::vector<ComboItem> items;
  for (int32_t shape = 0; shape <= 1; ++shape) {
    // The position is shape * 5 plus the factor's index, so the initial selection, 2, is the
    // full-size ellipse and 7 the full-size rectangle.
    for (int32_t factor : kFactors) items.push_back(BrushItem(shape, 0, 0, 0, factor));
  }
  return items;
}

}  // namespace penmoor
