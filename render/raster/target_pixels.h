// Pixels of a target in its own format: encoding a colour and reading one
// back, for each target kind; inline, as they run once per pixel.
#pragma once

#include <cstdint>

#include "render/raster/scan_state.h"
#include "render/raster/scan_tables.h"

namespace penmoor {

struct Rgb {
  uint32_t red, green, blue;
};

// The target's value for a colour; alpha matters only for kTarget32Alpha.
inline uint32_t EncodePixel(const DibTarget& t, Rgb c, uint32_t alpha) {
  switch (t.kind) {
    case kTarget8:
      return t.dib->inverseMap[InverseMapIndex(c.red, c.green, c.blue)];
    case kTarget16:
      return (c.red & 0xF8) << 7 | (c.green & 0xF8) << 2 | c.blue >> 3;
    case kTarget32Alpha:
      return alpha << 24 | c.red << 16 | c.green << 8 | c.blue;
    default:
      return c.red << 16 | c.green << 8 | c.blue;
  }
}

// The pixel at DIB column column of the current row, and its alpha.
inline Rgb ReadPixel(const DibTarget& t, int32_t column, uint32_t& alpha) {
  alpha = 255;
  switch (t.kind) {
    case kTarget8: {
      const uint32_t entry = t.dib->palette[t.row[column]];
      return {entry >> 16 & 0xFF, entry >> 8 & 0xFF, entry & 0xFF};
    }
    case kTarget16: {
      const uint32_t v = reinterpret_cast<const uint16_t*>(t.row)[column];
      return {Expand5(v >> 10), Expand5(v >> 5), Expand5(v)};
    }
    default: {
      const uint32_t v = reinterpret_cast<const uint32_t*>(t.row)[column];
      alpha = v >> 24;
      return {v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF};
    }
  }
}

// Stores an encoded value at DIB column column of the current row.
inline void StorePixel(const DibTarget& t, int32_t column, uint32_t value) {
  switch (t.kind) {
    case kTarget8:
      t.row[column] = static_cast<uint8_t>(value);
      break;
    case kTarget16:
      reinterpret_cast<uint16_t*>(t.row)[column] = static_cast<uint16_t>(value);
      break;
    default:
      reinterpret_cast<uint32_t*>(t.row)[column] = value;
      break;
  }
}

}  // namespace penmoor
