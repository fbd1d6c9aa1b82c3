// The view's keys while no text is edited: arrows nudge the selection,
// Home, End, Page Up and Page Down go through the pages, Backspace and
// Delete delete the selection, Tab and Space lend a tool while held, and
// a tool's letter makes it current. While a text is edited its own keys
// and the typed characters go to it (tablo_view_typing.cpp).
#include <Qt>

#include "editing/tools/tool_ids.h"
#include "editing/view/tablo_view.h"
#include "editing/view/temporary_tools.h"
#include "editing/view/view_tools.h"
#include "model/document/page_edit.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/application.h"

namespace penmoor {

namespace {

// With Ctrl an arrow nudges this many pixels instead of one.
constexpr int kFarNudge = 8;

// A tool's letter. Letters of tools with a mode go through the tool's
// command, which sets the mode first; the others select their tool.
struct ToolLetter {
  char16_t letter;
  uint32_t command;  // 0: select the tool itself
  int32_t toolNumber;
  int32_t panel;
};

constexpr ToolLetter kToolLetters[] = {
    {u'A', 0, kToolArrow, kArrowPanel},
    {u'P', kCmdPencil, kToolPencil, kPencilPanel},
    {u'I', kCmdInkBottle, kToolInkBottle, kPencilPanel},
    {u'B', kCmdBrush, kToolBrush, kBrushPanel},
    {u'U', kCmdPaintBucket, kToolPaintBucket, kBrushPanel},
    {u'E', 0, kToolEraser, kEraserPanel},
    {u'T', 0, kToolText, kTextPanel},
    {u'L', 0, kToolLasso, kLassoPanel},
    {u'M', 0, kToolMagnifier, kMagnifierPanel},
    {u'D', 0, kToolDropper, kDropperPanel},
};

// Shift+Tab arrives as Backtab.
int TemporaryToolKey(int key) { return key == Qt::Key_Backtab ? Qt::Key_Tab : key; }
bool IsTemporaryToolKey(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Space; }

}  // namespace

void CTabloView::OnKeyDown(int key, bool autoRepeat, uint32_t flags) {
  // Tools show other cursors with Shift or Ctrl.
  if (key == Qt::Key_Shift || key == Qt::Key_Control) {
    UpdateCursor(true);
    return;
  }
  if (CPicText* text = EditedPicText()) {
    TextKeyDown(*text, key, flags);
    return;
  }
  if (IsTemporaryToolKey(key)) {
    if (!autoRepeat) PressTemporaryTool(TemporaryToolKey(key));
    return;
  }
  ViewKeyDown(key, flags);
}

void CTabloView::OnKeyUp(int key, bool autoRepeat, uint32_t) {
  if (key == Qt::Key_Shift || key == Qt::Key_Control) UpdateCursor(true);
  if (!autoRepeat && IsTemporaryToolKey(key)) ReleaseTemporaryTool(TemporaryToolKey(key));
}

void CTabloView::OnChar(const QString& text, uint32_t) {
  if (CPicText* edited = EditedPicText()) {
    TypeText(*edited, text);
    return;
  }
  for (const QChar c : text) SelectToolByLetter(c.toUpper());
}

void CTabloView::ViewKeyDown(int key, uint32_t flags) {
  const int step = (flags & kMouseControl) != 0 ? kFarNudge : 1;
  switch (key) {
    case Qt::Key_Left: Nudge(-step, 0); break;
    case Qt::Key_Right: Nudge(step, 0); break;
    case Qt::Key_Up: Nudge(0, -step); break;
    case Qt::Key_Down: Nudge(0, step); break;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: GoToPageKey(key); break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: DeleteSelection(); break;
    default: break;
  }
}

void CTabloView::Nudge(int dx, int dy) {
  // Nothing to move opens no change, which would end what could be redone.
  if (page_ == nullptr || !HasSelection()) return;
  Matrix shift;
  Matrix::SetTranslation(dx * unitsPerPixel_, dy * unitsPerPixel_, shift);
  RunPageChange(*page_, kChangeNudging, [this, &shift] { TransformSelection(shift, false); });
}

void CTabloView::GoToPageKey(int key) {
  CTabloDoc* doc = TabloDoc();
  if (doc == nullptr || page_ == nullptr) return;
  CDocumentPage* target = nullptr;
  switch (key) {
    case Qt::Key_Home: target = doc->firstPage; break;
    case Qt::Key_End:
      target = page_;
      while (target->nextPage != nullptr) target = target->nextPage;
      break;
    case Qt::Key_PageUp: target = page_->previousPage; break;
    case Qt::Key_PageDown: target = page_->nextPage; break;
    default: break;
  }
  if (target != nullptr) GoToPage(*target);
}

void CTabloView::SelectToolByLetter(QChar letter) {
  for (const ToolLetter& entry : kToolLetters) {
    if (letter.unicode() != entry.letter) continue;
    if (entry.command != 0) {
      if (Application* app = Application::Get()) app->OnCmdMsg(entry.command, CommandCode::kCommand, nullptr);
    } else if (ViewToolSource* source = GetViewToolSource()) {
      source->SelectTool(source->ToolByNumber(entry.toolNumber), entry.panel, ToolButtonIndex(entry.toolNumber));
    }
    return;
  }
}

}  // namespace penmoor
