/*
 * Checks how the Options dialog's values are taken from the settings and applied back to them,
 * without running the command itself. OptionsDialogValues gathers a snapshot, a test edits it, and
 * ApplyOptions stores it and reports whether the off-screen buffers must be rebuilt.
 */
#include "shell/app/settings_options.h"

#include <gtest/gtest.h>

#include "shell/app/settings_keys.h"
#include "tests/platform/settings/profile_home.h"

namespace penmoor {
namespace {

using Options = ProfileTest;

TEST_F(Options, OpensWithMemoryAndTheStoredPostscriptSwitch) {
  // Spaces in key names are stored as %20, though code asks for the plain name, such as "Undo
  // Levels".
  SeedProfile("[Penmoor]\nDisable%20Postscript=1\nUndo%20Levels=40\n");
  ApplicationSettings s;
  s.LoadStartupSettings();
  s.display.useCmyk = 0;
  const OptionsValues v = OptionsDialogValues(s);
  EXPECT_EQ(v.undoLevels, 40);
  EXPECT_EQ(v.useCmyk, 0);
  EXPECT_EQ(v.offscreen, 1);
  EXPECT_EQ(v.disablePostscript, 1);
}

TEST_F(Options, OnlyOffscreenChoicesRebuildTheBuffers) {
  ApplicationSettings s;
  s.LoadStartupSettings();
  OptionsValues v = OptionsDialogValues(s);
  v.useCmyk = 0;
  v.undoLevels = 50;
  EXPECT_FALSE(ApplyOptions(s, v).offscreenChanged);
  EXPECT_EQ(s.display.useCmyk, 0);
  EXPECT_EQ(s.UndoLevels(), 50);
  for (int32_t OptionsValues::*field : {&OptionsValues::offscreen, &OptionsValues::colorPalette,
                                        &OptionsValues::alwaysDitherBitmaps,
                                        &OptionsValues::offscreen16}) {
    // Taken anew in each round, because the round before has changed the settings. Only the
    // flipped field then differs from them, so the reported change is due to that field.
    OptionsValues changed = OptionsDialogValues(s);
    changed.*field = changed.*field != 0 ? 0 : 1;
    EXPECT_TRUE(ApplyOptions(s, changed).offscreenChanged);
    EXPECT_EQ(OptionsDialogValues(s).*field, changed.*field);
  }
}

TEST_F(Options, HoldsValuesAndWritesThePostscriptSwitchAtOnce) {
  ApplicationSettings s;
  s.LoadStartupSettings();
  OptionsValues v = OptionsDialogValues(s);
  // One below the lowest limit and, further down, 201 above the highest: both are moved to the
  // nearest limit, not refused.
  v.undoLevels = 1;
  v.disablePostscript = 1;
  ApplyOptions(s, v);
  EXPECT_EQ(s.UndoLevels(), kMinUndoLevels);
  v.undoLevels = 201;
  ApplyOptions(s, v);
  EXPECT_EQ(s.UndoLevels(), kMaxUndoLevels);
  s.Flush();
  EXPECT_EQ(Profile().GetProfileInt("Penmoor", "Disable Postscript", 0), 1);
  EXPECT_EQ(Profile().GetProfileInt("Penmoor", "Undo Levels", 0), 0);  // only at exit
}

}  // namespace
}  // namespace penmoor
