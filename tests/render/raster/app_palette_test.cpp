// The application palette's layout, its inverse colour map, its rgb table
// and when it is built.
#include "render/raster/app_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

namespace penmoor {
namespace {

// A system palette whose reserved entries are recognisable: (i, 1, 2) with
// flags that the build must clear.
SystemPalette MakeSystem(int32_t reservedCount) {
  SystemPalette system{reservedCount, {}};
  for (int i = 0; i < kPaletteSize; ++i) system.entries[i] = {uint8_t(i), 1, 2, 0x01};
  return system;
}

bool IsGrey(const PaletteEntry& e, int level) { return e.red == level && e.green == level && e.blue == level; }

// The low half by index: 0-9 system, 10-16 greys, 17-121 cube, 122-127 fillers. The high half
// mirrors it down from 255, so entry 128 is the first of the light fillers.
TEST(AppPalette, TwentyReservedGiveGreysCubeHalvesAndFillers) {
  const LogPalette palette = BuildAppPaletteEntries(MakeSystem(20));
  const auto& e = palette.entries;
  ASSERT_EQ(e.size(), 256u);
  EXPECT_EQ(palette.version, 0x300);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(e[i], (PaletteEntry{uint8_t(i), 1, 2, 0})) << i;
    EXPECT_EQ(e[255 - i], (PaletteEntry{uint8_t(255 - i), 1, 2, 0})) << 255 - i;
  }
  for (int i = 10; i < 246; ++i) EXPECT_EQ(e[i].flags, kPaletteNoCollapse) << i;
  // Greys 16..112 rise from the low end, 224..128 fall from the high end.
  for (int i = 1; i <= 7; ++i) {
    EXPECT_TRUE(IsGrey(e[10 + i - 1], 16 * i)) << i;
    EXPECT_TRUE(IsGrey(e[246 - i], 240 - 16 * i)) << i;
  }
  // 105 cube colours with red at most 86 below, their complements above.
  const int levels[6] = {0, 44, 86, 135, 192, 255};
  std::set<std::tuple<int, int, int>> cube;
  for (int k = 0; k < 105; ++k) {
    const PaletteEntry& low = e[17 + k];
    const PaletteEntry& high = e[238 - k];
    EXPECT_LE(low.red, 86) << k;
    // The six greys of the 6 x 6 x 6 cube are left out, which leaves 216 - 6 = 210 colours, 105 in
    // each half.
    EXPECT_FALSE(low.red == low.green && low.green == low.blue) << k;
    // Gives a value's place in levels; the complement counts from the other end. Red 44 is at
    // place 1, so its partner is at place 4, which is 192.
    auto level = [&](int v) { return int(std::find(levels, levels + 6, v) - levels); };
    EXPECT_EQ(high.red, levels[5 - level(low.red)]) << k;
    EXPECT_EQ(high.green, levels[5 - level(low.green)]) << k;
    EXPECT_EQ(high.blue, levels[5 - level(low.blue)]) << k;
    cube.insert({low.red, low.green, low.blue});
    cube.insert({high.red, high.green, high.blue});
  }
  // The set drops duplicates, so 210 means that no colour occurs twice and none of the cube is
  // missing.
  EXPECT_EQ(cube.size(), 210u);
  for (int i = 122; i < 128; ++i) EXPECT_TRUE(IsGrey(e[i], 32)) << i;
  for (int i = 128; i < 134; ++i) EXPECT_TRUE(IsGrey(e[i], 208)) << i;
}

TEST(AppPalette, ReservedCountsShareTheRemainingEntries) {
  struct Case {
    int32_t reserved;
    int system, cube, grey32, grey208;
  };
  // grey 32 and 208 are in the ramp once each; the rest are fillers.
  const Case cases[] = {
      {20, 20, 210, 7, 7},  {21, 20, 210, 7, 7},  {0, 0, 210, 17, 17},
      {240, 240, 2, 1, 1},  {256, 256, 0, 0, 0},  {1000, 256, 0, 0, 0},
  };
  // With 20 reserved, 236 entries are left: 14 greys, 210 cube colours and 12 fillers, 6 of each
  // shade. An odd count drops to the even one below, 21 to 20, and 1000 is cut to 256. With 240
  // reserved the greys come first and leave room for 2 cube colours.
  for (const Case& c : cases) {
    const LogPalette palette = BuildAppPaletteEntries(MakeSystem(c.reserved));
    ASSERT_EQ(palette.entries.size(), 256u);
    int system = 0, cube = 0, grey32 = 0, grey208 = 0;
    for (const PaletteEntry& e : palette.entries) {
      // The build clears the flags of reserved entries and marks its own, so the flags alone tell
      // a system entry from a built one.
      if (e.flags == 0) {
        ++system;
      } else if (!(e.red == e.green && e.green == e.blue)) {
        ++cube;
      } else {
        grey32 += IsGrey(e, 32);
        grey208 += IsGrey(e, 208);
      }
    }
    EXPECT_EQ(system, c.system) << c.reserved;
    EXPECT_EQ(cube, c.cube) << c.reserved;
    EXPECT_EQ(grey32, c.grey32) << c.reserved;
    EXPECT_EQ(grey208, c.grey208) << c.reserved;
  }
}

LogPalette PaletteOf(std::initializer_list<PaletteEntry> entries) { return LogPalette{kLogPaletteVersion, entries}; }

TEST(InverseColorMap, CornersMapEveryCellToTheNearestCorner) {
  LogPalette corners;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i switch red, green and blue: entry 5 is (255, 0, 255).
    corners.entries.push_back({uint8_t(i & 1 ? 255 : 0), uint8_t(i & 2 ? 255 : 0), uint8_t(i & 4 ? 255 : 0), 0});
  }
  const auto map = BuildInverseColorMap(corners);
  // A cell stands for the lowest of its 16 levels, except the last, which is read as 255 and not
  // 240.
  auto cellColor = [](int cell) { return cell == 15 ? 255 : cell * 16; };
  for (int cell = 0; cell < kInverseMapSize; ++cell) {
    // A cell number is three nibbles, red on top. 0x8F0 is (128, 255, 0): red is 127 from full and
    // 128 from none, so entry 3 wins.
    const int rgb[3] = {cellColor(cell >> 8), cellColor(cell >> 4 & 15), cellColor(cell & 15)};
    int best = 0, bestDistance = 1 << 30;
    for (int k = 0; k < 8; ++k) {
      const PaletteEntry& e = corners.entries[k];
      const int d = std::abs(rgb[0] - e.red) + std::abs(rgb[1] - e.green) + std::abs(rgb[2] - e.blue);
      if (d < bestDistance) best = k, bestDistance = d;
    }
    ASSERT_EQ(map->cells[cell], best) << "cell " << std::hex << cell;
  }
}

