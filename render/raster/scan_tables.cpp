/*
 * Serves the pixel loops from constant tables; dither rows are instead worked out from the Bayer
 * table on each call.
 */
#include "render/raster/scan_tables.h"

namespace penmoor {

namespace {

constexpr std::array<BilinearWeights, 64> MakeBilinear() {
  std::array<BilinearWeights, 64> t{};
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i)
      t[j * 8 + i] = {static_cast<uint8_t>((8 - i) * (8 - j)), static_cast<uint8_t>(i * (8 - j)),
                      static_cast<uint8_t>((8 - i) * j), static_cast<uint8_t>(i * j)};
  return t;
}

constexpr std::array<uint8_t, 32> MakeExpand5() {
  std::array<uint8_t, 32> t{};
  // Starting at 1 leaves entry 0 at zero, while level 31 gives 8 * 31 + 7 = 255, full intensity.
  for (int i = 1; i < 32; ++i) t[i] = static_cast<uint8_t>(8 * i + 7);
  return t;
}

// B(2n)[y][x] = 4 B(n)[y mod n][x mod n] + D[y div n][x div n], D = 0 2 / 3 1.
constexpr std::array<uint8_t, 64> MakeBayer() {
  std::array<uint8_t, 64> b{};
  constexpr int d[2][2] = {{0, 2}, {3, 1}};
  // Passes build the 2 x 2, 4 x 4 and 8 x 8 matrices, with rows always 8 entries apart; entry
  // [0][1] goes 2, 8, 32.
  for (int n = 1; n < 8; n *= 2) {
    std::array<uint8_t, 64> next{};
    for (int y = 0; y < 2 * n; ++y)
      for (int x = 0; x < 2 * n; ++x)
        next[y * 8 + x] = static_cast<uint8_t>(4 * b[(y % n) * 8 + x % n] + d[y / n][x / n]);
    b = next;
  }
  return b;
}

constexpr auto kBilinear = MakeBilinear();
constexpr auto kExpand5 = MakeExpand5();
constexpr auto kBayer = MakeBayer();
static_assert(kBayer[0] == 0 && kBayer[1] == 32 && kBayer[2] == 8 && kBayer[7] == 42);

constexpr uint8_t kDiffusion[8][8] = {
    {15, 0, 0, 15, 0, 15, 15, 0},  {0, 15, 0, 15, 0, 15, 0, 15}, {0, 15, 15, 0, 15, 0, 15, 15},
    {0, 15, 15, 0, 15, 0, 15, 15}, {15, 0, 15, 0, 0, 15, 0, 15}, {0, 15, 0, 15, 15, 0, 15, 0},
    {15, 15, 0, 15, 0, 15, 0, 0},  {0, 15, 15, 0, 15, 0, 15, 15},
};

}  // namespace

// Neither fraction is masked, so both must be 0..7: an xEighth of 8 would read the next row's
// weights.
const BilinearWeights& BilinearWeightsAt(int xEighth, int yEighth) { return kBilinear[yEighth * 8 + xEighth]; }

uint8_t Expand5(uint32_t level) { return kExpand5[level & 31]; }

// The masks repeat the tile in both directions, negative positions included: -1 reads column 7.
uint8_t BayerValue(int x, int y) { return kBayer[(y & 7) * 8 + (x & 7)]; }

uint8_t DitherRow(int level, int y) {
  uint8_t row = 0;
  // At level 9, row 0 (0 32 8 40 2 34 10 42) gives 0x57; level 0 sets every bit.
  for (int x = 0; x < 8; ++x)
    if (BayerValue(x, y) >= level) row |= static_cast<uint8_t>(0x80 >> x);
  return row;
}

uint8_t DiffusionOffset(int x, int y) { return kDiffusion[y & 7][x & 7]; }

}  // namespace penmoor
