/*
 * Gives a drawing view its commands by passing it in turn to five functions, each adding its own
 * group to that same view.
 */
#include "shell/frames/drawing_view_commands.h"

#include "editing/clipboard/clipboard_commands.h"
#include "editing/commands/editing_commands.h"
#include "shell/frames/interchange_commands.h"
#include "shell/frames/object_commands.h"
#include "shell/frames/print_commands.h"

namespace penmoor {

void AddDrawingViewCommands(CTabloView& view) {
  AddEditingCommands(view);
  AddClipboardCommands(view);
  AddInterchangeCommands(view);
  AddPrintCommands(view);
  AddObjectCommands(view);
}

}  // namespace penmoor
