/*
 * Checks that the editor's settings survive the way to the profile and back, and that the stored
 * text stays the same byte for byte. Some values are loaded into memory by LoadStartupSettings and
 * written by SaveSettings, while others go straight through Write and Read. One helper writes a
 * full set of values and another reads them back, and a golden file pins the text between them.
 * Further tests cover range limits, defaults and the cases in which nothing may be written.
 */
#include "shell/app/settings_store.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "model/document/page_application.h"
#include "shell/app/settings_fields.h"
#include "shell/app/settings_keys.h"
#include "tests/platform/settings/profile_home.h"
#include "tests/support/decimal_comma_locale.h"

namespace penmoor {
namespace {

// Opened in binary mode so that line ends reach the comparison unchanged. If the file cannot be
// opened the result is an empty string, and the comparison with the written profile fails.
std::string GoldenText() {
  std::ifstream in(PENMOOR_SETTINGS_GOLDEN, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every value the editor stores, each unlike its default, so that a value
// that is lost, swapped with another or written under the wrong name
// shows in the file.
void WriteWholeTable() {
  ApplicationSettings s;
  // Needed before saving: settings that were never loaded leave the profile untouched, as
  // NoSaveAndUnreadSettingsLeaveTheProfileAlone checks.
  s.LoadStartupSettings();
  s.display = {.toolTips = 0,
               .ctl3d = 1,
               .undoLevels = 150,
               .offscreen = 0,
               .colorPalette = 0,
               .offscreen16 = 0,
               .alwaysDitherBitmaps = 1,
               .useCmyk = 0};
  AssistantSettings& a = s.assistant;
  a.connect = 3, a.grid = 4, a.curve = 1, a.line = 0, a.shape = 3, a.tap = 1, a.snapEnabled = 0;
  s.recentFiles = {"/home/u/one.pmr", "/home/u/Zwei Seiten.pmr", "", ""};
  s.SaveWindowState({.mainWindow = true, .drawingWindows = false}, {12, -34, 1012, 734});
  // Also leaves the mark of a first start in the profile, so the TakeFirstTime call in
  // ExpectWholeTable must return false.
  EXPECT_TRUE(s.TakeFirstTime());
  s.Write(kCmdLine, "\"Quick Start.pmr\"/Lesson/Page=\"Cover\"");
  s.Write(kToolbarSettings, FormatToolbarSettings({false, true, false, true}));
  s.Write(kOleToolbarSettings, FormatOleToolbarSettings({true, false, true, false}));
  s.Write(kDrawingToolbarPlacement, "drawing bar");
  s.Write(kMainToolbarPlacement, "main bar");
  s.Write(kOleDrawingToolbarPlacement, "in-place drawing bar");
  s.Write(kOleMainToolbarPlacement, "in-place main bar");
  s.Write(kImportDir, "/home/u/Bilder/");
  s.Write(kImportFormat, 8);
  s.Write(kImportCustom, "svg");
  s.Write(kExportDir, "/home/u/out/");
  s.Write(kExportFormat, 6);
  s.Write(kBitmapFormat, 3);
  s.Write(kBitmapResolution, "300");
  s.Write(kBitmapSmooth, 0);
  s.Write(kDisablePostscript, 1);
  // Display, assistant and recent-file values have only been set in memory so far, and this call
  // writes them. It has to come after the assignments and before Flush.
  s.SaveSettings(true);
  // A failed ASSERT leaves only this helper; the calling test goes on to its own comparisons.
  ASSERT_TRUE(s.Flush());
}

// Reads the golden profile through every reader and checks each value.
void ExpectWholeTable() {
  // A new object, so every value checked below comes from the profile and not from the memory of
  // the object that wrote it.
  ApplicationSettings s;
  s.LoadStartupSettings();
  EXPECT_EQ(s.display.toolTips, 0);
  EXPECT_EQ(s.display.ctl3d, 1);
  EXPECT_EQ(s.display.undoLevels, 150);
  EXPECT_EQ(s.UndoLevels(), 150);
  EXPECT_EQ(s.display.offscreen, 0);
  EXPECT_EQ(s.display.colorPalette, 0);
  EXPECT_EQ(s.display.offscreen16, 0);
  EXPECT_EQ(s.display.alwaysDitherBitmaps, 1);
  EXPECT_EQ(s.display.useCmyk, 0);
  const AssistantSettings& a = s.assistant;
  // Both arrays list the levels in the same order. Comparing them whole shows all seven values at
  // once when one of them is wrong.
  EXPECT_EQ((std::array<int, 7>{a.connect, a.grid, a.curve, a.line, a.shape, a.tap, a.snapEnabled}),
            (std::array<int, 7>{3, 4, 1, 0, 3, 1, 0}));
  EXPECT_EQ(s.recentFiles, (RecentFiles{"/home/u/one.pmr", "/home/u/Zwei Seiten.pmr", "", ""}));
  const MaximizeState maximize = s.ReadMaximizeState();
  EXPECT_TRUE(maximize.mainWindow);
  EXPECT_FALSE(maximize.drawingWindows);
  EXPECT_EQ(s.StoredWindowRect(), (WindowRect{12, -34, 1012, 734}));
  EXPECT_FALSE(s.TakeFirstTime());
  EXPECT_EQ(s.Read(kCmdLine), "\"Quick Start.pmr\"/Lesson/Page=\"Cover\"");
  // The stored text is not empty, so the screen height of 768 has no influence on the result here.
  EXPECT_EQ(ParseToolbarSettings(s.Read(kToolbarSettings), 768),
            (ToolbarSettings{false, true, false, true}));
  EXPECT_EQ(ParseOleToolbarSettings(s.Read(kOleToolbarSettings)),
            (OleToolbarSettings{true, false, true, false}));
  EXPECT_EQ(s.Read(kDrawingToolbarPlacement), "drawing bar");
  EXPECT_EQ(s.Read(kMainToolbarPlacement), "main bar");
  EXPECT_EQ(s.Read(kOleDrawingToolbarPlacement), "in-place drawing bar");
  EXPECT_EQ(s.Read(kOleMainToolbarPlacement), "in-place main bar");
  EXPECT_EQ(s.Read(kImportDir), "/home/u/Bilder/");
  EXPECT_EQ(s.Read(kImportFormat), 8);
  EXPECT_EQ(s.Read(kImportCustom), "svg");
  EXPECT_EQ(s.Read(kExportDir), "/home/u/out/");
  EXPECT_EQ(s.Read(kExportFormat), 6);
  EXPECT_EQ(s.Read(kBitmapFormat), 3);
  EXPECT_EQ(s.Read(kBitmapResolution), "300");
  EXPECT_EQ(s.Read(kBitmapSmooth), 0);
  EXPECT_EQ(s.Read(kDisablePostscript), 1);
}

using Settings = ProfileTest;

TEST_F(Settings, WholeTableMatchesTheGoldenFileAndReadsBack) {
  WriteWholeTable();
  // Reading back alone would miss a wrong key name used by both the writer and the reader; the
  // exact text shows it.
  EXPECT_EQ(ProfileText(), GoldenText());
  ExpectWholeTable();
}

TEST_F(Settings, GoldenFileReadsBackThroughEveryReader) {
  // Nothing is written through the settings here, so the readers are tested against the stored
  // format without help from the writers.
  SeedProfile(GoldenText());
  ExpectWholeTable();
}

// A locale whose numbers group digits with "." and mark decimals with ","
// must change nothing in the file or in what is read from it.
TEST_F(Settings, WholeTableIsTheSameUnderACommaDecimalLocale) {
  // A named object, so that it lives until the end of the test and covers both writing and
  // reading.
  const DecimalCommaScope comma;
  // The test is skipped, not failed, where the locale cannot be set up.
  if (!comma.Active()) GTEST_SKIP() << comma.SkipReason();
  WriteWholeTable();
  EXPECT_EQ(ProfileText(), GoldenText());
  ExpectWholeTable();
}

struct ClampCase {
  const char* stored;  // the [Penmoor] line of a hand-edited profile
  int32_t undoLevels;
  int32_t offscreen;
  int32_t useCmyk;
};

// Numbers outside the undo range move to the nearest limit: 1 goes up, 5000 goes down. The two
// switches turn any nonzero number into 1, so 7 and -3 both mean on. Where a row leaves them out,
// the expected 1 is their default.
TEST_F(Settings, StoredValuesAreHeldToTheirRanges) {
  const ClampCase cases[] = {
      {"Undo%20Levels=1\nOffscreen=7\nUse%20CMYK=-3\n", kMinUndoLevels, 1, 1},
      {"Undo%20Levels=5000\nOffscreen=0\nUse%20CMYK=0\n", kMaxUndoLevels, 0, 0},
      {"Undo%20Levels=-2147483648\n", kMinUndoLevels, 1, 1},
      {"Undo%20Levels=2\n", 2, 1, 1},
      {"Undo%20Levels=200\n", 200, 1, 1},
      {"Undo%20Levels=99999999999\n", 20, 1, 1},  // no 32-bit number: the default
  };
  for (const ClampCase& c : cases) {
    SeedProfile(std::string("[Penmoor]\n") + c.stored);
    // A new object for each row, so no value from the previous profile can remain.
    ApplicationSettings s;
    s.LoadStartupSettings();
    EXPECT_EQ(s.UndoLevels(), c.undoLevels) << c.stored;
    EXPECT_EQ(s.display.offscreen, c.offscreen) << c.stored;
    EXPECT_EQ(s.display.useCmyk, c.useCmyk) << c.stored;
  }
}

TEST_F(Settings, CommandValuesAreHeldToTheirRanges) {
  SeedProfile(
      "[Bitmap]\nFormat=9\nSmooth=-5\n"
      "[Penmoor]\nImport%20Format=0\nExport%20Format=7\nMaximize=12\n"
      "Disable%20Postscript=4\n");
  // LoadStartupSettings is not called: Read works on the stored values without it, and the object
  // can even be const.
  const ApplicationSettings s;
  // Bitmap formats count from 0, so 9 falls to the count minus one. Import and export formats
  // count from 1: an import format of 0 rises to 1, and an export format of 7 falls to the count
  // itself.
  EXPECT_EQ(s.Read(kBitmapFormat), kBitmapFormatCount - 1);
  EXPECT_EQ(s.Read(kBitmapSmooth), -5);  // any nonzero value means on
  EXPECT_EQ(s.Read(kImportFormat), 1);
  EXPECT_EQ(s.Read(kExportFormat), kExportFormatCount);
  EXPECT_EQ(s.Read(kMaximize), kMaximizeMainWindow | kMaximizeDrawingWindows);
  EXPECT_EQ(s.Read(kDisablePostscript), 1);
}

TEST_F(Settings, AnEmptyProfileGivesTheDefaults) {
  ApplicationSettings s;
  s.LoadStartupSettings();
  const DisplaySettings& d = s.display;
  EXPECT_EQ((std::array<int32_t, 8>{d.toolTips, d.ctl3d, d.undoLevels, d.offscreen, d.colorPalette,
                                    d.offscreen16, d.alwaysDitherBitmaps, d.useCmyk}),
            (std::array<int32_t, 8>{1, 0, 20, 1, 1, 1, 0, 1}));
  const MaximizeState maximize = s.ReadMaximizeState();
  EXPECT_TRUE(maximize.mainWindow && maximize.drawingWindows);
  // No stored position gives nullopt, which lets a caller tell it from a real rectangle.
  EXPECT_EQ(s.StoredWindowRect(), std::nullopt);
  EXPECT_EQ(s.Read(kBitmapResolution), "Screen");
  EXPECT_EQ(s.Read(kBitmapSmooth), 2);
  EXPECT_EQ(s.recentFiles, RecentFiles{});
}

// An instance that only handed its command line over, or only registered,
// or stopped before reading its settings, must leave the profile as the
// user's last session left it.
TEST_F(Settings, NoSaveAndUnreadSettingsLeaveTheProfileAlone) {
  SeedProfile("[Penmoor]\nUndo%20Levels=77\nWindow=1 2 3 4\n");
  // Read back after seeding, so the later comparisons are with the profile's own text.
  const std::string before = ProfileText();
  {
    // Each object lives in its own block, so it is already destroyed when the text is compared and
    // a write from its destructor would show as well.
    ApplicationSettings unread;  // start-up ended before the settings were read
    unread.SaveSettings(true);
    unread.Flush();
  }
  EXPECT_EQ(ProfileText(), before);
  {
    ApplicationSettings handedOver;
    handedOver.LoadStartupSettings();
    // Loading comes first on purpose: loaded settings would normally be saved, so only this call
    // holds the writes below back. The undo levels are set to 20, not the stored 77, so that a
    // write would change the text.
    handedOver.SetNoSave();
    handedOver.display.undoLevels = 20;
    handedOver.SaveSettings(true);
    handedOver.SaveWindowState({}, {0, 0, 640, 480});
    handedOver.Write(kDisablePostscript, 1);
    EXPECT_TRUE(handedOver.TakeFirstTime());  // reads as a first start, marks nothing
    handedOver.Flush();
  }
  EXPECT_EQ(ProfileText(), before);
}

TEST_F(Settings, GivesThePagesTheirUndoLevels) {
  SeedProfile("[Penmoor]\nUndo%20Levels=7\n");
  ApplicationSettings s;
  s.LoadStartupSettings();
  // The pages reach the settings through this global pointer. It must be cleared before s goes out
  // of scope, or it would be left pointing at a destroyed object.
  g_undoLevelsSetting = &s;
  EXPECT_EQ(CurrentUndoLevels(), 7);
  g_undoLevelsSetting = nullptr;
}

TEST_F(Settings, FirstStartIsTakenOnce) {
  ApplicationSettings s;
  EXPECT_TRUE(s.TakeFirstTime());
  EXPECT_FALSE(s.TakeFirstTime());
  s.Flush();
  // The second call above could be answered from memory. This new object can know of the earlier
  // start only from the flushed profile.
  EXPECT_FALSE(ApplicationSettings().TakeFirstTime());
}

TEST_F(Settings, ShorterRecentFileListLeavesNoStaleNames) {
  ApplicationSettings s;
  s.LoadStartupSettings();
  s.recentFiles = {"a.pmr", "b.pmr", "c.pmr", "d.pmr"};
  s.SaveRecentFileList();
  // The three empty slots have to overwrite b, c and d from the first save; skipping them would
  // bring those names back at the next start.
  s.recentFiles = {"c.pmr", "", "", ""};
  s.SaveRecentFileList();
  s.Flush();
  ApplicationSettings again;
  again.LoadStartupSettings();
  EXPECT_EQ(again.recentFiles, (RecentFiles{"c.pmr", "", "", ""}));
}

}  // namespace
}  // namespace penmoor
