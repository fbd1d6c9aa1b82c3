/*
 * Hands one view to each command group's registration in turn, so a single call installs them all.
 */
#include "editing/commands/editing_commands.h"

namespace penmoor {

void AddEditingCommands(CTabloView& view) {
  AddTransformCommands(view);
  AddSmoothCommands(view);
  AddStructureCommands(view);
  AddSelectionCommands(view);
  AddAlignCommand(view);
  AddTextCommands(view);
  AddCommandUpdates(view);
}

}  // namespace penmoor
