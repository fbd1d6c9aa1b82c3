/*
 * Connects the view's object commands to the code that embeds files and runs verbs.
 * AddObjectCommands fills the view's command map with handlers and with updaters that enable or
 * disable the menu entries. The handlers look up the edited group or the selected object at the
 * time of the call, so no selection is kept here.
 */
#include "shell/frames/object_commands.h"

#include "editing/view/embedded_object_place.h"
#include "editing/view/embedded_object_transfer.h"
#include "editing/view/object_verbs.h"
#include "editing/view/tablo_view.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "platform/embedding/object_server.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/user_prompts.h"
#include "shell/dialogs/insert_object_dialog.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/in_place_frame.h"

namespace penmoor {

bool InsertChosenFile(CTabloView& view, const std::string& path) {
  ObjectServer* server = ServerForFile(path);
  if (server == nullptr) {
    ShowMessageText(kObjectNotCreatedText, MessageBoxIcon::kExclamation);
    return false;
  }
  return InsertObjectFromFile(view, *server, path, nullptr);
}

void RunInsertObject(CTabloView& view) {
  if (view.EditedGroup() == nullptr) return;
  CInsertObjectDialog dialog(view.window());
  // Only a confirmed choice of a file goes further; any other outcome leaves the drawing as it
  // was.
  if (dialog.exec() != QDialog::Accepted || !dialog.fromFile) return;
  InsertChosenFile(view, dialog.path);
}

bool RunObjectVerb(CTabloView& view, int verb) {
  CPicOle* pic = LoneSelectedObject(view);
  return pic != nullptr && DoObjectVerb(*pic, verb);
}

// The handlers capture the view by reference and must not run after it is gone.
void AddObjectCommands(CTabloView& view) {
  CommandMap& map = view.Commands();
  map.On(kCmdOleInsertNew, [&view] { RunInsertObject(view); });
  // The same test as in RunInsertObject, so the entry is enabled just when the command would open
  // its dialog.
  map.OnUpdate(kCmdOleInsertNew, [&view](CommandUI& ui) { ui.Enable(view.EditedGroup() != nullptr); });
  map.OnUpdate(kCmdOleEditLinks, [](CommandUI& ui) { ui.Enable(false); });
  map.On(kCmdOleVerbFirst, [&view] { RunObjectVerb(view, 0); });
  map.OnUpdate(kCmdOleVerbFirst, [&view](CommandUI& ui) {
    const CPicOle* pic = LoneSelectedObject(view);
    ui.Enable(pic != nullptr && ObjectVerbCount(*pic) > 0);
  });
  map.On(kCmdCancelInPlace, [] {
    // Does nothing when no in-place frame is open.
    if (CInPlaceFrame* open = CInPlaceFrame::Current()) open->Close();
  });
}

}  // namespace penmoor
