// The status-bar prompts of the editor's own commands: menu items and
// toolbar buttons.
#pragma once

namespace penmoor {

void RegisterEditorPrompts();

}  // namespace penmoor
