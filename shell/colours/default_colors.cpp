// The built-in colours: greys, then light tints and shades of the six
// primaries and secondaries, then a few browns and muted tones.
#include <cstdint>
#include <memory>

#include "shell/colours/color_list.h"

namespace penmoor {
namespace {

struct Rgb {
  uint8_t r, g, b;
};

// Channel levels of the tints and shades.
constexpr uint8_t kLevels[] = {0, 44, 86, 135, 192, 255};
constexpr uint8_t kGreys[] = {255, 192, 160, 128, 96, 0};
// The channels that are on: red, green, blue, yellow, magenta, cyan.
constexpr Rgb kHues[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
constexpr Rgb kTones[] = {{192, 135, 86}, {135, 86, 44},  {192, 86, 135}, {135, 44, 86},
                          {86, 135, 192}, {44, 86, 135},  {135, 86, 192}, {86, 44, 135}};

void Add(CColorList& list, Rgb c) {
  const uint32_t colour = c.r | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16;
  list.AddDef(std::make_unique<CColorDef>(CColorDef::Solid(colour)));
}

Rgb Mix(Rgb on, uint8_t onLevel, uint8_t offLevel) {
  auto level = [&](uint8_t channel) { return channel != 0 ? onLevel : offLevel; };
  return {level(on.r), level(on.g), level(on.b)};
}

}  // namespace

void AddDefaultColors(CColorList& list) {
  if (!list.IsEmpty()) return;
  for (uint8_t grey : kGreys) Add(list, {grey, grey, grey});
  for (Rgb on : kHues) {
    Add(list, Mix(on, kLevels[5], kLevels[4]));
    Add(list, Mix(on, kLevels[5], kLevels[3]));
    for (int level : {5, 4, 3}) Add(list, Mix(on, kLevels[level], 0));
  }
  for (Rgb tone : kTones) Add(list, tone);
}

}  // namespace penmoor
