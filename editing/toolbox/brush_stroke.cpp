// A Brush or Eraser stroke: captured with ink on the screen, then merged
// into the edited group's drawing as one change of the page.
#include "editing/toolbox/brush_capture.h"
#include "editing/toolbox/brush_cursor.h"
#include "editing/toolbox/brush_ink.h"
#include "editing/toolbox/brush_tool.h"
#include "editing/tools/brush_stroke_map.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/planar/planar_map.h"
#include "model/text/pic_text.h"

namespace penmoor {

namespace {

// The ink came from the region: repainting its area takes it off.
void InvalidateInk(CTabloView& view, BrushStrokeCapture& capture) {
  Rect painted;
  capture.Region().GetBounds(painted);
  if (Rect::IsEmpty(painted)) return;
  Rect doc;
  Matrix::TransformRect(capture.CaptureToDoc(), painted, doc);
  view.InvalidateDocRect(doc);
}

}  // namespace

int CBrushTool::PaintStroke(CTabloView& view, QPoint press) {
  CDocumentPage* page = view.ShownPage();
  if (page == nullptr) return 0;
  BrushStrokeCapture capture(view, shape_, cursor_ ? &*cursor_ : nullptr);
  if (capture.Begin(press) != 0) return 0;
  {
    BrushInk ink(view, fill_);
    StrokeCursor cursor;
    capture.Track(ink, cursor);
  }

  const Point pressDoc = ClientToDocPoint(view, press);
  // Before the change, so that a failed one takes the ink off too.
  InvalidateInk(view, capture);
  RunPageChange(*page, kChangeEdit, [&] {
    view.MergeFloatingShapes();
    PlanarMap stroke;
    RequireSuccess(BuildBrushStrokeMap(capture.Region(), capture.CaptureToDoc(), fill_, stroke));
    // In a text being edited the stroke erases characters, brush or not.
    if (auto* text = dynamic_cast<CPicText*>(view.EditedText())) {
      text->EraseUnder(stroke);
      return;
    }
    CPicShape* group = view.EditedShape();
    if (group == nullptr) return;
    BrushStrokeMerge merge{mode_, fill_, pressDoc, {}};
    merge.placeFill = [this](PlanarMap& temp, FillStyle& fill) {
      if (!PlaceFill(temp, nullptr, false, gradientMode_, nullptr, fill)) return false;
      fill_ = fill;
      ShowPlacedFill(fill_);
      return true;
    };
    RequireSuccess(MergeBrushStroke(stroke, group->map, merge));
  });
  return 1;
}

}  // namespace penmoor
