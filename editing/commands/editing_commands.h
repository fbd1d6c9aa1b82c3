// The editing commands of the drawing view: each joins the view's
// message map with its handler and its menu state, so that every new
// view serves them.
#pragma once

#include <cstdint>

namespace penmoor {

class CTabloView;

void AddEditingCommands(CTabloView& view);

// Each command file's share of AddEditingCommands.
void AddTransformCommands(CTabloView& view);
void AddSmoothCommands(CTabloView& view);
void AddStructureCommands(CTabloView& view);
void AddSelectionCommands(CTabloView& view);
void AddAlignCommand(CTabloView& view);
void AddTextCommands(CTabloView& view);
void AddCommandUpdates(CTabloView& view);

}  // namespace penmoor
