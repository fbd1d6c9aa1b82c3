// The tool commands of the menus and the drawing toolbar, with their
// update handlers, as entries of the application object's message map.
#pragma once

#include <cstdint>

namespace penmoor {

class CommandMap;
class CurrentTool;

// Lets the user edit a colour; false when cancelled.
class ColorsDialog {
 public:
  virtual bool EditColor(uint32_t& colour) = 0;

 protected:
  ~ColorsDialog() = default;
};

// Every tool command selects with the panels switched. The Colors
// command (kCmdColors) is added when a dialog is given.
void AddToolCommands(CommandMap& map, CurrentTool& current, ColorsDialog* colors = nullptr);

}  // namespace penmoor
