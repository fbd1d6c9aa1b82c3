/*
 * Offers a command to up to three handlers in turn; the first to return true ends the search, and
 * an absent view or application is skipped.
 */
#include "shell/frames/view_window_commands.h"

#include "editing/view/tablo_view.h"
#include "platform/ui/application.h"

namespace penmoor {

bool ViewWindowCommands::OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) {
  if (view_ != nullptr && view_->OnCmdMsg(id, code, ui)) return true;
  // Qualified, because a plain OnCmdMsg would call this override again without end.
  if (CommandTarget::OnCmdMsg(id, code, ui)) return true;
  Application* app = Application::Get();
  return app != nullptr && app->OnCmdMsg(id, code, ui);
}

}  // namespace penmoor
