// The Text tool's activation, cursor and presses: what lies under the
// pointer (the edited text's width handle or border band, a text box, or
// paper) decides what a press does.
#include "editing/toolbox/text_tool.h"

#include "editing/toolbox/text_tool_geometry.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/text/pic_text.h"

namespace penmoor {

void CTextTool::Activate(bool on, bool notify, int32_t unused, int32_t panel, int32_t code) {
  if (!on) {
    if (CTabloView* view = ActiveView()) view->BeginTextEdit(nullptr);
  }
  CTool::Activate(on, notify, unused, panel, code);
}

bool CTextTool::OnSetCursor(CTabloView* view, Point docPoint) {
  int32_t cursor = kCursorText;
  if (view != nullptr) {
    view->SetRulerMarksAt(docPoint);
    const CPicText* edited = EditedTextOf(*view);
    if (edited != nullptr && OnWidthHandle(*view, *edited, docPoint)) {
      cursor = kCursorTextWidth;
    } else if (edited != nullptr && OnBorderBand(*view, *edited, docPoint)) {
      cursor = kCursorTextMove;
    } else if (TextBoxAt(*view, docPoint) != nullptr) {
      cursor = kCursorIBeam;
    }
  }
  SetToolCursor(cursor);
  return true;
}

int CTextTool::OnLButtonDown(CTabloView* view, uint32_t flags, QPoint point) {
  if (view == nullptr || view->ShownPage() == nullptr || view->EditedShape() == nullptr) return 0;
  if (!view->hasFocus()) view->setFocus();  // typing goes to the text the press edits
  Press(*view, flags, ClientToDocPoint(*view, point));
  return 1;
}

int CTextTool::OnLButtonDblClk(CTabloView* view, uint32_t flags, QPoint point) {
  return OnLButtonDown(view, flags | kWordSelectFlag, point);
}

void CTextTool::Press(CTabloView& view, uint32_t flags, Point p) {
  if (CPicText* edited = EditedTextOf(view)) {
    if (OnWidthHandle(view, *edited, p)) return TrackWidth(view, *edited, flags, p);
    if (OnBorderBand(view, *edited, p)) return MoveText(view, *edited, p);
  }
  if ((flags & (kMouseShift | kWordSelectFlag)) != 0) {
    PlaceCaretOrSelect(view, flags, p);
    return;
  }
  if (WaitDragOrHold(view, p) == kReleased) {
    CreateByClick(view, p);
  } else {
    CreateByDrag(view, p);
  }
}

}  // namespace penmoor
