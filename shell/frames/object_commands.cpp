#include "shell/frames/object_commands.h"

#include "editing/view/embedded_object_place.h"
#include "editing/view/embedded_object_transfer.h"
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
namespace {

ObjectServer* ServerOfLoneObject(const CTabloView& view) {
  CPicOle* pic = LoneSelectedObject(view);
  return pic == nullptr ? nullptr : FindObjectServer(pic->item->GetClassId());
}

}  // namespace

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
  if (dialog.exec() != QDialog::Accepted || !dialog.fromFile) return;
  InsertChosenFile(view, dialog.path);
}

bool RunObjectVerb(CTabloView& view, int verb) {
  CPicOle* pic = LoneSelectedObject(view);
  ObjectServer* server = ServerOfLoneObject(view);
  if (pic == nullptr || server == nullptr) return false;
  const int verbs = static_cast<int>(server->Verbs().size());
  return verb >= 0 && verb < verbs && server->DoVerb(*pic->item, verb);
}

void AddObjectCommands(CTabloView& view) {
  CommandMap& map = view.Commands();
  map.On(kCmdOleInsertNew, [&view] { RunInsertObject(view); });
  map.OnUpdate(kCmdOleInsertNew, [&view](CommandUI& ui) { ui.Enable(view.EditedGroup() != nullptr); });
  map.OnUpdate(kCmdOleEditLinks, [](CommandUI& ui) { ui.Enable(false); });
  map.On(kCmdOleVerbFirst, [&view] { RunObjectVerb(view, 0); });
  map.OnUpdate(kCmdOleVerbFirst, [&view](CommandUI& ui) { ui.Enable(ServerOfLoneObject(view) != nullptr); });
  map.On(kCmdCancelInPlace, [] {
    if (CInPlaceFrame* open = CInPlaceFrame::Current()) open->Close();
  });
}

}  // namespace penmoor
