// The ruler's tick arithmetic: the spacing each scale takes, and the
// ticks and numbers a stretch of the ruler shows.
#include "editing/view/ruler_ticks.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {
namespace {

// 100 % on a 96 pixels-per-inch screen: FixDiv(96, 1440).
constexpr int32_t kScale96 = 4369;
constexpr int32_t kMinScale = 256;

TEST(RulerTicks, EachScaleTakesTheFinestSpacingOfThreePixelsOrTheLast) {
  struct Case {
    int32_t unit;  // 0 inches, 1 decimal inches, 2 points, 4 millimetres
    int32_t scale;
    int16_t step;
    int16_t period;
  };
  const Case cases[] = {
      {0, kScale96, 2, 1},         // 1.5 pixels per 1/64 inch: every 1/32 inch
      {0, kMinScale, 64, 10},      // the 10-inch entry
      {1, kMinScale, 100, 10},     // the 10-unit entry
      {1, kScale96, 5, 1},         // 0.96 pixels per 1/100 inch: every 1/20
      {0, kFixedOne, 1, 1},        // a pixel per twip: every 1/64 inch
      {0, 1, 6400, 1000},          // nothing spans 3 pixels: the last entry
      {1, 1, 10000, 1000},
      {2, kMinScale, 5000, 500},   // points at the minimum scale: every 50 points
      {4, kMinScale, 5000, 500},
  };
  for (const Case& c : cases) {
    const RulerScale ruler = RulerScaleOf(c.unit, c.scale);
    const TickSpacing& spacing = ChooseTickSpacing(ruler.decimal, PixelsPerSubUnit(ruler));
    EXPECT_EQ(spacing.step, c.step) << "unit " << c.unit << " scale " << c.scale;
    EXPECT_EQ(spacing.period, c.period) << "unit " << c.unit << " scale " << c.scale;
  }
}

TEST(RulerTicks, PatternsRepeatExactlyOncePerPeriod) {
  for (bool decimal : {false, true}) {
    const int32_t subUnits = decimal ? kDecimalSubUnits : kInchSubUnits;
    for (const TickSpacing& spacing : TickSpacings(decimal)) {
      EXPECT_EQ(static_cast<int32_t>(spacing.pattern.size()) * spacing.step, spacing.period * subUnits)
          << "step " << spacing.step;
      // Only the first tick of a period is numbered.
      EXPECT_EQ(spacing.pattern[0] & 1, 1);
      for (size_t i = 1; i < spacing.pattern.size(); ++i) EXPECT_EQ(spacing.pattern[i] & 1, 0);
    }
  }
}

TEST(RulerTicks, TheSixtyFourthsGrowWithTheirPowerOfTwo) {
  const TickSpacing& finest = TickSpacings(false)[0];
  const uint8_t expected[] = {33, 2, 4, 2, 6, 2, 4, 2, 8, 2, 4, 2, 6, 2, 4, 2, 12};
  for (size_t k = 0; k < std::size(expected); ++k) EXPECT_EQ(finest.pattern[k], expected[k]) << k;
  EXPECT_EQ(finest.pattern[32], 16);
  EXPECT_EQ(finest.pattern[48], 12);
  const TickSpacing& fiftieths = TickSpacings(true)[0];
  EXPECT_EQ(fiftieths.pattern[25], 10);
  EXPECT_EQ(fiftieths.pattern[45], 6);
  EXPECT_EQ(fiftieths.pattern[44], 2);
}

std::vector<RulerTick> Walk(const RulerScale& ruler, int32_t first, int32_t last, int32_t thickness = 16) {
  std::vector<RulerTick> ticks;
  WalkTicks(ruler, first, last, thickness, [&](const RulerTick& tick) { ticks.push_back(tick); });
  return ticks;
}

TEST(RulerTicks, NegativePositionsAreNumberedWithTheirAbsoluteValueOnTheirPeriod) {
  const RulerScale inches = RulerScaleOf(0, kScale96);
  const std::vector<RulerTick> ticks = Walk(inches, -200, 200);
  std::vector<std::pair<int32_t, int32_t>> numbers;  // pixel, number
  for (const RulerTick& tick : ticks) {
    if (tick.numbered) numbers.emplace_back(tick.pixel, tick.number);
  }
  // The walk starts on a whole inch at or before 16 pixels left of the
  // stretch and runs to 16 pixels past it.
  const std::vector<std::pair<int32_t, int32_t>> expected = {{-288, 3}, {-192, 2}, {-96, 1}, {0, 0},
                                                             {96, 1},   {192, 2}};
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(ticks.front().pixel, -288);
  EXPECT_LE(ticks.back().pixel, 216);
  EXPECT_GT(ticks.back().pixel, 212);
}

TEST(RulerTicks, TickLengthsScaleWithTheThicknessBelowItsEdge) {
  const RulerScale inches = RulerScaleOf(0, kScale96);
  struct Case {
    int32_t thickness;
    std::vector<int32_t> lengths;  // the first nine ticks: 0 to 1/4 inch
  };
  const Case cases[] = {
      // 33 -> 16, capped at 15; 2 -> 2; 4 -> 3; 6 -> 4; 10 -> 6.
      {16, {15, 2, 3, 2, 4, 2, 3, 2, 6}},
      {32, {31, 2, 4, 2, 6, 2, 4, 2, 10}},
      {8, {7, 2, 3, 2, 4, 2, 3, 2, 6}},
  };
  for (const Case& c : cases) {
    const std::vector<RulerTick> ticks = Walk(inches, 16, 16 + 24, c.thickness);
    ASSERT_GE(ticks.size(), c.lengths.size());
    for (size_t i = 0; i < c.lengths.size(); ++i) {
      EXPECT_EQ(ticks[i].length, c.lengths[i]) << "thickness " << c.thickness << " tick " << i;
      EXPECT_EQ(ticks[i].pixel, static_cast<int32_t>(3 * i)) << i;
    }
  }
}

}  // namespace
}  // namespace penmoor
