/*
 * Turns a press into a style for another tool in two steps: a hit test sorts what lies under the
 * point into text, line or fill, then the style is read and handed on. The cursor uses the same
 * hit test, so it shows what a press would take. With Ctrl the second step returns just a colour,
 * which is then spread, and the current tool stays as it is.
 */
#include "editing/toolbox/dropper_tool.h"

#include <optional>

#include "editing/toolbox/brush_tool.h"
#include "editing/toolbox/pencil_tool.h"
#include "editing/tools/pencil_modes.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/input/input_source.h"

namespace penmoor {

namespace {

// What lies under the pointer, as the Dropper sees it: at most one of
// the three; an object other than a text is none of them.
struct Pick {
  CPicText* text = nullptr;
  Edge* line = nullptr;  // an edge with a line
  Loop* fill = nullptr;
};

Pick PickAt(CTabloView& view, Point docPoint) {
  HitQuery hit;
  hit.point = docPoint;
  view.HitTest(hit);
  Pick pick;
  if (hit.object != nullptr) {
    // For an object that is not a text the cast gives null, and the fill is not tried, so the pick
    // stays empty.
    pick.text = dynamic_cast<CPicText*>(hit.object);
  } else if (hit.edge != nullptr && (hit.edge->line & kStyleIndexMask) != 0) {
    // Style index 0 means no line, so a hit on such an edge goes on to the fill.
    pick.line = hit.edge;
  } else {
    pick.fill = hit.fill;
  }
  return pick;
}

bool CtrlHeld() { return CurrentInputSource().Modifiers().testFlag(Qt::ControlModifier); }

template <class Tool>
Tool& ToolOf(ViewToolSource& tools, int32_t toolNumber) {
  // The cast is unchecked: the tool number must belong to a tool of the class asked for.
  return static_cast<Tool&>(tools.ToolByNumber(toolNumber));
}

void Select(ViewToolSource& tools, CTool& tool, int32_t panel, int32_t toolNumber) {
  tools.SelectTool(tool, panel, ToolButtonIndex(toolNumber));
}

// The colour goes to the three painting tools; their other attributes
// stay.
void SpreadColour(ViewToolSource& tools, uint32_t colour) {
  TextStyle style;
  style.colour = colour;
  // The mask limits the change to the colour, so the style's other default values are not applied.
  tools.SetTextToolStyle(style, kStyleColour);
  ToolOf<CPencilTool>(tools, kToolPencil).SetColor(colour);
  CBrushTool& brush = ToolOf<CBrushTool>(tools, kToolBrush);
  // The fill is read back first so that only its colour changes.
  FillStyle fill = brush.Fill();
  fill.colour = colour;
  brush.SetFill(fill);
}

// Without Ctrl the text's style, line style or fill goes to its tool,
// which becomes current; the colour is what Ctrl spreads.
std::optional<uint32_t> TakeStyle(ViewToolSource& tools, CTabloView& view, const Pick& pick,
                                  Point docPoint, bool colourOnly) {
  // The caller must have checked that a shape is being edited; the style indexes below refer to
  // its map.
  const PlanarMap& map = view.EditedShape()->map;
  if (pick.text != nullptr) {
    TextStyle style;
    pick.text->GetCharStyle(pick.text->CharAtPoint(docPoint), style);
    if (colourOnly) return style.colour;
    tools.SetTextToolStyle(style, kStyleAll);
    Select(tools, tools.ToolByNumber(kToolText), kTextPanel, kToolText);
  } else if (pick.line != nullptr) {
    LineStyle line;
    GetLineStyle(map, pick.line->line & kStyleIndexMask, line);
    if (colourOnly) return line.colour;
    CPencilTool& pencil = ToolOf<CPencilTool>(tools, kToolInkBottle);
    pencil.SetLine(line);
    pencil.SetMode(kPencilInkBottle);
    Select(tools, pencil, kPencilPanel, kToolInkBottle);
  } else if (pick.fill != nullptr) {
    FillStyle fill;
    GetFillStyle(map, pick.fill->fill & kStyleIndexMask, fill);
    if (colourOnly) return fill.colour;
    CBrushTool& brush = ToolOf<CBrushTool>(tools, kToolPaintBucket);
    brush.SetFill(fill);
    brush.SetGradientMode(GradientMode::kLockGradient);
    brush.SetMode(kBrushBucketMode);
    Select(tools, brush, kBrushPanel, kToolPaintBucket);
  }
  // Nothing is returned both when the whole style was handed over and when nothing was picked.
  return std::nullopt;
}

}  // namespace

bool CDropperTool::OnSetCursor(CTabloView* view, Point docPoint) {
  int32_t cursor = kCursorDropperNothing;
  if (view != nullptr && view->EditedShape() != nullptr) {
    const Pick pick = PickAt(*view, docPoint);
    if (pick.text != nullptr) {
      cursor = kCursorDropperText;
    } else if (pick.line != nullptr) {
      cursor = kCursorDropperLine;
    } else if (pick.fill != nullptr) {
      cursor = kCursorDropperFill;
    }
  }
  // Ctrl changes the cursor only over something that has a colour to take.
  if (cursor != kCursorDropperNothing && CtrlHeld()) cursor = kCursorDropperColour;
  SetToolCursor(cursor);
  return true;
}

int CDropperTool::OnLButtonDown(CTabloView* view, uint32_t, QPoint point) {
  ViewToolSource* tools = GetViewToolSource();
  if (view == nullptr || view->EditedShape() == nullptr || tools == nullptr) return 0;
  // Merged before the hit test, so that the edge or fill picked and the map its style is read from
  // are both in their merged state.
  view->MergeFloatingShapes();
  const Point press = ClientToDocPoint(*view, point);
  const Pick pick = PickAt(*view, press);
  const std::optional<uint32_t> colour = TakeStyle(*tools, *view, pick, press, CtrlHeld());
  // This tests that a colour is present, so a colour whose value is 0 is spread too.
  if (colour) SpreadColour(*tools, *colour);
  return 0;
}

}  // namespace penmoor
