// Units of the drawing model and their named constants.
//
//   twips       document coordinates, 1/1440 inch, y grows downward
//   map units   planar-map coordinates: twips with 8 more fraction bits
//   16.16       ratios, scales, matrix factors and curve parameters
//   degrees     angles in 16.16 degrees (the editor always uses 16 bits)
#pragma once

#include <cstdint>

namespace penmoor {

// 16.16 fixed point.
inline constexpr int32_t kFixedOne = 0x10000;
inline constexpr int32_t kFixedHalf = 0x8000;
inline constexpr int kFixedFracBits = 16;

// Angles in 16.16 degrees.
inline constexpr int kAngleFracBits = 16;
inline constexpr int32_t kDegree = 1 << kAngleFracBits;
inline constexpr int32_t kDeg45 = 45 * kDegree;
inline constexpr int32_t kDeg90 = 90 * kDegree;
inline constexpr int32_t kDeg180 = 180 * kDegree;
inline constexpr int32_t kDeg270 = 270 * kDegree;
inline constexpr int32_t kDeg360 = 360 * kDegree;

// Map units carry 8 fraction bits beyond twips.
inline constexpr int kMapFracBits = 8;
inline constexpr int32_t kMapUnitsPerTwip = 1 << kMapFracBits;

inline constexpr int32_t TwipsToMapUnits(int32_t twips) { return twips * kMapUnitsPerTwip; }

// Saturation values of the fixed-point primitives.
inline constexpr int32_t kFixedMax = 0x7FFFFFFF;
inline constexpr int32_t kFixedMin = INT32_MIN;

}  // namespace penmoor
