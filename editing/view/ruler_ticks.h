// The ticks of a ruler as plain arithmetic: which spacing a scale uses,
// and the ticks and numbers that fall into a stretch of the ruler.
//
// Units: positions along the ruler are sub-units of the ruler unit
// (1/64 of an inch unit, or 1/100 of a decimal unit); scales are 16.16
// pixels per twip; pixel positions are the ruler's logical pixels (the
// scroll origin added).
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace penmoor {

// Sub-units per ruler unit.
inline constexpr int32_t kInchSubUnits = 64;
inline constexpr int32_t kDecimalSubUnits = 100;

// One spacing of ticks: a pattern of tick bytes that repeats every period
// whole units. A byte's bit 0 puts a number at the tick; byte >> 1 is the
// tick's length code.
struct TickSpacing {
  int16_t period;  // whole units per pattern repeat
  int16_t step;    // sub-units between ticks
  std::span<const uint8_t> pattern;
};

// The spacings from the finest up, for inch units (1/64) or decimal ones
// (1/100).
std::span<const TickSpacing> TickSpacings(bool decimal);

// The finest spacing whose step covers at least 3 pixels at pixelsPerSubUnit
// (16.16), or the coarsest when none does.
const TickSpacing& ChooseTickSpacing(bool decimal, int32_t pixelsPerSubUnit);

// What a ruler needs to place its ticks.
struct RulerScale {
  int32_t scale = 0x10000;  // 16.16 pixels per twip
  int32_t unitTwips = 1440;
  bool decimal = false;
};

// A ruler in the document's ruler unit (an index of the measurement
// units) at scale: only the first unit, inches, counts in 1/64.
RulerScale RulerScaleOf(int32_t unit, int32_t scale);

// 16.16 pixels per sub-unit.
int32_t PixelsPerSubUnit(const RulerScale& ruler);
// The pixel of a position in sub-units.
int32_t SubUnitPixel(const RulerScale& ruler, int64_t subUnits);

struct RulerTick {
  int32_t pixel;   // along the ruler, logical
  int32_t length;  // pixels, from the ruler's inner edge
  bool numbered;
  int32_t number;  // the whole units, as shown (never negative)
};

// Pixels either side of a stretch that are walked too: a number written
// right of (or below) a tick just outside still shows.
inline constexpr int32_t kTickWalkMargin = 16;

// Every tick whose pixel may show in [first, last] (logical pixels), in
// order, on a ruler thickness pixels wide.
void WalkTicks(const RulerScale& ruler, int32_t first, int32_t last, int32_t thickness,
               const std::function<void(const RulerTick&)>& visit);

}  // namespace penmoor
