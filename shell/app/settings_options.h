// The Options dialog's values and what confirming them changes.
#pragma once

#include <cstdint>

#include "shell/app/settings_store.h"

namespace penmoor {

struct OptionsValues {
  int32_t undoLevels = 0;
  int32_t useCmyk = 0;
  int32_t offscreen = 0;
  int32_t colorPalette = 0;
  int32_t alwaysDitherBitmaps = 0;
  int32_t offscreen16 = 0;
  int32_t disablePostscript = 0;
};

// The values the dialog opens with; "Disable Postscript" comes from the
// profile, the rest from memory.
OptionsValues OptionsDialogValues(const ApplicationSettings& settings);

struct OptionsOutcome {
  // The off-screen buffers and the palette must be rebuilt.
  bool offscreenChanged = false;
};

// Stores confirmed values, held to their ranges, and writes "Disable
// Postscript" at once. Trimming the pages' undo lists to the new level is
// left to the caller, which knows the open drawings.
OptionsOutcome ApplyOptions(ApplicationSettings& settings, const OptionsValues& values);

}  // namespace penmoor
