// Each record's 8 x 8 pattern in the target's pixel format, built once
// per render: solid colours, the dimming and selection patterns, and the
// ordered dither of a colour an 8-bit palette lacks.
#include <algorithm>
#include <cstdlib>

#include "render/raster/scan_state.h"
#include "render/raster/scan_tables.h"
#include "render/raster/target_pixels.h"

namespace penmoor {

namespace {

// A palette colour this close (summed channel error) is used as it is.
constexpr int32_t kSolidEnoughError = 7;

// Rows 0-3 of each mode's pattern, repeated in rows 4-7; bit 1 is the
// record's colour, bit 0 the mode's second colour.
constexpr uint8_t kDimmedRows[4] = {0xAA, 0x55, 0xAA, 0x55};
constexpr uint8_t kSelectedRows[4] = {0x33, 0x33, 0xCC, 0xCC};
constexpr uint8_t kSelectedLineRows[4] = {0x33, 0x99, 0xCC, 0x66};

Rgb ChannelsOf(const ColorRecord& r) { return {r.red, r.green, r.blue}; }

// Black on light colours, white on dark ones.
Rgb ContrastOf(Rgb c) {
  return c.red + c.green + c.blue >= 384 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

Rgb PaletteColour(const DibTarget& t, uint32_t index) {
  const uint32_t e = t.dib->palette[index & 0xFF];
  return {e >> 16 & 0xFF, e >> 8 & 0xFF, e & 0xFF};
}

int32_t ColourError(Rgb a, Rgb b) {
  return std::abs(static_cast<int32_t>(a.red) - static_cast<int32_t>(b.red)) +
         std::abs(static_cast<int32_t>(a.green) - static_cast<int32_t>(b.green)) +
         std::abs(static_cast<int32_t>(a.blue) - static_cast<int32_t>(b.blue));
}

uint32_t Reflect(uint32_t wanted, uint32_t got) {
  return static_cast<uint32_t>(std::clamp(2 * static_cast<int32_t>(wanted) - static_cast<int32_t>(got), 0, 255));
}

uint8_t RotateLeft(uint8_t v, int n) {
  n &= 7;
  return n ? static_cast<uint8_t>(v << n | v >> (8 - n)) : v;
}

// Bit 1 gives first, bit 0 second; rows rotated by the pattern phase.
void ExpandPattern(const uint8_t rows[8], uint32_t first, uint32_t second, int phaseX,
                   uint32_t out[8][8]) {
  for (int y = 0; y < 8; ++y) {
    const uint8_t bits = RotateLeft(rows[y], phaseX);
    for (int x = 0; x < 8; ++x) out[y][x] = bits & (0x80 >> x) ? first : second;
  }
}

void ModeRows(RenderMode mode, uint8_t rows[8]) {
  const uint8_t* half = mode == kModeDimmed     ? kDimmedRows
                        : mode == kModeSelected ? kSelectedRows
                                                : kSelectedLineRows;
  for (int y = 0; y < 8; ++y) rows[y] = half[y & 3];
}

// Mode 0 on an 8-bit palette: the nearest entry, dithered with the entry
// nearest the colour reflected through the wanted one.
void DitherRows(const DibTarget& t, Rgb wanted, uint32_t nearest, uint8_t rows[8], uint32_t& second) {
  std::fill(rows, rows + 8, 0xFF);
  second = nearest;
  const Rgb got = PaletteColour(t, nearest);
  const int32_t e1 = ColourError(got, wanted);
  if (e1 <= kSolidEnoughError) return;
  const Rgb reflected{Reflect(wanted.red, got.red), Reflect(wanted.green, got.green),
                      Reflect(wanted.blue, got.blue)};
  second = EncodePixel(t, reflected, 255);
  const int32_t e2 = ColourError(PaletteColour(t, second), wanted);
  const int level = std::min(64 * e1 / (e1 + e2), kDitherLevels - 1);
  for (int y = 0; y < 8; ++y) rows[y] = DitherRow(level, y);
}

}  // namespace

void PrepareRecordForDib(ScanState& s, ColorRecord& r) {
  if (r.id != 0) return;  // clip records paint nothing
  if (r.bitmap) return;  // sampled pixel by pixel
  const DibTarget& t = s.target;
  const Rgb colour = ChannelsOf(r);
  const uint32_t first = EncodePixel(t, colour, 255);
  uint8_t rows[8];
  uint32_t second = first;
  if (r.mode == kModeNormal) {
    if (t.kind == kTarget8 && !s.owner->greyTarget)
      DitherRows(t, colour, first, rows, second);
    else
      std::fill(rows, rows + 8, 0xFF);
  } else {
    ModeRows(r.mode, rows);
    second = EncodePixel(t, r.mode == kModeDimmed ? Rgb{255, 255, 255} : ContrastOf(colour), 255);
  }
  ExpandPattern(rows, first, second, s.owner->patternPhase.x, r.pattern);
  r.solid = std::all_of(&r.pattern[0][0], &r.pattern[0][0] + 64, [&](uint32_t v) { return v == first; });
  r.solidPixel = first;
}

}  // namespace penmoor
