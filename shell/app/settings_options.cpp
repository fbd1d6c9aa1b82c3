/*
 * Fills the Options dialog and takes its values back. Display values change in memory only, to be
 * stored by a later save, while the Postscript switch is read from and written to the profile
 * directly.
 */
#include "shell/app/settings_options.h"

#include "shell/app/settings_values.h"

namespace penmoor {

OptionsValues OptionsDialogValues(const ApplicationSettings& settings) {
  const DisplaySettings& d = settings.display;
  return {d.undoLevels,          d.useCmyk,     d.offscreen, d.colorPalette,
          d.alwaysDitherBitmaps, d.offscreen16, settings.Read(kDisablePostscript)};
}

OptionsOutcome ApplyOptions(ApplicationSettings& settings, const OptionsValues& values) {
  DisplaySettings& d = settings.display;
  // Values are held before the comparison, so one that merely lands on the present setting after
  // holding does not count as a change.
  const int32_t offscreen = HoldToRange(kOffscreen, values.offscreen);
  const int32_t colorPalette = HoldToRange(kColorPalette, values.colorPalette);
  const int32_t alwaysDither = HoldToRange(kAlwaysDitherBitmaps, values.alwaysDitherBitmaps);
  const int32_t offscreen16 = HoldToRange(k16BitOffscreen, values.offscreen16);
  // Must be worked out before the assignments below overwrite the old values. Undo levels and CMYK
  // do not ask for a rebuild.
  const bool offscreenChanged = offscreen != d.offscreen || colorPalette != d.colorPalette ||
                                alwaysDither != d.alwaysDitherBitmaps ||
                                offscreen16 != d.offscreen16;
  d.undoLevels = HoldToRange(kUndoLevels, values.undoLevels);
  d.offscreen = offscreen;
  d.colorPalette = colorPalette;
  d.alwaysDitherBitmaps = alwaysDither;
  d.offscreen16 = offscreen16;
  d.useCmyk = HoldToRange(kUseCmyk, values.useCmyk);
  settings.Write(kDisablePostscript, HoldToRange(kDisablePostscript, values.disablePostscript));
  return {offscreenChanged};
}

}  // namespace penmoor
