/*
 * Turns a press into one change of the page, by the tool's mode. The Ink Bottle mode restyles what
 * the press hits, a mode with the shape bit drags out a shape, and the others capture strokes
 * first and then open the change that converts them. Each change merges the floating shapes before
 * it touches the edited group's map, and a failing step throws out of it through RequireSuccess.
 */
#include "editing/toolbox/pencil_tool.h"

#include "editing/toolbox/pencil_ink.h"
#include "editing/toolbox/view_snap_target.h"
#include "editing/tools/ink_bottle.h"
#include "editing/tools/snap_assistant.h"
#include "editing/tools/stroke_to_shape.h"
#include "editing/tools/tool_ids.h"
#include "model/document/page_edit.h"
#include "model/geometry/rect.h"
#include "model/objects/pic_shape.h"
#include "model/planar/colours.h"

namespace penmoor {

namespace {

constexpr int16_t kInitialWidth = 20;  // twips: 1 pt

PencilAssistance CurrentPencilAssistance() {
  const SnapAssistantValues values = CurrentSnapAssistant();
  PencilAssistance assistance;
  assistance.connectFactor = values.connectFactor;
  assistance.shapeTolerance = static_cast<PackedTolerance>(values.shapeTolerance);
  assistance.lineTolerance = static_cast<PackedTolerance>(values.lineTolerance);
  assistance.curveTolerance = static_cast<PackedTolerance>(values.curveTolerance);
  return assistance;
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
  // The handlers below dereference the page and the edited shape unchecked, so this test must stay
  // ahead of them.
  if (view == nullptr || view->ShownPage() == nullptr || view->EditedShape() == nullptr) return 0;
  if (mode_ == kPencilInkBottle) return InkBottleClick(*view, point);
  if ((mode_ & kPencilShapeModeBit) != 0) return DragShape(*view, point);
  AddStrokes(*view, CaptureStrokes(*view, line_, point));
  return 1;
}

void CPencilTool::AddStrokes(CTabloView& view, const StrokeList& strokes) const {
  EraseStrokeInk(view, strokes, line_.width);
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    view.MergeFloatingShapes();
    // Each stroke meets the map as the strokes before it left it, so their order matters.
    for (const PointBuffer& stroke : strokes.All()) StrokeToShape(view, stroke);
  });
}

void CPencilTool::StrokeToShape(CTabloView& view, const PointBuffer& stroke) const {
  ViewSnapTarget target(view);
  // The qualifier is needed: inside the class the plain name finds the member, not the free
  // function.
  RequireSuccess(penmoor::StrokeToShape(target, mode_, line_, CurrentPencilAssistance(),
                                        view.UnitsPerHundredth(), view.UnitsPerPixel(), stroke,
                                        view.EditedShape()->map));
}

// The edge under the press wins over the fill.
int CPencilTool::InkBottleClick(CTabloView& view, QPoint point) const {
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    // Merged before the hit test, so the edge and fill found are those of the map being restyled.
    view.MergeFloatingShapes();
    HitQuery hit;
    hit.point = ClientToDocPoint(view, point);
    view.HitTest(hit);
    RequireSuccess(ApplyInkBottle(view.EditedShape()->map, line_, {hit.edge, hit.fill}));
  });
  return 0;
}

// The rulers show where a stroke or shape would start.
bool CPencilTool::OnSetCursor(CTabloView* view, Point docPoint) {
  if (mode_ == kPencilInkBottle) {
    SetToolCursor(kCursorInkBottle);
    return true;
  }
  // The range test relies on Rectangle and Line being the lowest and highest shape modes.
  const bool shape = mode_ >= kPencilRectangle && mode_ <= kPencilLine;
  if (view != nullptr && (shape || mode_ <= kPencilInk)) view->SetRulerMarksAt(docPoint);
  SetToolCursor(shape ? kCursorShapes : kCursorPencil);
  return true;
}

}  // namespace penmoor
