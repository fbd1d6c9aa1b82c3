// The Text tool's drags: sizing and moving the edited text, placing the
// caret and selecting, and making new texts by a click or a drag. Each
// drag that changes the drawing is one change of the page; the text being
// sized or made shows as a frame in the drag feedback.
#include <memory>

#include "editing/toolbox/drag_feedback.h"
#include "editing/toolbox/text_tool.h"
#include "editing/toolbox/text_tool_geometry.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/input/input_source.h"
#include "render/renderer/gdi/gdi_renderer.h"

namespace penmoor {

namespace {

// Calls step with the pointer (twips) each time it has moved by more
// than minMove on an axis (first at once), until the button is released.
template <class Step>
void FollowPointer(CTabloView& view, Step step, int32_t minMove = 0) {
  InputSource& source = CurrentInputSource();
  bool stepped = false;
  Point last{};
  while (StillDown(view)) {
    Point at;
    GetMousePos(view, at);
    if (stepped && std::abs(at.x - last.x) <= minMove && std::abs(at.y - last.y) <= minMove) {
      source.WaitForInput();
      continue;
    }
    stepped = true;
    last = at;
    step(at);
  }
}

// One feedback frame showing what the step changes.
template <class Change>
void ChangeInFrame(CTabloView& view, Change change) {
  view.BeginFeedbackFrame();
  change();
  view.EndFeedbackFrame();
}

// The frame width that puts the text's right end at the pointer, from the
// left edge of its box (text space).
int32_t WidthTo(const CPicText& text, Point pointer) {
  Matrix inverse;
  Matrix::Invert(text.matrix, inverse);
  Point inText;
  Matrix::TransformPoint(inverse, pointer, inText);
  return inText.x - text.box.xmin;
}

Matrix Translation(int32_t dx, int32_t dy) { return Matrix{kFixedOne, 0, 0, kFixedOne, dx, dy}; }

// The wait cursor the change holds makes way for the tool's own.
class WaitSuspended {
 public:
  WaitSuspended() : source_(GetViewToolSource()) {
    if (source_ != nullptr) source_->SuspendWait();
  }
  WaitSuspended(const WaitSuspended&) = delete;
  WaitSuspended& operator=(const WaitSuspended&) = delete;
  ~WaitSuspended() {
    if (source_ != nullptr) source_->ResumeWait();
  }

 private:
  ViewToolSource* source_;
};

}  // namespace

// A double click turns auto width on; a drag or hold sizes the frame
// with auto width off; a quick click changes nothing.
void CTextTool::TrackWidth(CTabloView& view, CPicText& text, uint32_t flags, Point p) {
  if ((flags & kWordSelectFlag) != 0) {
    RunPageChange(*view.ShownPage(), kChangeEdit, [&] { text.SetAutoWidth(true); });
    return;
  }
  if (WaitDragOrHold(view, p) == kReleased) return;
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    FeedbackScope feedback(view);
    text.SetAutoWidth(false);
    FollowPointer(view, [&](Point at) { ChangeInFrame(view, [&] { text.SetWidth(WidthTo(text, at)); }); });
  });
}

// The frame follows the pointer in the feedback; the text moves once, on
// the release.
void CTextTool::MoveText(CTabloView& view, CPicText& text, Point p) {
  SetToolCursor(kCursorTextMove);
  Point offset{0, 0};
  {
    FeedbackScope feedback(view);
    try {
      FollowPointer(
          view,
          [&](Point at) {
            offset = {at.x - p.x, at.y - p.y};
            view.BeginFeedbackFrame();
            if (CGdiRenderer* renderer = view.GetFeedbackRenderer()) {
              RenderState saved;
              renderer->SaveState(saved);
              renderer->ConcatObjectMatrix(Translation(offset.x, offset.y));
              text.Draw(*renderer);
              renderer->RestoreState(saved);
            }
            view.EndFeedbackFrame();
          },
          1);
    } catch (...) {
      return;  // the drag ends where it failed, the text unmoved
    }
  }
  if (offset.x == 0 && offset.y == 0) return;
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] { text.Transform(Translation(offset.x, offset.y)); });
}

bool CTextTool::PlaceCaretOrSelect(CTabloView& view, uint32_t flags, Point p) {
  CPicText* text = TextBoxAt(view, p);
  if (text == nullptr) return false;
  const bool extend = text == view.EditedText() && (flags & kMouseShift) != 0;
  const bool byWord = (flags & kWordSelectFlag) != 0;
  RunPageChange(*view.ShownPage(), kChangeTextSelection, [&] {
    WaitSuspended suspended;
    view.BeginTextEdit(text);
    const int32_t at = text->CharAtPoint(p);
    if (extend) {
      text->ExtendSelection(at, byWord);
    } else if (byWord) {
      text->SelectWord(at, at);
    } else {
      text->SetSelection(at, at);
    }
    FollowPointer(view, [&](Point pointer) {
      text->ExtendSelection(text->CharAtPoint(pointer), byWord);
      view.UpdateTextHighlight(0);
    });
    view.UpdateTextHighlight(0);
  });
  return true;
}

// A click on paper while a text is edited only ends the edit.
void CTextTool::CreateByClick(CTabloView& view, Point p) {
  if (PlaceCaretOrSelect(view, 0, p)) return;
  if (view.EditedText() != nullptr) {
    view.BeginTextEdit(nullptr);
    view.SelectAll(false);
    return;
  }
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    CPicText& text = AddText(view, p, true);
    text.SetSelection(0, 0);
    view.BeginTextEdit(&text);
  });
}

// The drag sets the width; one shorter than twice the font size, or
// leftward, leaves the width to the text.
void CTextTool::CreateByDrag(CTabloView& view, Point p) {
  if (PlaceCaretOrSelect(view, 0, p)) return;
  RunPageChange(*view.ShownPage(), kChangeEdit, [&] {
    CPicText& text = AddText(view, p, false);
    int32_t width = 0;
    {
      FeedbackScope feedback(view);
      FollowPointer(view, [&](Point at) {
        width = at.x - p.x;
        ChangeInFrame(view, [&] { text.SetWidth(width); });
      });
    }
    if (width < 2 * style_.size) text.SetAutoWidth(true);
    text.SetSelection(0, 0);
    view.BeginTextEdit(&text);
  });
}

CPicText& CTextTool::AddText(CTabloView& view, Point p, bool autoWidth) const {
  auto made = std::make_unique<CPicText>();
  CPicText& text = *made;
  view.EditedShape()->InsertChild(made.release(), InsertWhere::kFrontmost);
  text.SetAutoWidth(autoWidth);
  text.ApplyStyle(style_, kStyleAll, false);
  text.MoveAnchorTo(p, kAnchorBaseline);
  return text;
}

}  // namespace penmoor
