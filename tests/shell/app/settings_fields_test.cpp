#include "shell/app/settings_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace penmoor {
namespace {

TEST(SettingsFields, LeadingIntsStopAtTheFirstNonNumber) {
  EXPECT_EQ(ReadLeadingInts("1 2  -3\t4"), (std::vector<int32_t>{1, 2, -3, 4}));
  EXPECT_EQ(ReadLeadingInts("  7 x 8"), (std::vector<int32_t>{7}));
  EXPECT_EQ(ReadLeadingInts("1,2 3"), (std::vector<int32_t>{}));
  EXPECT_EQ(ReadLeadingInts(""), (std::vector<int32_t>{}));
  EXPECT_EQ(JoinInts({-1, 0, 2147483647}), "-1 0 2147483647");
}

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

TEST(SettingsFields, ToolbarSettingsNeedAtLeastFourNumbers) {
  const ToolbarSettings defaults = DefaultToolbarSettings(768);
  const ToolbarCase cases[] = {
      {"0 1 0 1", {false, true, false, true}},
      {"0 1 0 1 9", {false, true, false, true}},  // what follows the fourth is not read
      {"2 -1 5 0", {true, false, true, false}},   // above 0 means on
      {"0 0 0", defaults},
      {"", defaults},
  };
  for (const ToolbarCase& c : cases) {
    EXPECT_EQ(ParseToolbarSettings(c.stored, 768), c.settings) << c.stored;
  }
  EXPECT_EQ(FormatToolbarSettings({false, true, false, true}), "0 1 0 1");
}

TEST(SettingsFields, LargeButtonsByDefaultOnlyOnScreensTallerThan600) {
  EXPECT_FALSE(DefaultToolbarSettings(600).largeButtons);
  EXPECT_TRUE(DefaultToolbarSettings(601).largeButtons);
  const ToolbarSettings small = DefaultToolbarSettings(480);
  EXPECT_TRUE(small.colorButtons && small.statusBar && small.drawingToolbarDocks);
}

TEST(SettingsFields, OleToolbarSettingsNeedExactlyFourNumbers) {
  EXPECT_EQ(ParseOleToolbarSettings("0 1 0 0"), (OleToolbarSettings{false, true, false, false}));
  EXPECT_EQ(ParseOleToolbarSettings("0 0 0 0 0"), OleToolbarSettings{});
  EXPECT_EQ(ParseOleToolbarSettings("0 0 0"), OleToolbarSettings{});
  EXPECT_EQ(FormatOleToolbarSettings({true, false, true, false}), "1 0 1 0");
}

}  // namespace
}  // namespace penmoor
