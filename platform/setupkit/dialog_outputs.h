// What a dialog leaves in its output symbols and lists when the user
// changes nothing: the text shown, the button preselected, the boxes as
// they were checked. Widgets and scripts start from the same values.
#pragma once

#include "platform/setupkit/setup_symbols.h"

namespace penmoor {

void FillDialogOutputs(int id, SetupSymbols& symbols);

}  // namespace penmoor
