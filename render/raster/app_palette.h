// The application palette of 8-bit palette screens: a grey ramp and a
// 6x6x6 colour cube between the system colours, with the inverse colour map
// that turns any colour into the index of a near palette entry.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "render/raster/dib_section.h"

namespace penmoor {

inline constexpr int kPaletteSize = 256;
inline constexpr uint16_t kLogPaletteVersion = 0x300;
// The entry keeps its own slot in the hardware palette instead of being
// matched to an existing one.
inline constexpr uint8_t kPaletteNoCollapse = 0x04;

struct PaletteEntry {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t flags;
  friend constexpr bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

struct LogPalette {
  uint16_t version = kLogPaletteVersion;
  std::vector<PaletteEntry> entries;
};

// The colours of a palette as images keep them; `extra` is left for the
// owner (bitmap tables hold 255 there).
struct RgbTable {
  struct Entry {
    int16_t red;
    int16_t green;
    int16_t blue;
    int16_t extra;
  };
  int32_t count;
  Entry entries[kPaletteSize];
};

// Cell (red >> 4) << 8 | (green >> 4) << 4 | (blue >> 4) holds a palette index.
struct InverseColorMap {
  uint8_t cells[kInverseMapSize];
};

inline constexpr int InverseMapCell(uint8_t red, uint8_t green, uint8_t blue) {
  return (red >> 4) << 8 | (green >> 4) << 4 | (blue >> 4);
}

// For every cell the entry at the least city-block distance from the cell's
// colour; equal distances keep the earlier entry. Built by growing rings
// around each entry rather than searching the palette per cell.
std::unique_ptr<InverseColorMap> BuildInverseColorMap(const LogPalette& palette);

// The palette's colours; room for 256 entries, `extra` left unset (zero).
std::unique_ptr<RgbTable> MakeRgbTable(const LogPalette& palette);

// The colours an 8-bit palette screen reserves: reservedCount entries, half
// at each end of its 256-entry system palette.
struct SystemPalette {
  int32_t reservedCount;
  std::array<PaletteEntry, kPaletteSize> entries;
};

// The 256-entry application palette for a screen reserving `system`'s
// colours: system colours at both ends, greys, the colour cube without its
// greys split into a dark-red half and its complements, then filler greys.
LogPalette BuildAppPaletteEntries(const SystemPalette& system);

// What the application palette is built from; installed by the program.
class PaletteScreen {
 public:
  virtual ~PaletteScreen() = default;
  // The "Color Palette" setting.
  virtual bool ColorPaletteEnabled() const = 0;
  // The screen's system palette when it is an 8-bit palette screen;
  // nothing on true-colour screens.
  virtual std::optional<SystemPalette> EightBitPaletteScreen() const = 0;
};

// Null: a true-colour screen without a palette setting (the default).
void SetPaletteScreen(const PaletteScreen* screen);

// The application palette, built on the first call after start-up or
// ResetAppPalette; null when the screen needs none or the setting is off.
const LogPalette* GetAppPalette();
// Its inverse colour map, null without an application palette.
const InverseColorMap* GetAppInverseMap();
// Forgets the palette so that the next GetAppPalette builds afresh.
void ResetAppPalette();

}  // namespace penmoor
