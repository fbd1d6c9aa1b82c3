// The commands the drawing view serves, and whether the menus offer the
// view's commands: the framework asks the active view before a menu
// opens and while idle.
#include <array>

#include "editing/view/tablo_view.h"
#include "editing/view/view_command_ids.h"
#include "model/document/document_page.h"
#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"
#include "model/text/pic_text.h"
#include "platform/ui/command_ids.h"

namespace penmoor {

namespace {

// One row feeds both the command and its check mark in AddCommandHandlers, so a new quality needs
// only a row here and the array's size raised.
struct QualityCommand {
  uint32_t id;
  uint8_t quality;
};

constexpr std::array<QualityCommand, 4> kQualityCommands{{
    {kCmdOutlines, kQualityOutlines},
    {kCmdNormal, kQualityNormal},
    {kCmdSmooth, kQualitySmooth},
    {kCmdSmoothText, kQualitySmoothText},
}};

// The id's command passes the mode to ToggleHandleMode, and its menu item is checked while
// handleMode_ equals it.
struct HandleCommand {
  uint32_t id;
  uint8_t mode;
};

constexpr std::array<HandleCommand, 2> kHandleCommands{{
    {kCmdRotate, kRotateHandles},
    {kCmdScale, kScaleHandles},
}};

int CheckOf(bool on) { return on ? kChecked : kUnchecked; }

}  // namespace

// Makes the same test as the Undo update handler, so a command that arrives with no page or an
// empty list does nothing.
void CTabloView::OnEditUndo() {
  if (page_ != nullptr && page_->undoList != nullptr) page_->Undo();
}

void CTabloView::OnEditRedo() {
  if (page_ != nullptr && page_->redoList != nullptr) page_->Redo();
}

// The handlers capture the view and read page_, the selection and the quality when they run, not
// when they are added, so a page set later needs no new registration.
void CTabloView::AddCommandHandlers() {
  AddPageHandlers();
  CommandMap& map = MessageMap();
  map.On(kCmdEditUndo, [this] { OnEditUndo(); });
  map.OnUpdate(kCmdEditUndo, [this](CommandUI& ui) { ui.Enable(page_ != nullptr && page_->undoList != nullptr); });
  map.On(kCmdEditRedo, [this] { OnEditRedo(); });
  map.OnUpdate(kCmdEditRedo, [this](CommandUI& ui) { ui.Enable(page_ != nullptr && page_->redoList != nullptr); });

  // Select All, Deselect All and Edit Page are run by the editing
  // commands (editing/commands), which join this map; their menu states
  // are the view's.
  map.On(kCmdEditClear, [this] { DeleteSelection(); });
  // Either edit target can enable the item: a group with at least one child object or one edge in
  // its map, or a text that is not blank. With neither being edited it is greyed.
  map.OnUpdate(kCmdEditSelectAll, [this](CommandUI& ui) {
    const CPicShape* group = EditedShape();
    const auto* text = dynamic_cast<const CPicText*>(EditedText());
    const bool groupHasContent = group != nullptr && (group->frontmost != nullptr || group->map.edgeCount != 0);
    ui.Enable(groupHasContent || (text != nullptr && !text->IsBlank()));
  });
  map.OnUpdate(kCmdDeselectAll, [this](CommandUI& ui) { ui.Enable(HasSelection()); });
  // Unlike Deselect All, this also counts selected characters in a text, not just selected
  // objects.
  map.OnUpdate(kCmdEditClear, [this](CommandUI& ui) { ui.Enable(HasSelection() || HasTextSelection()); });
  // Greyed while the root object is itself the edited group, as there is then no outer level to go
  // to.
  map.OnUpdate(kCmdEditPage, [this](CommandUI& ui) { ui.Enable(EditedGroup() != RootObject()); });

  for (const QualityCommand& command : kQualityCommands) {
    // The row is captured by value, so the handler keeps its own copy after the loop moves on.
    map.On(command.id, [this, command] { SetQuality(command.quality); });
    map.OnUpdate(command.id, [this, command](CommandUI& ui) { ui.SetCheck(CheckOf(quality_ == command.quality)); });
  }
  for (const HandleCommand& command : kHandleCommands) {
    map.On(command.id, [this, command] { ToggleHandleMode(command.mode); });
    map.OnUpdate(command.id, [this, command](CommandUI& ui) {
      ui.Enable(HasSelection());
      // The check follows the mode even with nothing selected, when the item is greyed.
      ui.SetCheck(CheckOf(handleMode_ == command.mode));
    });
  }
  AddZoomHandlers();
  AddRulerHandlers();
}

}  // namespace penmoor
