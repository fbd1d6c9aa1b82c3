// Little-endian fields of the metafile formats: reads from a byte span at
// an offset the caller has checked, and appends to a growing buffer.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace penmoor {

using MetaBytes = std::span<const uint8_t>;

inline uint16_t GetU16(MetaBytes b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
inline int16_t GetI16(MetaBytes b, size_t at) { return static_cast<int16_t>(GetU16(b, at)); }
inline uint32_t GetU32(MetaBytes b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
inline int32_t GetI32(MetaBytes b, size_t at) { return static_cast<int32_t>(GetU32(b, at)); }
inline float GetF32(MetaBytes b, size_t at) {
  return std::bit_cast<float>(GetU32(b, at));
}

inline void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutI16(std::vector<uint8_t>& out, int16_t v) { PutU16(out, static_cast<uint16_t>(v)); }
inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}
inline void PutI32(std::vector<uint8_t>& out, int32_t v) { PutU32(out, static_cast<uint32_t>(v)); }
inline void PutF32(std::vector<uint8_t>& out, float v) {
  PutU32(out, std::bit_cast<uint32_t>(v));
}
// Overwrites a field already in the buffer (sizes known only at the end).
inline void SetU16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void SetU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace penmoor
