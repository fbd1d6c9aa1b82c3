// Create Group, Break Apart, Move to Front and Move to Back: the
// structure of the edited group, one undo step each.
#include "editing/commands/break_apart.h"
#include "editing/commands/break_apart_object.h"
#include "editing/commands/editing_command_ids.h"
#include "editing/commands/editing_commands.h"
#include "editing/commands/view_change.h"
#include "model/document/page_edit.h"
#include "model/document/pic_ole.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/ui/user_prompts.h"
#include "render/interchange/metafile_writer.h"

namespace penmoor {

namespace {

void CreateGroup(CTabloView& view) {
  CPicShape* edited = view.EditedShape();
  RunViewChange(view, [&view, edited] {
    CPicShape* made = nullptr;
    view.FloatSelectedParts();
    ForEachChildBackToFront(*edited, [edited, &made](CPicObj& child) {
      if (!IsSelected(child) || &child == made) return;
      if (made == nullptr) {
        made = new CPicShape();
        edited->InsertChild(made, InsertWhere::kFrontmost);
      }
      child.Unlink();
      made->InsertChild(&child, InsertWhere::kFrontmost);
    });
    if (made != nullptr) {
      RequireSuccess(made->MergeFloatingChildren());
      made->SetSelected(true);
      return;
    }
    // Nothing selected: the user draws straight into a new empty group
    // (which Edit Page deletes again when it stays empty).
    auto* empty = new CPicShape();
    edited->InsertChild(empty, InsertWhere::kFrontmost);
    view.EditGroup(*empty);
  });
}

void BreakApart(CTabloView& view) {
  CPicShape* edited = view.EditedShape();
  bool someCharactersKept = false;
  RunViewChange(view, [edited, &someCharactersKept] {
    ForEachChildFrontToBack(*edited, [edited, &someCharactersKept](CPicObj& child) {
      if (!IsSelected(child)) return;
      if (IsGroup(child)) {
        BreakApartGroup(*edited, static_cast<CPicShape&>(child));
      } else if (auto* text = dynamic_cast<CPicText*>(&child)) {
        if (!BreakApartText(*text)) someCharactersKept = true;
      } else if (auto* object = dynamic_cast<CPicOle*>(&child)) {
        BreakApartEmbedded(*edited, *object, ScreenReferenceDevice());
      }
      // Floating parts and bitmaps stay as they are.
    });
  });
  if (someCharactersKept) ShowMessageText(kNoOutlineFontText, MessageBoxIcon::kExclamation);
}

// Moves the selected objects to the front (or back) of the edited group,
// keeping their order among themselves.
void Restack(CTabloView& view, bool toFront) {
  CPicShape* edited = view.EditedShape();
  RunViewChange(view, [&view, edited, toFront] {
    view.MergeFloatingShapes();
    view.ClearMovedMarks();
    auto move = [edited, toFront](CPicObj& child) {
      if (!IsSelected(child) || (child.flags & kObjMovedMark) != 0) return;
      child.Unlink();
      edited->InsertChild(&child, toFront ? InsertWhere::kFrontmost : InsertWhere::kBackmost);
      child.flags |= kObjMovedMark;
    };
    if (toFront) {
      ForEachChildBackToFront(*edited, move);
    } else {
      ForEachChildFrontToBack(*edited, move);
    }
    view.ClearMovedMarks();
  });
}

}  // namespace

void AddStructureCommands(CTabloView& view) {
  CommandMap& map = view.Commands();
  map.On(kCmdCreateGroup, [&view] { CreateGroup(view); });
  map.On(kCmdBreakApart, [&view] { BreakApart(view); });
  map.On(kCmdMoveToFront, [&view] { Restack(view, true); });
  map.On(kCmdMoveToBack, [&view] { Restack(view, false); });
}

}  // namespace penmoor
