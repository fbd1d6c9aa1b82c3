#include "editing/toolbox/brush_tool.h"

#include "editing/toolbox/brush_cursor.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/document/page_edit.h"
#include "model/planar/colours.h"

namespace penmoor {

namespace {

constexpr int32_t kInitialGapSize = 8;  // hundredths of an inch
constexpr uint32_t kWhiteColour = 0xFFFFFFFF;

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

}  // namespace penmoor
