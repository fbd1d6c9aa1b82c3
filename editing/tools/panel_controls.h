// The controls of a tool's option panel, described as data: each tool
// lists its controls in order with their ids, images, palette cells and
// combo items, and the value each shows for the tool's state. The
// drawing toolbar makes the real controls from these descriptions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/planar/styles.h"

namespace penmoor {

enum class PanelControlKind : uint8_t {
  kIconButton,
  kStylePopup,
  kColorPopup,
  kPencilCombo,
  kBrushSizeBox,
  kBrushTypeBox,
  kFontBox,  // font families with a typing field
  kSizeBox,  // point sizes with a typing field
};

enum class ButtonStyle : uint8_t { kPush, kCheck, kRadio };

// Bitmap styles of a bar: large or small buttons, colour or monochrome.
enum BitmapStyle : int32_t {
  kLargeColor = 0,
  kSmallColor = 1,
  kLargeMono = 2,
  kSmallMono = 3,
};

// One cell of a popup palette; a separator has no value.
struct PaletteCell {
  int32_t image;
  int32_t textId;
  int32_t value;
  bool separator = false;
};

// Brush shapes: 0 ellipse, 1 rectangle, 2 slanted bar.
struct BrushDesc {
  int32_t shape;
  int32_t width;   // pixels
  int32_t height;  // pixels
  int32_t slant;   // slanted bar: bottom row's offset from the top row
  int32_t factor;  // 16.16 size factor; 0 = the size as given
};

// One combo box item: a line style (thickness and style boxes), a brush
// (size and shape boxes), or a text with its item data (font and size
// boxes). textId 0 = no text from the string table.
struct ComboItem {
  int32_t textId = 0;
  int32_t shortTextId = 0;  // the text in a vertical bar; 0 = textId
  LineStyle line{};
  BrushDesc brush{};
  std::string text{};
  int32_t data = 0;
  bool custom = false;  // the thickness the user last typed, shown in points
};

inline constexpr int32_t kCustomItemWidth = -1;

struct PanelControlDesc {
  PanelControlKind kind;
  uint32_t controlId;   // also the id the frame's command routing sees
  int32_t reports = 0;  // command code a click reports; 0 = controlId
  ButtonStyle style = ButtonStyle::kPush;
  std::array<int32_t, 4> images{};  // by BitmapStyle
  std::array<int32_t, 2> paletteBitmap{};  // large, small buttons
  std::vector<PaletteCell> cells{};
  std::vector<ComboItem> items{};
  int32_t horizontalWidth = 0;  // combo width in a horizontal bar; 0 = the box's own
  // Or, in a horizontal bar, wide enough for this text and the box's
  // drop-down button.
  const char* widthSample = nullptr;
  int32_t dropDownItems = 0;  // entries the open list shows; 0 = the box's own
  int32_t editLimit = 0;      // characters the typing field takes; 0 = the box's own
  bool besidePrevious = false;  // in the same row (or column) as the control before
  bool radioGroupLeader = false;
  bool hidden = false;
  // What the control shows: the selected item of a combo box (-1 while
  // its typing field shows a text of no item), the value
  // of a popup, the colour of a colour popup, 1 or 0 for a check button.
  int32_t value = 0;

  // The key by which a toolbar finds the control: its id, or without one
  // the code its clicks report.
  uint32_t Key() const { return controlId != 0 ? controlId : static_cast<uint32_t>(reports); }
  bool IsComboBox() const;
};

// Both images of a large/small pair for colour and monochrome bars.
constexpr std::array<int32_t, 4> LargeSmallImages(int32_t large, int32_t small) {
  return {large, small, large, small};
}

// Item lists shared by the panels.
std::vector<ComboItem> LineThicknessItems();
std::vector<ComboItem> LineStyleItems();
std::vector<ComboItem> BrushSizeItems();
std::vector<ComboItem> BrushShapeItems();
std::vector<ComboItem> EraserShapeItems();

// Initial selections of the boxes.
inline constexpr int32_t kBrushSizeInitialItem = 5;
inline constexpr int32_t kBrushShapeInitialItem = 1;
inline constexpr int32_t kEraserShapeInitialItem = 2;

}  // namespace penmoor
