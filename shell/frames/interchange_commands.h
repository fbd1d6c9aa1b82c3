// The Import and Export commands of the drawing view. Import reads a
// foreign file into one new shape of the edited group, in one change (one
// undo step); Export writes the edited group as EMF, WMF or BMP outside
// any change, so the drawing, its undo steps and its redo stay as they
// were.
#pragma once

#include <string>

namespace penmoor {

class CTabloView;

// Joins the view's command map with both commands.
void AddInterchangeCommands(CTabloView& view);

void RunImport(CTabloView& view);
void RunExport(CTabloView& view);

}  // namespace penmoor
