// The application palette, its inverse colour map and its rgb table.
#include "render/raster/app_palette.h"

#include <algorithm>
#include <cstdlib>

namespace penmoor {

namespace {

// Cells of the inverse map per colour axis, and the size of a cell.
constexpr int kCellsPerAxis = 16;
constexpr int kCellShift = 4;
// Rings start at a radius that covers most cells of a full palette in one
// pass and stop at the widest the 16 cells of an axis allow.
constexpr int kFirstRingRadius = 3;
constexpr int kLastRingRadius = kCellsPerAxis - 1;
constexpr int16_t kNoDistance = 0x7FFF;

// The colour a cell stands for: its lower edge, the top cell read as full.
int CellColor(int cell) { return cell == kCellsPerAxis - 1 ? 255 : cell << kCellShift; }

// Visits the cells within `radius` of an entry's cell and takes those the
// entry is strictly nearer to; returns how many cells got their first entry.
int ClaimRing(InverseColorMap& map, int16_t* distance, const PaletteEntry& entry, uint8_t index, int radius) {
  const int centre[3] = {entry.red >> kCellShift, entry.green >> kCellShift, entry.blue >> kCellShift};
  int lower[3];
  int upper[3];
  for (int axis = 0; axis < 3; ++axis) {
    lower[axis] = std::max(0, centre[axis] - radius);
    upper[axis] = std::min(kCellsPerAxis - 1, centre[axis] + radius);
  }
  int claimed = 0;
  for (int r = lower[0]; r <= upper[0]; ++r) {
    for (int g = lower[1]; g <= upper[1]; ++g) {
      for (int b = lower[2]; b <= upper[2]; ++b) {
        const int d = std::abs(CellColor(r) - entry.red) + std::abs(CellColor(g) - entry.green) +
                      std::abs(CellColor(b) - entry.blue);
        const int cell = r << 8 | g << 4 | b;
        if (d >= distance[cell]) continue;
        if (distance[cell] == kNoDistance) ++claimed;
        distance[cell] = static_cast<int16_t>(d);
        map.cells[cell] = index;
      }
    }
  }
  return claimed;
}

constexpr PaletteEntry Grey(int level) {
  const auto v = static_cast<uint8_t>(level);
  return {v, v, v, kPaletteNoCollapse};
}

// Fills an application palette from both ends towards the middle.
class PaletteFill {
 public:
  explicit PaletteFill(LogPalette& palette, int reservedEachEnd)
      : entries_(palette.entries), lo_(reservedEachEnd), hi_(kPaletteSize - reservedEachEnd) {}
  bool HasRoom() const { return lo_ < hi_; }
  // The low entry goes after the last low one, the high entry before the
  // last high one; a full palette takes neither.
  void PutPair(const PaletteEntry& low, const PaletteEntry& high) {
    if (lo_ < hi_) entries_[lo_++] = low;
    if (lo_ < hi_) entries_[--hi_] = high;
  }

 private:
  std::vector<PaletteEntry>& entries_;
  int lo_;
  int hi_;
};

constexpr int kGreyPairs = 7;
constexpr int kGreyStep = 16;
constexpr int kTopGrey = 240;
constexpr int kCubeLevels[6] = {0, 44, 86, 135, 192, 255};
constexpr int kCubeSide = 6;
// The low half takes the cube's colours with the three darkest reds.
constexpr int kLowHalfReds = 3;
constexpr int kFillerLowGrey = 32;
constexpr int kFillerHighGrey = 208;

PaletteEntry CubeColor(int r, int g, int b) {
  return {static_cast<uint8_t>(kCubeLevels[r]), static_cast<uint8_t>(kCubeLevels[g]),
          static_cast<uint8_t>(kCubeLevels[b]), kPaletteNoCollapse};
}

const PaletteScreen* g_screen = nullptr;
bool g_appPaletteBuilt = false;
std::unique_ptr<LogPalette> g_appPalette;
std::unique_ptr<InverseColorMap> g_appInverseMap;

}  // namespace

std::unique_ptr<InverseColorMap> BuildInverseColorMap(const LogPalette& palette) {
  auto map = std::make_unique<InverseColorMap>();
  std::fill(std::begin(map->cells), std::end(map->cells), uint8_t{0});
  int16_t distance[kInverseMapSize];
  std::fill(std::begin(distance), std::end(distance), kNoDistance);
  const size_t count = std::min<size_t>(palette.entries.size(), kPaletteSize);
  int remaining = kInverseMapSize;
  for (int radius = kFirstRingRadius; radius <= kLastRingRadius && remaining > 0; ++radius) {
    for (size_t k = 0; k < count; ++k) {
      remaining -= ClaimRing(*map, distance, palette.entries[k], static_cast<uint8_t>(k), radius);
    }
  }
  return map;
}

std::unique_ptr<RgbTable> MakeRgbTable(const LogPalette& palette) {
  auto table = std::make_unique<RgbTable>();
  *table = RgbTable{};
  const size_t count = std::min<size_t>(palette.entries.size(), kPaletteSize);
  table->count = static_cast<int32_t>(count);
  for (size_t i = 0; i < count; ++i) {
    const PaletteEntry& e = palette.entries[i];
    table->entries[i] = {e.red, e.green, e.blue, 0};
  }
  return table;
}

LogPalette BuildAppPaletteEntries(const SystemPalette& system) {
  LogPalette palette;
  palette.entries.assign(kPaletteSize, PaletteEntry{0, 0, 0, 0});
  const int n = std::clamp(system.reservedCount / 2, 0, kPaletteSize / 2);
  for (int i = 0; i < n; ++i) {
    palette.entries[i] = system.entries[i];
    palette.entries[kPaletteSize - 1 - i] = system.entries[kPaletteSize - 1 - i];
    palette.entries[i].flags = 0;
    palette.entries[kPaletteSize - 1 - i].flags = 0;
  }
  PaletteFill fill(palette, n);
  for (int i = 1; i <= kGreyPairs; ++i) fill.PutPair(Grey(kGreyStep * i), Grey(kTopGrey - kGreyStep * i));
  const int top = kCubeSide - 1;
  for (int b = 0; b < kCubeSide; ++b) {
    for (int g = 0; g < kCubeSide; ++g) {
      for (int r = 0; r < kLowHalfReds; ++r) {
        if (r == g && g == b) continue;  // the cube's greys
        fill.PutPair(CubeColor(r, g, b), CubeColor(top - r, top - g, top - b));
      }
    }
  }
  while (fill.HasRoom()) fill.PutPair(Grey(kFillerLowGrey), Grey(kFillerHighGrey));
  return palette;
}

void SetPaletteScreen(const PaletteScreen* screen) { g_screen = screen; }

const LogPalette* GetAppPalette() {
  if (g_screen == nullptr || !g_screen->ColorPaletteEnabled()) return nullptr;
  if (!g_appPaletteBuilt) {
    g_appPaletteBuilt = true;
    if (std::optional<SystemPalette> system = g_screen->EightBitPaletteScreen()) {
      g_appPalette = std::make_unique<LogPalette>(BuildAppPaletteEntries(*system));
      g_appInverseMap = BuildInverseColorMap(*g_appPalette);
    }
  }
  return g_appPalette.get();
}

const InverseColorMap* GetAppInverseMap() { return g_appInverseMap.get(); }

void ResetAppPalette() {
  g_appPalette.reset();
  g_appInverseMap.reset();
  g_appPaletteBuilt = false;
}

}  // namespace penmoor
