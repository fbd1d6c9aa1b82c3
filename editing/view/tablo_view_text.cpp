// Editing a text in the view: starting and ending the edit, and the text
// styles the Text panel and the text commands work on.
#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"

namespace penmoor {

// Null ends the edit. Asking for the text that is already edited returns before a change is
// opened, so it leaves no undo step.
void CTabloView::BeginTextEdit(CPicText* text) {
  if (text == textLink_.object || page_ == nullptr) return;
  RunPageChange(*page_, kChangeEdit, [this, text] {
    try {
      SwitchTextEdit(text);
    } catch (...) {
      // The edit ends instead; the change keeps what was done.
      InvalidateAll();
      DropCaret();
      textLink_.Detach();
    }
  });
}

// Closes the old edit before opening the new one. A blank text is deleted instead of staying as an
// object with nothing to show; a filled one becomes selected only when no other text takes over.
void CTabloView::SwitchTextEdit(CPicText* text) {
  if (CPicText* edited = EditedPicText()) {
    if (edited->IsBlank()) {
      edited->Delete();
    } else {
      edited->MarkChanged(MarkKind::kAboutToChange);
      if (text == nullptr) edited->SetSelected(true);
    }
    DropCaret();
  }
  textLink_.Detach();
  if (text == nullptr) return;
  textLink_.Attach(text);
  setAttribute(Qt::WA_InputMethodEnabled, true);
  text->MarkChanged(MarkKind::kAboutToChange);
  // Deselects the group's objects and drawing, and merges floating parts, within the change that
  // BeginTextEdit opened.
  SelectAll(false);
  setFocus();
  if (ViewToolSource* source = GetViewToolSource()) {
    source->SelectTool(source->ToolByNumber(kToolText), kTextPanel, ToolButtonIndex(kToolText));
  }
  // Shown when the change ends and the text is laid out.
  caretRegion_ = QRegion();
  caretShown_ = 1;
  StartCaretBlink();
}

// Returns the attributes the selected texts share, with the first text's values in out. If two
// texts differ in letter spacing alone, kStyleLetterSpacing drops out of the mask and the other
// common bits stay.
TextStyleMask CTabloView::GetSelectionTextStyle(TextStyle& out) const {
  if (const auto* text = dynamic_cast<const CPicText*>(EditedText())) return text->GetCurrentStyle(out, true);
  TextStyleMask mask = kStyleAll;
  bool first = true;
  if (const CPicShape* group = EditedShape()) {
    for (const CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
      const auto* text = dynamic_cast<const CPicText*>(child);
      if (text == nullptr || (child->flags & kObjSelected) == 0) continue;
      TextStyle style;
      // Bits are only taken away: one missing from a single text's mask stays missing, even if the
      // comparison finds the values equal.
      mask &= text->GetCurrentStyle(style, false);
      if (first) {
        out = style;
        first = false;
      } else {
        mask &= out.CompareMask(style);
      }
    }
  }
  // No selected text was found, so the text tool's style stands in, with every attribute counted
  // as known.
  if (first) {
    if (ViewToolSource* source = GetViewToolSource()) out = source->TextToolStyle();
    return kStyleAll;
  }
  return mask;
}

// The style goes to the edited text if there is one, otherwise to the selected texts, otherwise to
// the text tool.
void CTabloView::ApplyTextStyle(const TextStyle& style, TextStyleMask mask) {
  CPicShape* group = EditedShape();
  if (page_ == nullptr || group == nullptr || mask == 0) return;
  if (CPicText* text = EditedPicText()) {
    RunPageChange(*page_, kChangeEdit, [this, text, &style, mask] {
      text->ApplyStyle(style, mask, true);
      UpdateTextHighlight(kShowCaret);
    });
    return;
  }
  // Gathered before any change opens, so setting just the tool's style makes no undo step.
  std::vector<CPicText*> selected;
  for (CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
    auto* text = dynamic_cast<CPicText*>(child);
    if (text != nullptr && (child->flags & kObjSelected) != 0) selected.push_back(text);
  }
  if (selected.empty()) {
    if (ViewToolSource* source = GetViewToolSource()) source->SetTextToolStyle(style, mask);
    return;
  }
  RunPageChange(*page_, kChangeEdit, [&selected, &style, mask] {
    for (CPicText* text : selected) text->ApplyStyle(style, mask, false);
  });
}

}  // namespace penmoor
