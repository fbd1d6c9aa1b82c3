// The ruler's tick tables and the walk along them.
#include "editing/view/ruler_ticks.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/document/measurement_units.h"
#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {
namespace {

// A tick byte: the length code shifted up, bit 0 for a number.
constexpr uint8_t kNumberedMajor = 33;

// Every 1/64 inch: the tick grows with the largest power of two that
// divides its position, so halves, quarters and eighths stand out.
constexpr std::array<uint8_t, 64> SixtyFourthsPattern() {
  std::array<uint8_t, 64> pattern{};
  pattern[0] = kNumberedMajor;
  for (int k = 1; k < 64; ++k) {
    // The largest divisor is tested first, since a multiple of 32 also passes every later test: 48
    // fails 32, passes 16 and gets 12.
    if (k % 32 == 0) pattern[k] = 16;
    else if (k % 16 == 0) pattern[k] = 12;
    else if (k % 8 == 0) pattern[k] = 8;
    else if (k % 4 == 0) pattern[k] = 6;
    else if (k % 2 == 0) pattern[k] = 4;
    else pattern[k] = 2;
  }
  return pattern;
}

// Fifty ticks of 2/100 make one unit, so entry 25 is the half and every fifth entry a tenth. The
// half is tested first because 25 is also a multiple of 5.
constexpr std::array<uint8_t, 50> FiftiethsPattern() {
  std::array<uint8_t, 50> pattern{};
  pattern[0] = kNumberedMajor;
  for (int k = 1; k < 50; ++k) pattern[k] = k == 25 ? 10 : (k % 5 == 0 ? 6 : 2);
  return pattern;
}

constexpr auto kSixtyFourths = SixtyFourthsPattern();
constexpr uint8_t kThirtySeconds[] = {33, 2, 4, 2, 6, 2, 4, 2, 10, 2, 4, 2, 6, 2, 4, 2,
                                      16, 2, 4, 2, 6, 2, 4, 2, 10, 2, 4, 2, 6, 2, 4, 2};
constexpr uint8_t kSixteenths[] = {33, 2, 4, 2, 6, 2, 4, 2, 10, 2, 4, 2, 6, 2, 4, 2};
constexpr uint8_t kEighths[] = {33, 2, 4, 2, 6, 2, 4, 2};
// Eight ticks of 16/64 span two units; entry 4 is the odd whole unit, longer but without a number.
constexpr uint8_t kQuartersOfTwo[] = {33, 2, 4, 2, 8, 2, 4, 2};
constexpr uint8_t kFifths[] = {33, 2, 6, 2, 6, 2, 6, 2, 6, 2};
constexpr uint8_t kTenths[] = {33, 4, 4, 4, 4, 6, 4, 4, 4, 4};
constexpr uint8_t kPlainTenths[] = {33, 2, 2, 2, 2, 6, 2, 2, 2, 2};
constexpr auto kFiftieths = FiftiethsPattern();
constexpr uint8_t kTwentieths[] = {33, 2, 6, 2, 6, 2, 6, 2, 6, 2, 10, 2, 6, 2, 6, 2, 6, 2, 6, 2};

// In each row, period times the sub-units per unit equals step times the pattern's size, as in 5 *
// 64 = 32 * 10; otherwise the numbers would drift off their units. Steps must ascend, as
// ChooseTickSpacing takes the first that fits.
const TickSpacing kInchSpacings[] = {
    {1, 1, kSixtyFourths}, {1, 2, kThirtySeconds}, {1, 4, kSixteenths}, {1, 8, kEighths},
    {2, 16, kQuartersOfTwo}, {5, 32, kFifths},     {10, 64, kTenths},   {50, 320, kFifths},
    {100, 640, kTenths},   {500, 3200, kFifths},   {1000, 6400, kTenths},
};

const TickSpacing kDecimalSpacings[] = {
    {1, 2, kFiftieths},   {1, 5, kTwentieths},   {1, 10, kTenths},     {2, 20, kTenths},
    {5, 50, kFifths},     {10, 100, kTenths},    {20, 200, kPlainTenths}, {50, 500, kFifths},
    {100, 1000, kTenths}, {500, 5000, kFifths},  {1000, 10000, kTenths},
};

// The minimum spacing of ticks on the screen.
constexpr int32_t kMinTickPixels = 3;

int32_t SubUnitsPerUnit(bool decimal) { return decimal ? kDecimalSubUnits : kInchSubUnits; }

// Integer division rounds towards zero, so negative values with a remainder need one step more:
// -70 with step 64 gives -128, not -64.
int64_t FloorToMultiple(int64_t v, int64_t step) {
  const int64_t q = v / step;
  return (v % step != 0 && v < 0 ? q - 1 : q) * step;
}

// The shift drops the number bit. On a 16 pixel ruler, code 6 gives max(4, 3) = 4 and code 33
// gives 17, cut to 15 so that a pixel stays free at the outer edge.
int32_t TickLength(uint8_t code, int32_t thickness) {
  const int32_t units = code >> 1;
  const int32_t length = std::max(units + 1, units * thickness / 16);
  return std::min(length, thickness - 1);
}

}  // namespace

