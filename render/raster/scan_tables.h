// Constant tables of the scan converter's pixel work: bilinear weights,
// 5-bit channel expansion, ordered dither levels and the offsets of error
// diffusion. All are computed at compile time.
#pragma once

#include <array>
#include <cstdint>

namespace penmoor {

// Weights of the four neighbours for x and y fractions in eighths:
// (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1); they sum to 64.
struct BilinearWeights {
  uint8_t w00, w10, w01, w11;
};
inline constexpr int kBilinearTotal = 64;
const BilinearWeights& BilinearWeightsAt(int xEighth, int yEighth);

// A 5-bit channel as 8 bits: 0 stays 0, level i becomes 8i + 7.
uint8_t Expand5(uint32_t level);

// The recursive 8 x 8 ordered-dither matrix: values 0..63, first row
// 0 32 8 40 2 34 10 42.
uint8_t BayerValue(int x, int y);
// Row y of dither level k (0..63): one bit per pixel, leftmost in the top
// bit; a pixel is 0 exactly when its Bayer value is below k.
uint8_t DitherRow(int level, int y);
inline constexpr int kDitherLevels = 64;

// 0 or 15, added to each channel before it is reduced to 4 bits when an
// image is error-diffused into an 8-bit target.
uint8_t DiffusionOffset(int x, int y);

// 4-bit level of a channel value plus offset, clamped to 0..15.
inline uint32_t ClampLevel(int32_t value) {
  const int32_t level = value >> 4;
  return static_cast<uint32_t>(level < 0 ? 0 : level > 15 ? 15 : level);
}

// Index of a colour in a 4096-entry inverse colour map.
inline uint32_t InverseMapIndex(uint32_t red, uint32_t green, uint32_t blue) {
  return (red & 0xF0) << 4 | (green & 0xF0) | (blue >> 4);
}

}  // namespace penmoor
