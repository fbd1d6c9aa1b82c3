// The custom thickness item's text, wide (long labels) and narrow.
#include <gtest/gtest.h>

#include "shell/controls/panel_strings.h"
#include "shell/controls/thickness_text.h"

namespace penmoor {
namespace {

// Compares CustomThicknessText with exact labels, blanks included, after registering the panel
// strings. Twenty twips make a point, so 30 gives 1.5 and 5 gives 0.25; the second argument picks
// the wide or the narrow form.
TEST(ThicknessText, PointsWithoutTrailingZerosAndTheUnitWhenWide) {
  RegisterPanelStrings();
  struct Case {
    int32_t twips;
    const char* wide;
    const char* narrow;
  };
  const Case cases[] = {
      {30, "1.5 pt", "1.5 "},
      {40, "2 pt", "2.0"},
      {20, "1 pts", "1.0"},
      {5, "0.25pts", "0.25"},
      {1, "0.05pts", "0.05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CustomThicknessText(c.twips, true), c.wide) << c.twips;
    EXPECT_EQ(CustomThicknessText(c.twips, false), c.narrow) << c.twips;
  }
}

}  // namespace
}  // namespace penmoor
