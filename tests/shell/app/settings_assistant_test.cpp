/*
 * Checks the path of the assistant's levels from the profile's "Assistant" section through
 * AssistantSettings to the tolerances derived from them, and back through saving, the dialog's
 * choices and the snap toggle. A stored value is held to 0 to 4 by the loader and then to its own
 * setting's range. Setting a level field does not by itself change the tolerances;
 * ComputeTolerances does, and loading, applying choices and toggling snap must each leave them up
 * to date. Tests that use the profile seed it before they build the Profile that reads it.
 */
#include "shell/app/settings_assistant.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/platform/settings/profile_home.h"

namespace penmoor {
namespace {

using Levels = std::array<int, 7>;  // connect, grid, curve, line, shape, tap, snap enabled

Levels LevelsOf(const AssistantSettings& a) {
  return {a.connect, a.grid, a.curve, a.line, a.shape, a.tap, a.snapEnabled};
}

using Assistant = ProfileTest;

TEST_F(Assistant, NoSectionGivesNormalLevelsWithSnapping) {
  AssistantSettings a;
  a.Load(Profile());
  EXPECT_EQ(LevelsOf(a), (Levels{2, 2, 2, 2, 2, 2, 1}));
  EXPECT_EQ(a.gridFactor, 10);
  EXPECT_EQ(a.curveTolerance, 0x300FF00);
}

struct StoredLevelsCase {
  const char* stored;  // the lines of section "Assistant"
  Levels levels;
};

TEST_F(Assistant, StoredLevelsAreHeldToTheirTables) {
  // Two limits apply in turn. Curve=9 becomes 4 in the loader and then 3, its highest level, while
  // Grid=7 stops at 4 because grid has that level. Enabled=17 becomes 4, which is not zero and so
  // counts as 1. Text that is no number gives the default.
  const StoredLevelsCase cases[] = {
      {"Grid=7\n", {2, 4, 2, 2, 2, 2, 1}},
      {"Connect=4\nCurve=9\nLine=4\nShape=100\n", {3, 2, 3, 3, 3, 2, 1}},
      {"Connect=-1\nGrid=-5\nCurve=-2147483648\n", {0, 0, 0, 2, 2, 2, 1}},
      {"Tap=0\n", {2, 2, 2, 2, 2, 1, 1}},  // tap's dialog knows levels 1..3 only
      {"Tap=4\n", {2, 2, 2, 2, 2, 3, 1}},
      {"Enabled=0\n", {2, 2, 2, 2, 2, 2, 0}},
      {"Enabled=-3\n", {2, 2, 2, 2, 2, 2, 0}},  // held to 0 before it is tested
      {"Enabled=17\n", {2, 2, 2, 2, 2, 2, 1}},
      {"Grid=oops\n", {2, 2, 2, 2, 2, 2, 1}},
  };
  for (const StoredLevelsCase& c : cases) {
    SeedProfile(std::string("[Assistant]\n") + c.stored);
    AssistantSettings a;
    a.Load(Profile());
    EXPECT_EQ(LevelsOf(a), c.levels) << c.stored;
  }
}

TEST_F(Assistant, LoaderHoldsEveryValueToZeroToFour) {
  SeedProfile("[Assistant]\nGrid=7\nConnect=4\nLine=-1\n");
  const Profile profile;
  EXPECT_EQ(LoadAssistantSetting(profile, "Grid"), 4);
  // The loader does not know each setting's own range: Connect stays 4 here, and only Load brings
  // it down to 3.
  EXPECT_EQ(LoadAssistantSetting(profile, "Connect"), 4);
  EXPECT_EQ(LoadAssistantSetting(profile, "Line"), 0);
  EXPECT_EQ(LoadAssistantSetting(profile, "Shape"), 2);
}

struct ToleranceCase {
  int level;
  std::array<int32_t, 10> derived;  // in declaration order, connectFactor .. tapLarge
};

TEST(AssistantTolerances, FollowTheLevels) {
  // Each row sets all six levels alike. Tap has no level 0, so rows 0 and 1 share the tap values
  // 1, 2, 4; rotateSnapFactor is 10 at each level.
  const ToleranceCase cases[] = {
      {0, {1, 0, 0, 10, 0x80FF00, 0, 0, 1, 2, 4}},
      {1, {3, 4, 4, 10, 0x100FF00, 0x400100A, 0x800200A, 1, 2, 4}},
      {2, {6, 10, 10, 10, 0x300FF00, 0xA002010, 0x14004010, 2, 4, 7}},
      {3, {10, 16, 16, 10, 0x600FF00, 0xF004020, 0x1E004020, 4, 8, 10}},
  };
  for (const ToleranceCase& c : cases) {
    AssistantSettings a;
    a.connect = a.grid = a.curve = a.line = a.shape = a.tap = static_cast<int8_t>(c.level);
    a.ComputeTolerances();
    EXPECT_EQ((std::array<int32_t, 10>{a.connectFactor, a.connectReach, a.gridFactor,
                                       a.rotateSnapFactor, a.curveTolerance, a.lineTolerance,
                                       a.shapeTolerance, a.tapSmall, a.tapMedium, a.tapLarge}),
              c.derived)
        << "level " << c.level;
  }
  AssistantSettings always;
  always.grid = 4;  // "Always Snap"
  always.connect = 9;  // beyond its table: the last entry
  always.ComputeTolerances();
  EXPECT_EQ(always.gridFactor, 100);
  EXPECT_EQ(always.connectFactor, 10);
}

TEST_F(Assistant, SavesAndReadsBackEveryLevel) {
  AssistantSettings a;
  // Each level lies within its own range, since Load would change one outside it and the
  // comparison would fail.
  a.connect = 0, a.grid = 4, a.curve = 3, a.line = 1, a.shape = 0, a.tap = 3, a.snapEnabled = 0;
  {
    // The block ends the writing Profile before another one reads the values back.
    Profile profile;
    a.Save(profile);
  }
  AssistantSettings back;
  back.Load(Profile());
  EXPECT_EQ(LevelsOf(back), LevelsOf(a));
}

TEST(AssistantCommands, DialogShowsTapOneBelowItsLevel) {
  AssistantSettings a;
  a.connect = 1, a.curve = 3, a.grid = 4, a.line = 0, a.shape = 2, a.tap = 1;
  const AssistantChoices shown = ChoicesOf(a);
  EXPECT_EQ(shown.tapIndex, 0);
  EXPECT_EQ(shown.grid, 4);
  AssistantChoices confirmed = shown;
  // Index 2 is tap level 3, the highest, as index 0 was level 1; ApplyChoices must add back the
  // one that ChoicesOf took off.
  confirmed.tapIndex = 2;
  confirmed.curve = 0;
  ApplyChoices(a, confirmed);
  EXPECT_EQ(a.tap, 3);
  EXPECT_EQ(a.curve, 0);
  EXPECT_EQ(a.tapLarge, 10);  // recomputed
  EXPECT_EQ(a.curveTolerance, 0x80FF00);
}

TEST(AssistantCommands, SnapTogglesAndRecomputes) {
  AssistantSettings a;
  // Neither Load nor ComputeTolerances has run yet, so the toggle has to fill in the derived
  // values. Grid is at its default level 2, hence the factor 10, even with snapping off.
  ToggleSnap(a);
  EXPECT_EQ(a.snapEnabled, 0);
  EXPECT_EQ(a.gridFactor, 10);  // derived values are ready even if never computed before
  ToggleSnap(a);
  EXPECT_EQ(a.snapEnabled, 1);
}

}  // namespace
}  // namespace penmoor
