/*
 * Computes the colour of each index by rule and keeps the results in a table built on first use.
 * Indexes 1 to 9 are fixed, 10 to 249 are 24 hues of ten shades, and 250 to 255 are greys. The
 * reverse lookup scans that same table.
 */
#include "render/interchange/dxf_colors.h"

#include <array>
#include <cstdlib>

namespace penmoor {
namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr int32_t kColorCount = 256;

// Red sits in the lowest byte, so Rgb(255, 0, 0) is 0xFF0000FF.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return kOpaqueBlack | (b << 16) | (g << 8) | r; }

// A hue's full colour: one component 4 (whole), one rising or falling in
// quarters through the 60-degree sector, one 0.
std::array<uint32_t, 3> HueQuarters(int32_t hue) {
  // Hue 5 is sector 1 with f = 1, which gives {3, 4, 0}.
  const int32_t sector = hue / 4;  // 15-degree steps, 4 a sector
  const uint32_t f = static_cast<uint32_t>(hue % 4);
  switch (sector) {
    case 0: return {4, f, 0};
    case 1: return {4 - f, 4, 0};
    case 2: return {0, 4, f};
    case 3: return {0, 4 - f, 4};
    case 4: return {f, 0, 4};
    default: return {4, 0, 4 - f};
  }
}

uint32_t ShadeComponent(uint32_t quarters, int32_t shade) {
  static constexpr uint32_t kValues[] = {255, 165, 127, 76, 38};
  const uint32_t v = kValues[shade / 2];
  // Odd shades are the pale halves: halfway from the colour to white.
  uint32_t c = (shade % 2 == 0) ? v * quarters / 4 : v * (4 + quarters) / 8;
  // Division truncates, so 165 * 3 / 4 gives 123 and 165 * 7 / 8 gives 144; these become 124 and
  // 145.
  if (v == 165 && (c == 123 || c == 144)) ++c;
  return c;
}

uint32_t IndexedColor(int32_t index) {
  static constexpr uint32_t kBase[] = {Rgb(255, 0, 0),   Rgb(255, 255, 0), Rgb(0, 255, 0),
                                       Rgb(0, 255, 255), Rgb(0, 0, 255),   Rgb(255, 0, 255),
                                       Rgb(0, 0, 0),     Rgb(109, 109, 109), Rgb(181, 181, 181)};
  static constexpr uint32_t kGreys[] = {84, 118, 152, 186, 220, 255};
  if (index < 10) return kBase[index - 1];
  if (index >= 250) return Rgb(kGreys[index - 250], kGreys[index - 250], kGreys[index - 250]);
  // Index 53 is hue 4, quarters {4, 4, 0}, in shade 3, which comes out as Rgb(165, 165, 82).
  const std::array<uint32_t, 3> q = HueQuarters((index - 10) / 10);
  const int32_t shade = (index - 10) % 10;
  return Rgb(ShadeComponent(q[0], shade), ShadeComponent(q[1], shade), ShadeComponent(q[2], shade));
}

const std::array<uint32_t, kColorCount>& ColorTable() {
  static const std::array<uint32_t, kColorCount> table = [] {
    std::array<uint32_t, kColorCount> t{};
    // Entry 0 stays zero and is not read: DxfColor rejects it and NearestDxfColor starts at 1.
    for (int32_t i = 1; i < kColorCount; ++i) t[i] = IndexedColor(i);
    return t;
  }();
  return table;
}

int32_t Channel(uint32_t colour, int shift) { return static_cast<int32_t>((colour >> shift) & 0xFF); }

}  // namespace

uint32_t DxfColor(int32_t index) {
  if (index < 1 || index >= kColorCount) return kOpaqueBlack;
  return ColorTable()[index];
}

int32_t NearestDxfColor(uint32_t colour) {
  int32_t best = 1;
  int32_t bestDistance = INT32_MAX;
  for (int32_t i = 1; i < kColorCount; ++i) {
    const uint32_t c = ColorTable()[i];
    int32_t distance = 0;
    for (int shift : {0, 8, 16}) distance += std::abs(Channel(c, shift) - Channel(colour, shift));
    // The strict comparison keeps the first match: pure red is both index 1 and index 10, and
    // gives 1.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace penmoor
