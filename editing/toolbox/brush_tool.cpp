#include "editing/toolbox/brush_tool.h"

#include "editing/toolbox/brush_cursor.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/document/page_edit.h"
#include "model/planar/colours.h"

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

constexpr int32_t kInitialGapSize = 8;  // hundredths of an inch
constexpr uint32_t kWhiteColour = 0xFFFFFFFF;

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

CBrushTool::CBrushTool() : gapSize_(kInitialGapSize) {
  fill_.kind = kFillSolid;
  fill_.colour = kRed;
  fill_.secondColour = kWhiteColour;
  Matrix::SetIdentity(fill_.matrix);
}

void CBrushTool::InitAsEraser(bool usePressure) {
  kind_ = usePressure ? BrushToolKind::kPressureEraser : BrushToolKind::kEraser;
  fill_.colour = 0;
  shape_.usePressure = usePressure ? 1 : 0;
  shape_.scale = kFixedOne;
  gapSize_ = 0;
}

uint32_t CBrushTool::SetColor(uint32_t colour) {
  if (IsEraser()) return GetColor(colour);
  fill_ = FillStyle{};
  fill_.kind = kFillSolid;
  fill_.colour = colour;
  return colour;
}

uint32_t& CBrushTool::GetColor(uint32_t& out) { return out = IsEraser() ? kBlack : fill_.colour; }

void CBrushTool::SetMode(uint8_t mode) {
  FreeCursor();
  mode_ = mode;
  if (mode != kBrushBucketMode) lastStrokeMode_ = mode;
}

void CBrushTool::SetUsePressure(bool use) {
  FreeCursor();
  shape_.usePressure = use ? 1 : 0;
}

void CBrushTool::SetShape(const BrushShape& shape) {
  FreeCursor();
  shape_ = shape;
}

int CBrushTool::OnLButtonDown(CTabloView* view, uint32_t, QPoint point) {
  if (view == nullptr) return 0;
  return mode_ == kBrushBucketMode ? FillAtPress(*view, point) : PaintStroke(*view, point);
}

const QCursor& CBrushTool::BrushCursor() {
  if (!cursor_) cursor_ = MakeBrushCursor(shape_, kFixedOne);
  return *cursor_;
}

// With pressure the brush changes size under the pen, so the cache's
// fixed cursor stands for it; otherwise the brush-shaped cursor takes the
// place of the cursor shown, to show what the brush will cover.
bool CBrushTool::OnSetCursor(CTabloView*, Point) {
  if (mode_ == kBrushBucketMode) {
    SetToolCursor(IsEraser() ? kCursorFaucet : kCursorPaintBucket);
    return true;
  }
  const QCursor& brushCursor = BrushCursor();
  SetToolCursor(IsEraser() ? kCursorPressureEraser : kCursorPressureBrush);
  if (!UsesPressure()) ShowMadeCursor(brushCursor);
  return true;
}

// Erase All: everything of the edited group goes, as one undo step.
void CBrushTool::OnPaletteDblClk() {
  CTabloView* view = ActiveView();
  if (!IsEraser() || view == nullptr || view->ShownPage() == nullptr) return;
  RunPageChange(*view->ShownPage(), kChangeEdit, [view] {
    view->SelectAll(true);
    view->DeleteSelection();
  });
}

std::vector<PanelControlDesc> CBrushTool::PanelControls() const {
  switch (kind_) {
    case BrushToolKind::kBrush:
      return BrushPanel();
    case BrushToolKind::kEraser:
      return EraserPanel();
    case BrushToolKind::kPressureEraser:
      break;  // it has no toolbar button and no panel
  }
  return {};
}

std::vector<PanelControlDesc> CBrushTool::BrushPanel() const {
  PanelControlDesc colour{PanelControlKind::kColorPopup, kFillColor};
  colour.value = static_cast<int32_t>(fill_.colour);
  PanelControlDesc pressure{PanelControlKind::kIconButton, 0, kUsePressureReports,
                            ButtonStyle::kCheck};
  pressure.value = UsesPressure() ? 1 : 0;
  PanelControlDesc gaps = Popup(kGapSizePopup, 353, 352,
                                {{150, 61247, 0}, {151, 61236, 1}, {149, 61238, 6}, {148, 61237, 10}},
                                gapSize_);
  gaps.hidden = true;
  return {
      Popup(kBrushModePopup, 350, 351,
            {{145, 61225, 0}, {143, 32828, 1}, {142, 61226, 3}, {146, 61229, 5}, {144, 61227, 4}},
            lastStrokeMode_),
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
            lastStrokeMode_),
      faucet,
      Box(PanelControlKind::kBrushSizeBox, kEraserShape, EraserShapeItems(), kEraserShapeInitialItem),
  };
}

}  // namespace penmoor
