// CommandTarget and its message map: a window, document or application
// object maps command ids to handlers and to update handlers, and passes
// what it does not handle along its route (view, document, frame,
// application).
//
// A command with no update handler anywhere on the route is enabled when
// some target on the route would run it, and disabled otherwise, so a
// menu never offers a command nothing handles.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/command_ui.h"

namespace penmoor {

// What a command message asks of a target.
enum class CommandCode {
  kCommand,  // run the handler
  kUpdate,   // run the update handler with the CommandUI
  kProbe,    // only answer whether a handler exists
};

using CommandHandler = std::function<void(uint32_t id)>;
using UpdateHandler = std::function<void(CommandUI& ui)>;

// Handlers by id, each for one id or a closed range of ids.
class CommandMap {
 public:
  void On(uint32_t id, std::function<void()> handler);
  void OnRange(uint32_t first, uint32_t last, CommandHandler handler);
  void OnUpdate(uint32_t id, UpdateHandler handler);
  void OnUpdateRange(uint32_t first, uint32_t last, UpdateHandler handler);

  // True when the map has an entry for the message (and ran it).
  bool Dispatch(uint32_t id, CommandCode code, CommandUI* ui) const;

 private:
  struct CommandEntry {
    uint32_t first, last;
    CommandHandler handler;
  };
  struct UpdateEntry {
    uint32_t first, last;
    UpdateHandler handler;
  };
  std::vector<CommandEntry> commands_;
  std::vector<UpdateEntry> updates_;
};

class CommandTarget {
 public:
  CommandTarget() = default;
  CommandTarget(const CommandTarget&) = delete;
  CommandTarget& operator=(const CommandTarget&) = delete;
  virtual ~CommandTarget() = default;

  // Offers the message to this target's map; a derived target first or
  // afterwards offers it along its route. True when some map took it.
  virtual bool OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui);

 protected:
  CommandMap& MessageMap() { return map_; }

 private:
  CommandMap map_;
};

// Runs the update handlers of ui's command along route, with the rule
// above for commands without one.
void UpdateCommandUI(CommandTarget& route, CommandUI& ui);
// Runs the command when the route enables it; false when it is disabled
// or nothing handles it.
bool ExecuteCommand(CommandTarget& route, uint32_t id);

}  // namespace penmoor