TEST(InverseColorMap, TiesKeepTheFirstEntryAndTheTopCellReadsAsFull) {
  const PaletteEntry blue32{0, 0, 32, 0}, green32{0, 32, 0, 0};
  // Cell (0, 1, 1) stands for (0, 16, 16): 32 from both entries.
  const int tieCell = InverseMapCell(0, 16, 16);
  const int blueCell = InverseMapCell(0, 0, 32);
  const auto blueFirst = BuildInverseColorMap(PaletteOf({blue32, green32}));
  const auto greenFirst = BuildInverseColorMap(PaletteOf({green32, blue32}));
  EXPECT_EQ(blueFirst->cells[tieCell], 0);
  EXPECT_EQ(greenFirst->cells[tieCell], 0);
  // (0, 0, 32) is blue32 itself, so here the index follows the order in which the two were given.
  EXPECT_EQ(blueFirst->cells[blueCell], 0);
  EXPECT_EQ(greenFirst->cells[blueCell], 1);

  // Read as 240 the top cell would be exactly the first entry.
  const auto top = BuildInverseColorMap(PaletteOf({{240, 240, 240, 0}, {255, 255, 255, 0}}));
  EXPECT_EQ(top->cells[InverseMapCell(255, 255, 255)], 1);
  // 224 is 16 from 240 but 31 from 255 in each channel, so the darker entry wins.
  EXPECT_EQ(top->cells[InverseMapCell(224, 224, 224)], 0);
}

