/*
 * Checks the conversions between the text kept in the profile and the typed values for window
 * positions and toolbar switches. The parsers work on a run of whitespace-separated numbers, and
 * they differ in how many they need and in what they return when the text does not fit. A window
 * position then gives nothing, while the toolbar parsers fall back to a full set of switches. The
 * functions are called directly, without a profile or fixture.
 */
#include "shell/app/settings_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace penmoor {
namespace {

// A token counts only if it is a number up to the next whitespace. "1,2 3" therefore yields
// nothing, not even the 1, whereas "  7 x 8" keeps the 7 read before the x.
TEST(SettingsFields, LeadingIntsStopAtTheFirstNonNumber) {
  EXPECT_EQ(ReadLeadingInts("1 2  -3\t4"), (std::vector<int32_t>{1, 2, -3, 4}));
  EXPECT_EQ(ReadLeadingInts("  7 x 8"), (std::vector<int32_t>{7}));
  EXPECT_EQ(ReadLeadingInts("1,2 3"), (std::vector<int32_t>{}));
  EXPECT_EQ(ReadLeadingInts(""), (std::vector<int32_t>{}));
  EXPECT_EQ(JoinInts({-1, 0, 2147483647}), "-1 0 2147483647");
}

// Numbers after the fourth are ignored, but a missing or unreadable one rejects the whole text, so
// no half-filled rectangle comes out.
TEST(SettingsFields, WindowPositionNeedsFourNumbers) {
  EXPECT_EQ(ParseWindowRect("10 20 810 620"), (WindowRect{10, 20, 810, 620}));
  EXPECT_EQ(ParseWindowRect("-8 -8 1288 1032 5"), (WindowRect{-8, -8, 1288, 1032}));
  EXPECT_EQ(ParseWindowRect("10 20 810"), std::nullopt);
  EXPECT_EQ(ParseWindowRect("10 20 810 six"), std::nullopt);
  EXPECT_EQ(FormatWindowRect({-8, -8, 1288, 1032}), "-8 -8 1288 1032");
}

struct ToolbarCase {
  std::string_view stored;
  ToolbarSettings settings;
};

// Empty and malformed text are not the same. At a height of 600, "" turns large buttons off, while
// "0 0 0" gives all four switches on.
TEST(SettingsFields, ToolbarSettingsNeedAtLeastFourNumbers) {
  const ToolbarSettings allOn{true, true, true, true};
  struct Case {
    std::string_view stored;
    int32_t screenHeight;
    ToolbarSettings settings;
  };
  const Case cases[] = {
      {"", 768, allOn},                                // nothing stored: the screen's defaults
      {"", 600, {false, true, true, true}},
      {"0 1 0 1 ", 768, {false, true, false, true}},
      {"1 1 1 0", 600, {true, true, true, false}},
      {"0 1 0 1 9", 768, {false, true, false, true}},  // what follows the fourth is not read
      {"2 -1 5 0", 768, {true, false, true, false}},   // above 0 means on
      {"2 -1 1 010", 768, {true, false, true, true}},  // decimal: 010 is ten
      {"0 0 0", 600, allOn},                           // malformed: no switch changes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseToolbarSettings(c.stored, c.screenHeight), c.settings) << c.stored;
  }
  // The formatted text ends in a space, and the parser accepts it in that form, as the "0 1 0 1 "
  // case shows.
  EXPECT_EQ(FormatToolbarSettings({false, true, false, true}), "0 1 0 1 ");
}

TEST(SettingsFields, LargeButtonsByDefaultOnlyOnScreensTallerThan600) {
  EXPECT_FALSE(DefaultToolbarSettings(600).largeButtons);
  EXPECT_TRUE(DefaultToolbarSettings(601).largeButtons);
  const ToolbarSettings small = DefaultToolbarSettings(480);
  EXPECT_TRUE(small.colorButtons && small.statusBar && small.drawingToolbarDocks);
}

// A fifth number is an error here, unlike for the main toolbar settings. Five numbers and three
// both give the default-constructed switches.
TEST(SettingsFields, OleToolbarSettingsNeedExactlyFourNumbers) {
  EXPECT_EQ(ParseOleToolbarSettings("0 1 0 0"), (OleToolbarSettings{false, true, false, false}));
  EXPECT_EQ(ParseOleToolbarSettings("0 0 0 0 0"), OleToolbarSettings{});
  EXPECT_EQ(ParseOleToolbarSettings("0 0 0"), OleToolbarSettings{});
  EXPECT_EQ(FormatOleToolbarSettings({true, false, true, false}), "1 0 1 0");
}

}  // namespace
}  // namespace penmoor
