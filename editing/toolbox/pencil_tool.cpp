#include "editing/toolbox/pencil_tool.h"

#include "editing/toolbox/pencil_view.h"
#include "editing/tools/ink_bottle.h"
#include "editing/tools/panel_toolbar.h"
#include "editing/tools/snap_assistant.h"
#include "editing/tools/stroke_to_shape.h"
#include "editing/tools/tool_ids.h"
#include "model/document/page_edit.h"
#include "model/geometry/rect.h"
#include "model/objects/pic_shape.h"
#include "model/planar/colours.h"

namespace penmoor {

namespace {

constexpr uint32_t kModePopup = 32977;
constexpr uint32_t kLineColor = 32967;
constexpr uint32_t kLineThickness = 32965;
constexpr uint32_t kLineStyleBox = 32966;
constexpr int16_t kInitialWidth = 20;  // twips: 1 pt
// Room a horizontal bar gives each of the two line boxes.
constexpr int32_t kLineBoxWidth = 100;

PencilAssistance CurrentPencilAssistance() {
  const SnapAssistantValues values = CurrentSnapAssistant();
  PencilAssistance assistance;
  assistance.connectFactor = values.connectFactor;
  assistance.shapeTolerance = static_cast<PackedTolerance>(values.shapeTolerance);
  assistance.lineTolerance = static_cast<PackedTolerance>(values.lineTolerance);
  assistance.curveTolerance = static_cast<PackedTolerance>(values.curveTolerance);
  return assistance;
}

// Marks the ink of the strokes for repainting: the drawing, changed or
// not, is drawn over it. Done before the change, so even a change that
// fails leaves no ink behind.
void EraseInk(CTabloView& view, const StrokeList& strokes, int32_t lineWidth) {
  for (const PointBuffer& stroke : strokes.All()) {
    if (stroke.count == 0) continue;
    Rect bounds;
    PointBuffer::GetBounds(stroke, bounds);
    Rect::Inset(-lineWidth, bounds);
    view.InvalidateDocRect(bounds);
  }
}

PanelControlDesc LineBox(uint32_t id, std::vector<ComboItem> items) {
  PanelControlDesc desc{PanelControlKind::kPencilCombo, id};
  desc.items = std::move(items);
  desc.horizontalWidth = kLineBoxWidth;
  return desc;
}

}  // namespace

CPencilTool::CPencilTool() {
  line_.kind = kLineSolid;
  line_.colour = kBlack;
  line_.width = kInitialWidth;
}

void CPencilTool::SetMode(uint8_t mode) {
  mode_ = mode;
  if (mode != kPencilInkBottle) lastMode_ = mode;
}

int CPencilTool::OnLButtonDown(CTabloView* view, uint32_t, QPoint point) {
  if (view == nullptr || view->ShownPage() == nullptr || view->EditedShape() == nullptr) return 0;
  if (mode_ == kPencilInkBottle) return InkBottleClick(*view, point);
  if ((mode_ & kPencilShapeModeBit) != 0) return DragShape(*view, point);
  AddStrokes(*view, CaptureStrokes(*view, line_, point));
  return 1;
}

void CPencilTool::AddStrokes(CTabloView& view, const StrokeList& strokes) const {
  EraseInk(view, strokes, line_.width);
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    view.MergeFloatingShapes();
    for (const PointBuffer& stroke : strokes.All()) StrokeToShape(view, stroke);
  });
}

void CPencilTool::StrokeToShape(CTabloView& view, const PointBuffer& stroke) const {
  ViewSnapTarget target(view);
  RequireSuccess(penmoor::StrokeToShape(target, mode_, line_, CurrentPencilAssistance(),
                                        view.UnitsPerHundredth(), view.UnitsPerPixel(), stroke,
                                        view.EditedShape()->map));
}

// The edge under the press wins over the fill.
int CPencilTool::InkBottleClick(CTabloView& view, QPoint point) const {
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    view.MergeFloatingShapes();
    HitQuery hit;
    hit.point = DocPointOf(view, point);
    view.HitTest(hit);
    RequireSuccess(ApplyInkBottle(view.EditedShape()->map, line_, {hit.edge, hit.fill}));
  });
  return 0;
}

// Until the rulers exist, the position is not shown in them.
bool CPencilTool::OnSetCursor(CTabloView*, Point) {
  if (mode_ == kPencilInkBottle) {
    SetToolCursor(kCursorInkBottle);
  } else if (mode_ >= kPencilRectangle && mode_ <= kPencilLine) {
    SetToolCursor(kCursorShapes);
  } else {
    SetToolCursor(kCursorPencil);
  }
  return true;
}

std::vector<PanelControlDesc> CPencilTool::PanelControls() const {
  PanelControlDesc mode{PanelControlKind::kStylePopup, kModePopup};
  mode.paletteBitmap = {346, 347};
  mode.cells = {
      {166, 32801, kPencilStraighten}, {165, 32802, kPencilSmooth}, {161, 32803, kPencilInk},
      {0, 0, 0, true},                 {163, 32913, kPencilOval},   {164, 32912, kPencilRectangle},
      {162, 32914, kPencilLine},
  };
  mode.value = lastMode_;
  PanelControlDesc colour{PanelControlKind::kColorPopup, kLineColor};
  colour.value = static_cast<int32_t>(line_.colour);
  return {mode, colour, LineBox(kLineThickness, LineThicknessItems()),
          LineBox(kLineStyleBox, LineStyleItems())};
}

int CPencilTool::LayoutPanel(PanelToolBar& toolbar, bool recreate) {
  const int edge = CTool::LayoutPanel(toolbar, recreate);
  if (edge > 0) RecordInkBottleArrangement(toolbar);
  return edge;
}

// The colour button takes the mode popup's place; in a horizontal bar the
// two boxes follow it, in a vertical one each takes the place of the
// control before it.
void CPencilTool::RecordInkBottleArrangement(PanelToolBar& toolbar) {
  const PanelControl* controls[4];
  const uint32_t keys[4] = {kModePopup, kLineColor, kLineThickness, kLineStyleBox};
  for (int i = 0; i < 4; ++i) {
    controls[i] = toolbar.FindControl(*this, keys[i]);
    if (controls[i] == nullptr) return;
  }
  const BarMetrics metrics = toolbar.Metrics();
  const QRect modePlace = controls[0]->Geometry();
  QRect colour = controls[1]->Geometry();
  colour.moveTopLeft(modePlace.topLeft() - QPoint(2, metrics.newShellLook ? 1 : 0));
  inkBottlePlaces_[0] = colour;
  const bool horizontal = IsHorizontalBar(toolbar.AlignmentStyle());
  for (int i = 1; i < 3; ++i) {
    QRect place = controls[i + 1]->Geometry();
    if (horizontal) {
      const QRect& before = inkBottlePlaces_[i - 1];
      place.moveLeft(before.x() + before.width() + metrics.gap);
    } else {
      place.moveTopLeft(controls[i]->Geometry().topLeft());
    }
    inkBottlePlaces_[i] = place;
  }
}

}  // namespace penmoor
