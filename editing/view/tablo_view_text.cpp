// Editing a text in the view: starting and ending the edit, the caret
// and the text styles the Text panel and the text commands work on.
#include "editing/tools/tool.h"
#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/document/page_edit.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"

namespace penmoor {

void CTabloView::BeginTextEdit(CPicText* text) {
  if (text == textLink_.object || page_ == nullptr) return;
  RunPageChange(*page_, kChangeEdit, [this, text] {
    if (auto* edited = dynamic_cast<CPicText*>(textLink_.object)) {
      if (edited->IsBlank()) {
        edited->Delete();
      } else {
        edited->MarkChanged(MarkKind::kAboutToChange);
        if (text == nullptr) edited->SetSelected(true);
      }
      caretRegion_ = QRegion();
      caretShown_ = 0;
    }
    textLink_.Detach();
    if (text == nullptr) return;
    textLink_.Attach(text);
    text->MarkChanged(MarkKind::kAboutToChange);
    SelectAll(false);
    setFocus();
    if (ViewToolSource* source = GetViewToolSource()) {
      source->SelectTool(source->ToolByNumber(kToolText), kTextPanel, ToolButtonIndex(kToolText));
    }
    caretRegion_ = QRegion();
    caretShown_ = 1;
  });
}

void CTabloView::UpdateTextHighlight(int mode) {
  auto* text = dynamic_cast<CPicText*>(EditedText());
  if (text == nullptr) return;
  caretShown_ = mode == 1 ? !caretShown_ : mode == 0 ? 1 : 0;
  Rect bounds;
  Rect::SetEmpty(bounds);
  text->GetBounds(bounds, false);
  InvalidateDocRect(bounds);
}

TextStyleMask CTabloView::GetSelectionTextStyle(TextStyle& out) const {
  if (const auto* text = dynamic_cast<const CPicText*>(EditedText())) return text->GetCurrentStyle(out, true);
  TextStyleMask mask = kStyleAll;
  bool first = true;
  if (const CPicShape* group = EditedShape()) {
    for (const CPicObj* child = group->frontmost; child != nullptr; child = child->back) {
      const auto* text = dynamic_cast<const CPicText*>(child);
      if (text == nullptr || (child->flags & kObjSelected) == 0) continue;
      TextStyle style;
      mask &= text->GetCurrentStyle(style, false);
      if (first) {
        out = style;
        first = false;
      } else {
        mask &= out.CompareMask(style);
      }
    }
  }
  if (first) {
    if (ViewToolSource* source = GetViewToolSource()) out = source->TextToolStyle();
    return kStyleAll;
  }
  return mask;
}

void CTabloView::ApplyTextStyle(const TextStyle& style, TextStyleMask mask) {
  CPicShape* group = EditedShape();
  if (page_ == nullptr || group == nullptr) return;
  if (auto* text = dynamic_cast<CPicText*>(EditedText())) {
    RunPageChange(*page_, kChangeEdit, [this, text, &style, mask] {
      UpdateTextHighlight(2);
      text->ApplyStyle(style, mask, true);
    });
    return;
  }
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
