#include "editing/toolbox/brush_tool.h"

#include "editing/tools/tool_ids.h"

namespace penmoor {

namespace {

constexpr uint32_t kBrushModePopup = 32972;
constexpr uint32_t kFillColor = 32968;
constexpr uint32_t kBrushSize = 32969;
constexpr uint32_t kBrushShape = 32970;
constexpr int32_t kUsePressureReports = 32915;
constexpr uint32_t kGapSizePopup = 32973;
constexpr uint32_t kEraserModePopup = 32980;
constexpr uint32_t kFaucetButton = 32853;
constexpr uint32_t kEraserShape = 32974;

constexpr BrushDesc kInitialBrush{0, 20, 20, 0, 0};
constexpr int32_t kInitialGapSize = 8;

PanelControlDesc Box(PanelControlKind kind, uint32_t id, std::vector<ComboItem> items,
                     int32_t selected) {
  PanelControlDesc desc{kind, id};
  desc.items = std::move(items);
  desc.value = selected;
  return desc;
}

PanelControlDesc Popup(uint32_t id, int32_t large, int32_t small, std::vector<PaletteCell> cells,
                       int32_t value) {
  PanelControlDesc desc{PanelControlKind::kStylePopup, id};
  desc.paletteBitmap = {large, small};
  desc.cells = std::move(cells);
  desc.value = value;
  return desc;
}

}  // namespace

CBrushTool::CBrushTool()
    : fillColour_(kRed), brush_(kInitialBrush), gapSize_(kInitialGapSize) {
  Matrix::SetIdentity(brushMatrix_);
}

void CBrushTool::MakeEraser() { kind_ = BrushKind::kEraser; }

void CBrushTool::MakePressureEraser() {
  kind_ = BrushKind::kPressureEraser;
  usePressure_ = true;
}

void CBrushTool::SetMode(uint8_t mode) {
  mode_ = mode;
  if (mode != kBrushBucketMode) lastMode_ = mode;
}

// The brush-shaped cursor is drawn by the painting code; until then the
// fixed pressure cursors stand in for it.
bool CBrushTool::OnSetCursor(CTabloView*, Point) {
  if (mode_ == kBrushBucketMode) {
    SetToolCursor(IsEraser() ? kCursorFaucet : kCursorPaintBucket);
  } else {
    SetToolCursor(IsEraser() ? kCursorPressureEraser : kCursorPressureBrush);
  }
  return true;
}

std::vector<PanelControlDesc> CBrushTool::PanelControls() const {
  switch (kind_) {
    case BrushKind::kBrush:
      return BrushPanel();
    case BrushKind::kEraser:
      return EraserPanel();
    case BrushKind::kPressureEraser:
      break;  // it has no toolbar button and no panel
  }
  return {};
}

std::vector<PanelControlDesc> CBrushTool::BrushPanel() const {
  PanelControlDesc colour{PanelControlKind::kColorPopup, kFillColor};
  colour.value = static_cast<int32_t>(fillColour_);
  PanelControlDesc pressure{PanelControlKind::kIconButton, 0, kUsePressureReports,
                            ButtonStyle::kCheck};
  pressure.value = usePressure_ ? 1 : 0;
  PanelControlDesc gaps = Popup(kGapSizePopup, 353, 352,
                                {{150, 61247, 0}, {151, 61236, 1}, {149, 61238, 6}, {148, 61237, 10}},
                                gapSize_);
  gaps.hidden = true;
  return {
      Popup(kBrushModePopup, 350, 351,
            {{145, 61225, 0}, {143, 32828, 1}, {142, 61226, 3}, {146, 61229, 5}, {144, 61227, 4}},
            lastMode_),
      colour,
      Box(PanelControlKind::kBrushSizeBox, kBrushSize, BrushSizeItems(), kBrushSizeInitialItem),
      Box(PanelControlKind::kBrushTypeBox, kBrushShape, BrushShapeItems(), kBrushShapeInitialItem),
      pressure,
      gaps,
  };
}

std::vector<PanelControlDesc> CBrushTool::EraserPanel() const {
  PanelControlDesc faucet{PanelControlKind::kIconButton, kFaucetButton, 0, ButtonStyle::kCheck};
  faucet.images = {250, 104, 192, 249};
  faucet.value = mode_ == kBrushBucketMode ? 1 : 0;
  return {
      Popup(kEraserModePopup, 349, 348,
            {{155, 61230, 0}, {152, 61232, 1}, {154, 61233, 2}, {156, 61234, 5}, {153, 61231, 4}},
            lastMode_),
      faucet,
      Box(PanelControlKind::kBrushSizeBox, kEraserShape, EraserShapeItems(), kEraserShapeInitialItem),
  };
}

}  // namespace penmoor
