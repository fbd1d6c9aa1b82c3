// Grid lines: spacings thinned to at least 8 pixels, no line along the
// page's own edges, and no grid (and no endless loop) for a spacing of 0
// or less.
#include <gtest/gtest.h>

#include <vector>

#include "editing/view/grid_lines.h"
#include "model/geometry/units.h"

namespace penmoor {
namespace {

// These tests check the grid arithmetic without a view: a spacing is first doubled until it
// reaches a minimum that depends on the zoom, and lines are then laid out over a clip range.
// Spacings are 16.16 twips, but clip, origin and line positions are whole twips.
constexpr int32_t kQuarterInch = 360 << 16;  // 16.16 twips

TEST(GridLinesTest, SpacingsDoubleUntilTheLinesAreEightPixelsApart) {
  struct Case {
    const char* what;
    int32_t spacing;
    int32_t unitsPerPixel;
    int32_t expected;  // 16.16 twips
  };
  // At 72 units per pixel the minimum is 8 * 72 = 576 twips, so 360 doubles once to 720. A
  // doubling that would leave the int32 range ends at the largest int32 instead.
  const Case cases[] = {
      {"24 pixels at 100 %", kQuarterInch, 15, kQuarterInch},
      {"5 pixels: every 720 twips", kQuarterInch, 72, 720 << 16},
      {"exactly 8 pixels", kQuarterInch, 45, kQuarterInch},
      {"a tiny spacing", 1, 15, 1 << 23},
      {"no spacing", 0, 15, 0},
      {"a negative spacing", -kQuarterInch, 15, 0},
      {"past the int32 range", 0x60000000, 4096, 0x7FFFFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThinGridSpacing(c.spacing, MinGridSpacing(c.unitsPerPixel)), c.expected) << c.what;
  }
}

TEST(GridLinesTest, LinesFallEverySpacingAfterTheOriginAndNeverOnIt) {
  struct Case {
    const char* what;
    int32_t clipMin, clipMax, origin, spacing;
    std::vector<int32_t> expected;
  };
  // A line on the clip's far end counts, as 1440 shows. A spacing of 1.5 puts lines at 1.5, 3 and
  // 4.5: the first rounds to 2 and the last lies past 4.
  const Case cases[] = {
      {"a page from its edge", 0, 1440, 0, kQuarterInch, {360, 720, 1080, 1440}},
      {"a clip inside the page", 500, 1100, 0, kQuarterInch, {720, 1080}},
      {"a clip before the origin", -2000, 400, 0, kQuarterInch, {360}},
      {"an origin of its own", 0, 1000, 100, kQuarterInch, {460, 820}},
      {"a fraction of a twip", 0, 4, 0, kFixedOne + kFixedHalf, {2, 3}},
      {"no spacing", 0, 1440, 0, 0, {}},
      {"a negative spacing", 0, 1440, 0, -kQuarterInch, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridLinePositions(c.clipMin, c.clipMax, c.origin, c.spacing), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace penmoor