TEST(RgbTable, HoldsTheEntriesWithRoomForAFullPalette) {
  // 2052 is 256 * 8 + 4: the size is that of a full palette, however few entries are in use.
  EXPECT_EQ(sizeof(RgbTable), 2052u);
  const auto table = MakeRgbTable(PaletteOf({{1, 2, 3, kPaletteNoCollapse}, {250, 251, 252, 0}}));
  EXPECT_EQ(table->count, 2);
  EXPECT_EQ(table->entries[0].red, 1);
  EXPECT_EQ(table->entries[0].green, 2);
  EXPECT_EQ(table->entries[0].blue, 3);
  EXPECT_EQ(table->entries[1].red, 250);
  EXPECT_EQ(table->entries[1].blue, 252);
}

class FakeScreen : public PaletteScreen {
 public:
  bool colorPalette = true;
  bool eightBit = false;
  mutable int probes = 0;
  bool ColorPaletteEnabled() const override { return colorPalette; }
  std::optional<SystemPalette> EightBitPaletteScreen() const override {
    // Counted before the answer is chosen, so a probe that finds no palette counts too.
    ++probes;
    if (!eightBit) return std::nullopt;
    return MakeSystem(20);
  }
};

class AppPaletteState : public testing::Test {
 protected:
  void SetUp() override {
    // The palette and the screen pointer outlive a test, so each test starts from a cleared state.
    ResetAppPalette();
    SetPaletteScreen(&screen_);
  }
  void TearDown() override {
    // Unhooked here because screen_ dies with the fixture and the stored pointer would be left
    // dangling.
    SetPaletteScreen(nullptr);
    ResetAppPalette();
  }
  FakeScreen screen_;
};

TEST_F(AppPaletteState, TrueColourScreenHasNoPaletteAndIsProbedOnce) {
  EXPECT_EQ(GetAppPalette(), nullptr);
  EXPECT_EQ(GetAppPalette(), nullptr);
  EXPECT_EQ(GetAppInverseMap(), nullptr);
  // Three calls, one probe: the answer "no palette" is remembered as well.
  EXPECT_EQ(screen_.probes, 1);
}

TEST_F(AppPaletteState, EightBitScreenBuildsOnceUntilReset) {
  screen_.eightBit = true;
  const LogPalette* palette = GetAppPalette();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->entries, BuildAppPaletteEntries(MakeSystem(20)).entries);
  ASSERT_NE(GetAppInverseMap(), nullptr);
  EXPECT_EQ(GetAppPalette(), palette);
  EXPECT_EQ(screen_.probes, 1);

  screen_.eightBit = false;  // the display changed mode
  ResetAppPalette();
  EXPECT_EQ(GetAppPalette(), nullptr);
  EXPECT_EQ(GetAppInverseMap(), nullptr);
  EXPECT_EQ(screen_.probes, 2);
}

TEST_F(AppPaletteState, ColorPaletteOffGivesNone) {
  screen_.eightBit = true;
  screen_.colorPalette = false;
  EXPECT_EQ(GetAppPalette(), nullptr);
  // The setting is asked before the screen, so turning it off saves the probe.
  EXPECT_EQ(screen_.probes, 0);
  SetPaletteScreen(nullptr);
  EXPECT_EQ(GetAppPalette(), nullptr);
}

}  // namespace
}  // namespace penmoor
