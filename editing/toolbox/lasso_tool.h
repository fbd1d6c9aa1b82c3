// The Lasso: selects what lies inside a loop drawn freehand and, pressed
// on the selection, moves it.
#pragma once

#include "editing/tools/stroke_list.h"
#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"

namespace penmoor {

class CLassoTool : public CTool {
 public:
  CLassoTool() : CTool(kCursorLasso) {}

  // On a transform handle the view drags it; on the selection a click
  // deselects everything and a hold or drag moves it; elsewhere the loop
  // drawn selects what lies inside it, in one change: instead of the
  // selection, or with Shift added to it.
  int OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) override;
  bool OnSetCursor(CTabloView* view, Point docPoint) override;

  // The object, fill or line under the point (twips) is selected.
  static bool IsOverSelection(CTabloView& view, Point docPoint);
  // Adds what lies inside the pen-down's loop to the selection, inside
  // the open change; a loop too long to fit throws.
  static void SelectInsideStroke(CTabloView& view, const StrokeList::PenDown& stroke);
};

}  // namespace penmoor
