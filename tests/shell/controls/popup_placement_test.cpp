// Where a palette opens, on a 1280 x 800 screen with a 30-pixel task bar
// along the bottom.
#include "shell/controls/popup_placement.h"

#include <gtest/gtest.h>

#include "editing/tools/panel_toolbar.h"

namespace penmoor {
namespace {

// Checks the rectangle arithmetic of PlacePopup without showing a widget. Each case combines a
// button, the 1280 x 770 desktop above the task bar, the full screen size and an optional bar
// alignment, then compares both corner and size.
constexpr uint32_t kAlignLeft = 0x1000;

TEST(PopupPlacementTest, UnderTheButtonKeptOnTheDesktopAndBesideTheButtonOnABar) {
  struct Case {
    const char* name;
    QRect button;
    std::optional<uint32_t> bar;
    QPoint expected;
  };
  const Case cases[] = {
      {"under the button", {100, 100, 32, 30}, std::nullopt, {100, 130}},
      {"moved left off the right edge", {1260, 100, 20, 30}, std::nullopt, {1220, 130}},
      {"moved right off negative x", {-10, 100, 32, 30}, std::nullopt, {0, 130}},
      {"above the task bar, covering a button on no bar", {100, 740, 32, 30}, std::nullopt, {100, 690}},
      {"above a button in the lower half on a bottom bar", {100, 740, 32, 30}, CBRS_ALIGN_BOTTOM, {100, 660}},
      {"right of a button in the left half on a side bar", {0, 740, 30, 30}, kAlignLeft, {30, 690}},
      {"left of a button in the right half on a side bar", {1250, 740, 30, 30}, kAlignLeft, {1190, 690}},
  };
  for (const Case& c : cases) {
    const PopupPlacement where{c.button, QRect(0, 0, 1280, 770), QSize(1280, 800), c.bar};
    // The height of 80 explains the tops: 770 - 80 = 690 on the desktop, 740 - 80 = 660 above the
    // button. Beside the right-hand button, x is 1250 - 60 = 1190.
    EXPECT_EQ(PlacePopup(QSize(60, 80), where), QRect(c.expected, QSize(60, 80))) << c.name;
  }
}

TEST(PopupPlacementTest, ASideShiftStartingWithinTheButtonLevelsWithItsTop) {
  // Kept on the desktop it starts 10 pixels into the button's span.
  const PopupPlacement where{{0, 700, 30, 40}, QRect(0, 0, 1280, 770), QSize(1280, 800), kAlignLeft};
  // 770 - 60 = 710 lies within the button's 700 to 740, so the top becomes 700.
  EXPECT_EQ(PlacePopup(QSize(60, 60), where), QRect(30, 700, 60, 60));
}

}  // namespace
}  // namespace penmoor
