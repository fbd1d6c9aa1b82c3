// The Paint Bucket and Faucet click, and the drag after it that aims a
// gradient or pattern: one change of the page.
#include "editing/toolbox/brush_tool.h"
#include "editing/tools/fill_click.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tracking.h"
#include "model/document/page_edit.h"
#include "model/geometry/path.h"
#include "model/objects/pic_shape.h"
#include "platform/input/input_source.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

namespace {

// A drag sets a direction from this many hundredths of an inch on.
constexpr int32_t kDragThresholdHundredths = 4;
// The pointer moved when it left this many twips around the last frame.
constexpr int32_t kFrameMoveTolerance = 1;
constexpr uint32_t kHandleFeedback = HandleFlags::Circle | HandleFlags::Hollow | HandleFlags::Large;
constexpr LineStyle kDragLine{kLineSolid, 0, 0xFF000000, 1, {}, {}};

void DrawDragFrame(CTabloView& view, Point start, Point at, bool asHandle) {
  view.BeginFeedbackFrame();
  if (CGdiRenderer* renderer = view.GetFeedbackRenderer()) {
    if (asHandle) {
      renderer->DrawHandle(at, kHandleFeedback);
    } else {
      Path line;
      Path::AppendPoint(line, start);
      Path::AppendPoint(line, at);
      renderer->DrawPath(line, &kDragLine, nullptr);
    }
  }
  view.EndFeedbackFrame();
}

// Follows the drag from start (twips) until the release with a line from
// start or, asHandle, a handle at the pointer; end is where it stopped.
// True when it went far enough to set a direction.
bool TrackFillDrag(CTabloView& view, Point start, Point& end, bool asHandle) {
  SetToolCursor(kCursorPaintBucket);
  view.BeginFeedback();
  end = start;
  Point shown = start;
  while (StillDown(view)) {
    GetMousePos(view, end);
    if (!Point::NearlyEqual(end, shown, kFrameMoveTolerance)) {
      DrawDragFrame(view, start, end, asHandle);
      shown = end;
    }
    CurrentInputSource().WaitForInput();
  }
  view.EndFeedback();
  return Point::Distance(start, end) >= view.UnitsPerHundredth() * kDragThresholdHundredths;
}

}  // namespace

int CBrushTool::FillAtPress(CTabloView& view, QPoint press) {
  CDocumentPage* page = view.ShownPage();
  if (page == nullptr) return 0;
  const Point doc = ClientToDocPoint(view, press);
  // The drag after the click aims the fill about to be placed.
  auto placeFill = [this, &view, doc](PlanarMap& map, const Loop* loop, FillStyle& fill) {
    const FillDragFeedback feedback = FillDragFeedbackFor(fill, gradientMode_);
    if (feedback == FillDragFeedback::kNone) return;
    FillDrag drag{false, doc, doc};
    drag.dragged = TrackFillDrag(view, doc, drag.end, feedback == FillDragFeedback::kHandle);
    if (PlaceFill(map, loop, loop == nullptr, gradientMode_, &drag, fill)) ShowPlacedFill(fill);
  };
  RunPageChange(*page, kChangeEdit, [&] {
    view.MergeFloatingShapes();
    HitQuery hit;
    hit.point = doc;
    view.HitTest(hit);
    CPicShape* group = view.EditedShape();
    if (group == nullptr) return;
    FillClick click;
    Point::Shift(doc, kMapFracBits, click.point);
    click.gap = TwipsToMapUnits(view.UnitsPerHundredth() * gapSize_);
    Rect visible;
    view.GetVisibleDocRect(visible);
    Rect::Shift(visible, kMapFracBits, click.visibleArea);
    click.clock = [] { return CurrentInputSource().TickCount(); };
    RequireSuccess(FillAt(group->map, {hit.object != nullptr, hit.edge}, click, fill_, placeFill));
  });
  return 1;
}

}  // namespace penmoor
