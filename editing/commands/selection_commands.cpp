// Select All and Deselect All (of the objects, or of the edited text's
// characters), Edit Object and Edit Page, Lock and Unlock All.
#include "editing/commands/editing_command_ids.h"
#include "editing/commands/editing_commands.h"
#include "editing/commands/view_change.h"
#include "editing/view/view_command_ids.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/ui/command_ids.h"

namespace penmoor {

namespace {

// The most characters a text holds; SetSelection clamps to the text.
constexpr int32_t kAllCharacters = 0xFFFF;

void SelectAllCommand(CTabloView& view, bool select) {
  auto* text = dynamic_cast<CPicText*>(view.EditedText());
  if (text == nullptr) {
    view.SelectAll(select);
    return;
  }
  RunViewChange(view, [&view, text, select] {
    if (select) {
      text->SetSelection(0, kAllCharacters);
    } else {
      int32_t start = 0;
      int32_t end = 0;
      // Deselecting collapses the selection to its end: characters 3 to 8 become an empty
      // selection at 8.
      text->GetSelection(start, end);
      text->SetSelection(end, end);
    }
    view.UpdateTextHighlight(kShowCaret);
  });
}

// Walks from the front and opens the first selected group or text, so when several are selected
// the frontmost of them wins.
void EditObject(CTabloView& view) {
  CPicShape* edited = view.EditedShape();
  if (edited == nullptr) return;
  for (CPicObj* child = edited->frontmost; child != nullptr; child = child->back) {
    if (!IsSelected(*child)) continue;
    if (IsGroup(*child)) {
      view.EditGroup(static_cast<CPicShape&>(*child));
      return;
    }
    if (auto* text = dynamic_cast<CPicText*>(child)) {
      view.BeginTextEdit(text);
      return;
    }
    // Floating parts and bitmaps are passed over.
  }
}

// Steps out of the edited group and deletes it if nothing was drawn in it. The group is remembered
// before leaving, because afterwards EditedGroup names a different one. At the root object there
// is nothing to leave.
void EditPage(CTabloView& view) {
  CPicObj* left = view.EditedGroup();
  if (left == nullptr || left == view.RootObject()) return;
  view.LeaveGroup();
  if (view.EditedGroup() == left) return;  // the page's drawing could not be taken up again
  Rect bounds;
  Rect::SetEmpty(bounds);
  left->GetBounds(bounds, true);
  if (Rect::IsEmpty(bounds)) RunViewChange(view, [left] { left->Delete(); });
}

void Lock(CTabloView& view, bool background) {
  CPicShape* edited = view.EditedShape();
  RunViewChange(view, [edited, background] {
    ForEachChildBackToFront(*edited, [background](CPicObj& child) {
      if (IsSelected(child) && !IsFloating(child)) child.SetLocked(true, background);
    });
  });
}

void UnlockAll(CTabloView& view) {
  CPicShape* edited = view.EditedShape();
  RunViewChange(view, [&view, edited] {
    // The old selection goes first, so that what remains selected shows what was just unlocked;
    // clearing it after the loop would wipe that out.
    view.SelectAll(false);
    ForEachChildFrontToBack(*edited, [](CPicObj& child) {
      // This return ends the visit to one child, not the walk, so later locked children are still
      // reached.
      if (!IsLocked(child)) return;
      child.SetLocked(false, false);
      child.SetSelected(true);
    });
  });
}

}  // namespace

// The handlers hold the view by reference, so they may run only while it lives.
void AddSelectionCommands(CTabloView& view) {
  CommandMap& map = view.Commands();
  map.On(kCmdEditSelectAll, [&view] { SelectAllCommand(view, true); });
  map.On(kCmdDeselectAll, [&view] { SelectAllCommand(view, false); });
  map.On(kCmdEditObject, [&view] { EditObject(view); });
  map.On(kCmdEditPage, [&view] { EditPage(view); });
  map.On(kCmdLock, [&view] { Lock(view, false); });
  map.On(kCmdLockAsBackground, [&view] { Lock(view, true); });
  map.On(kCmdUnlockAll, [&view] { UnlockAll(view); });
}

}  // namespace penmoor
