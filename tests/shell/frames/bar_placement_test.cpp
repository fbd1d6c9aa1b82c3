// Toolbar placement strings, "Toolbar settings", and where a new bar
// goes.
#include "shell/frames/bar_placement.h"

#include <gtest/gtest.h>

#include "platform/ui/command_ids.h"

namespace penmoor {
namespace {

// Checks the stored text form of a toolbar's placement and the plans made from it.
// ParseBarPlacement turns a string into an optional BarPlacement; FormatBarPlacement writes one
// back as text, and PlanDrawingBar or PlanStandardBar turns one, or its absence, into a BarPlan
// that docks or floats. The tests share nothing but this screen size, which the drawing bar's plan
// takes and the standard bar's does not.
constexpr int32_t kScreenWidth = 1024, kScreenHeight = 768;

// The order is docked, shown, dock bar or orientation, then left, top, right, bottom. One missing,
// unreadable or overflowing number refuses the whole string, so no half-filled placement comes
// out.
TEST(BarPlacementTest, ParsesSevenNumbersAndRefusesFewer) {
  struct Case {
    const char* text;
    std::optional<BarPlacement> parsed;
  };
  const Case cases[] = {
      {"1 1 59420 0 60 30 500", BarPlacement{true, true, kDockBarLeft, {0, 60, 30, 500}}},
      {"0 0 4096 5000 -20 5040 300", BarPlacement{false, false, kBarVertical, {5000, -20, 5040, 300}}},
      // "%i" reads C prefixes: 0x10 is 16, 010 is 8; trailing text is ignored.
      {"0x1 1 8192 0x10 010 -0 +9 tail", BarPlacement{true, true, kBarHorizontal, {16, 8, 0, 9}}},
      {"1 1 59420 0 60 30", std::nullopt},
      {"", std::nullopt},
      {"1 x 59420 0 60 30 500", std::nullopt},
      {"1 1 59420 0 60 30 99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<BarPlacement> got = ParseBarPlacement(c.text);
    // Has to be fatal: if one side held a value and the other did not, the comparisons below would
    // dereference an empty optional.
    ASSERT_EQ(got.has_value(), c.parsed.has_value()) << c.text;
    if (!got) continue;
    EXPECT_EQ(got->docked, c.parsed->docked) << c.text;
    EXPECT_EQ(got->shown, c.parsed->shown) << c.text;
    EXPECT_EQ(got->dockBarOrOrientation, c.parsed->dockBarOrOrientation) << c.text;
    EXPECT_EQ(got->rect.left, c.parsed->rect.left) << c.text;
    EXPECT_EQ(got->rect.top, c.parsed->rect.top) << c.text;
    EXPECT_EQ(got->rect.right, c.parsed->rect.right) << c.text;
    EXPECT_EQ(got->rect.bottom, c.parsed->rect.bottom) << c.text;
  }
}

TEST(BarPlacementTest, FormatsWhatItParses) {
  const BarPlacement floating{false, true, kBarVertical, {-5, 12, 40, 400}};
  EXPECT_EQ(FormatBarPlacement(floating), "0 1 4096 -5 12 40 400");
  EXPECT_EQ(FormatBarPlacement(*ParseBarPlacement("1 0 59419 0 0 800 28")), "1 0 59419 0 0 800 28");
  // ParseBarShown needs just the first two numbers, so it answers for a string ParseBarPlacement
  // would refuse. An empty optional never equals false, so this also shows that a value was read.
  EXPECT_EQ(ParseBarShown("1 0 59419"), false);
  EXPECT_EQ(ParseBarShown("0 1"), true);
  EXPECT_EQ(ParseBarShown("1"), std::nullopt);
}

// The bar's longer side picks the axis, then its place against the middle of the main window picks
// the side: {860, 150, 890, 650} is 30 wide and 500 high, and x 860 lies right of 500, so it is
// the right dock bar.
TEST(BarPlacementTest, ADockedBarIsStoredUnderTheSideItsDockBarIsOn) {
  const ScreenRect main{100, 100, 900, 700};  // middle at x 500, y 400
  struct Case {
    ScreenRect dockBar;
    uint32_t id;
  };
  const Case cases[] = {
      {{100, 150, 800, 180}, kDockBarTop},     // wide, upper half
      {{100, 650, 800, 680}, kDockBarBottom},  // wide, lower half
      {{100, 150, 130, 650}, kDockBarLeft},    // tall, left of the middle
      {{860, 150, 890, 650}, kDockBarRight},   // tall, right of the middle
  };
  for (const Case& c : cases) EXPECT_EQ(DockBarIdFor(main, c.dockBar), c.id) << c.dockBar.left << "," << c.dockBar.top;
  EXPECT_EQ(FloatingOrientationFor({0, 0, 40, 300}), kBarVertical);
  // A square bar counts as horizontal; the 40 by 300 one above is taller than wide and so
  // vertical.
  EXPECT_EQ(FloatingOrientationFor({0, 0, 300, 300}), kBarHorizontal);
}

TEST(BarPlacementTest, OnlyTheDrawingBarComesBackOnTheScreen) {
  const auto farAway = ParseBarPlacement("0 1 4096 5000 900 5040 1200");
  const BarPlan drawing = PlanDrawingBar(farAway, true, kScreenWidth, kScreenHeight);
  EXPECT_FALSE(drawing.dock);
  EXPECT_EQ(drawing.left, 1);
  // Not the 12 that a bar without a stored placement gets in the next test; the two fallbacks
  // differ by one pixel.
  EXPECT_EQ(drawing.top, 11);
  EXPECT_EQ(drawing.orientation, kBarVertical);
  EXPECT_TRUE(drawing.topmost);

  const BarPlan standard = PlanStandardBar(farAway);
  EXPECT_FALSE(standard.dock);
  EXPECT_EQ(standard.left, 5000);
  EXPECT_EQ(standard.top, 900);
}

TEST(BarPlacementTest, ADrawingBarThatMayNotDockFloats) {
  const BarPlan unplaced = PlanDrawingBar(std::nullopt, false, kScreenWidth, kScreenHeight);
  EXPECT_FALSE(unplaced.dock);
  EXPECT_EQ(unplaced.left, 1);
  EXPECT_EQ(unplaced.top, 12);
  EXPECT_EQ(unplaced.orientation, kBarVertical);

  // Stored docked at the top: it floats at its stored place, lying as a
  // bar on that side does.
  const BarPlan wasDocked =
      PlanDrawingBar(ParseBarPlacement("1 1 59419 200 30 700 58"), false, kScreenWidth, kScreenHeight);
  EXPECT_FALSE(wasDocked.dock);
  EXPECT_EQ(wasDocked.left, 200);
  EXPECT_EQ(wasDocked.top, 30);
  EXPECT_EQ(wasDocked.orientation, kBarHorizontal);

  const BarPlan mayDock = PlanDrawingBar(ParseBarPlacement("1 1 59421 0 0 30 400"), true, kScreenWidth, kScreenHeight);
  EXPECT_TRUE(mayDock.dock);
  EXPECT_EQ(mayDock.dockBarId, kDockBarRight);
  // With nothing stored, each bar has its own default side: left for the drawing bar, top for the
  // standard one.
  EXPECT_EQ(PlanDrawingBar(std::nullopt, true, kScreenWidth, kScreenHeight).dockBarId, kDockBarLeft);
  EXPECT_EQ(PlanStandardBar(std::nullopt).dockBarId, kDockBarTop);
}

}  // namespace
}  // namespace penmoor
