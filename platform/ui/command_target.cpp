// Message maps and the routing of command and update messages.
#include "platform/ui/command_target.h"

#include <algorithm>
#include <utility>

namespace penmoor {

void CommandMap::On(uint32_t id, std::function<void()> handler) {
  // The wrapper drops the id, so a single command is stored like a range whose first and last are
  // equal.
  commands_.push_back({id, id, [h = std::move(handler)](uint32_t) { h(); }});
}

void CommandMap::OnRange(uint32_t first, uint32_t last, CommandHandler handler) {
  commands_.push_back({first, last, std::move(handler)});
}

void CommandMap::OnUpdate(uint32_t id, UpdateHandler handler) { OnUpdateRange(id, id, std::move(handler)); }

void CommandMap::OnUpdateRange(uint32_t first, uint32_t last, UpdateHandler handler) {
  updates_.push_back({first, last, std::move(handler)});
}

// Entries are searched in the order they were added and the first that covers the id wins, so a
// single id inside a range must be registered before that range to be reached.
bool CommandMap::Dispatch(uint32_t id, CommandCode code, CommandUI* ui) const {
  auto covers = [id](const auto& entry) { return entry.first <= id && id <= entry.last; };
  if (code == CommandCode::kUpdate) {
    auto it = std::find_if(updates_.begin(), updates_.end(), covers);
    if (it == updates_.end() || ui == nullptr) return false;
    it->handler(*ui);
    return true;
  }
  auto it = std::find_if(commands_.begin(), commands_.end(), covers);
  if (it == commands_.end()) return false;
  // A probe gets the same answer as a command but leaves the handler alone.
  if (code == CommandCode::kCommand) it->handler(id);
  return true;
}

bool CommandTarget::OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) {
  return map_.Dispatch(id, code, ui);
}

void UpdateCommandUI(CommandTarget& route, CommandUI& ui) {
  // An update handler that is found decides alone; the probe is made only when nothing took the
  // update.
  if (route.OnCmdMsg(ui.Id(), CommandCode::kUpdate, &ui)) return;
  ui.Enable(route.OnCmdMsg(ui.Id(), CommandCode::kProbe, nullptr));
}

bool ExecuteCommand(CommandTarget& route, uint32_t id) {
  // The state starts enabled, so an update handler that sets only a check mark leaves the command
  // runnable.
  CommandState state(id);
  UpdateCommandUI(route, state);
  if (!state.enabled) return false;
  return route.OnCmdMsg(id, CommandCode::kCommand, nullptr);
}

}  // namespace penmoor