std::span<const TickSpacing> TickSpacings(bool decimal) {
  if (decimal) return kDecimalSpacings;
  return kInchSpacings;
}

// pixelsPerSubUnit must not be zero, as it is a divisor. At 0x18000 (1.5 pixels), 3 / 1.5 asks for
// a step of 2 sub-units.
const TickSpacing& ChooseTickSpacing(bool decimal, int32_t pixelsPerSubUnit) {
  const std::span<const TickSpacing> spacings = TickSpacings(decimal);
  // An integer over a 16.16 scale: whole sub-units in kMinTickPixels.
  const int32_t minStep = FixDiv(kMinTickPixels, pixelsPerSubUnit, kFixedFracBits);
  for (const TickSpacing& spacing : spacings) {
    if (spacing.step >= minStep) return spacing;
  }
  return spacings.back();
}

RulerScale RulerScaleOf(int32_t unit, int32_t scale) {
  return RulerScale{scale, TwipsPerUnit(unit), unit != kUnitInches};
}

int32_t PixelsPerSubUnit(const RulerScale& ruler) {
  // The product is taken in 64 bits because large scales overflow 32. The defaults give 1440 *
  // 0x10000 / 64 = 1474560, or 22.5 pixels.
  return static_cast<int32_t>(int64_t{ruler.unitTwips} * ruler.scale / SubUnitsPerUnit(ruler.decimal));
}

int32_t SubUnitPixel(const RulerScale& ruler, int64_t subUnits) {
  // Each position is worked out from zero rather than by adding up PixelsPerSubUnit, so rounding
  // does not build up along the ruler.
  const int64_t twips = ruler.unitTwips * subUnits / SubUnitsPerUnit(ruler.decimal);
  return FixMul(ruler.scale, static_cast<int32_t>(twips), kFixedFracBits);
}

void WalkTicks(const RulerScale& ruler, int32_t first, int32_t last, int32_t thickness,
               const std::function<void(const RulerTick&)>& visit) {
  const int32_t d = PixelsPerSubUnit(ruler);
  // A scale too small to give a sub-unit any width draws no ticks, and the divisions below never
  // see zero.
  if (d <= 0) return;
  const int32_t divisor = SubUnitsPerUnit(ruler.decimal);
  const TickSpacing& spacing = ChooseTickSpacing(ruler.decimal, d);
  const int64_t end = FixDiv(last + kTickWalkMargin, d, kFixedFracBits);
  // The walk starts on a whole pattern repeat so that index 0 matches p. This can lie well before
  // first, so visit must cope with ticks outside the stretch.
  int64_t p = FloorToMultiple(FixDiv(first - kTickWalkMargin, d, kFixedFracBits), int64_t{spacing.period} * divisor);
  size_t at = 0;
  for (; p <= end; p += spacing.step) {
    const uint8_t code = spacing.pattern[at];
    // Left of or above zero the numbers count up again: p = -128 in inch units shows 2. Only the
    // first byte of a pattern is numbered, where the division is exact.
    visit(RulerTick{SubUnitPixel(ruler, p), TickLength(code, thickness), (code & 1) != 0,
                    static_cast<int32_t>(std::llabs(p / divisor))});
    if (++at == spacing.pattern.size()) at = 0;
  }
}

}  // namespace penmoor
