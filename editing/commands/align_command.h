// The Align command: the dialog with the choices last confirmed, then
// the selection lined up, spaced or matched in one undo step.
#pragma once

#include <cstdint>

#include "editing/commands/command_prompts.h"

namespace penmoor {

class CTabloView;

// The choices that preset the dialog, all 0 at start-up.
const AlignChoices& LastAlignChoices();
void ResetLastAlignChoices();

// Lifts each connected piece of the selected drawing into its own
// floating object, then aligns the selected objects whose bounds are not
// empty. Inside an open change.
void AlignSelection(CTabloView& view, int32_t horizontal, int32_t vertical, int32_t match);

}  // namespace penmoor
