// Raw pixel values (palette indices or packed colours) read and written in
// a row of 1, 2, 4, 8, 16 or 32 bits per pixel, high bits first.
#pragma once

#include <cstdint>
#include <cstring>

namespace penmoor {

// Gets and sets one pixel's raw value by its index in a row, with no bounds check. Whole-byte
// sizes are addressed directly; smaller ones are shifted and masked within their byte, so
// bitsPerPixel must never be 0.
inline uint32_t ReadPixelValue(const uint8_t* row, int64_t x, int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 32: {
      uint32_t v;
      std::memcpy(&v, row + 4 * x, 4);
      return v;
    }
    case 16: return static_cast<uint32_t>(row[2 * x] | row[2 * x + 1] << 8);
    case 8: return row[x];
    default: {
      const int perByte = 8 / bitsPerPixel;
      return row[x / perByte] >> (8 - bitsPerPixel * (x % perByte + 1)) & ((1u << bitsPerPixel) - 1);
    }
  }
}

inline void WritePixelValue(uint8_t* row, int64_t x, int bitsPerPixel, uint32_t v) {
  switch (bitsPerPixel) {
    case 32: std::memcpy(row + 4 * x, &v, 4); return;
    case 16:
      row[2 * x] = static_cast<uint8_t>(v);
      row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
      return;
    case 8: row[x] = static_cast<uint8_t>(v); return;
    default: {
      const int perByte = 8 / bitsPerPixel;
      // For x = 3 at 4 bits, the byte is 1 and the shift 8 - 4 * 2 = 0, the low nibble.
      const int shift = 8 - bitsPerPixel * static_cast<int>(x % perByte + 1);
      const uint32_t mask = ((1u << bitsPerPixel) - 1) << shift;
      uint8_t& b = row[x / perByte];
      // Keeps the neighbouring pixels in the byte and drops bits of v too high for the format.
      b = static_cast<uint8_t>((b & ~mask) | (v << shift & mask));
    }
  }
}

}  // namespace penmoor
