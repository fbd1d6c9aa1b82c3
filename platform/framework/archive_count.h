// The element count of a stored list: a uint16, or 0xFFFF followed by a
// uint32 for counts from 65,535 on.
#pragma once

#include <cstdint>

#include "model/geometry/byte_archive.h"

namespace penmoor {

inline constexpr uint16_t kLongCountMarker = 0xFFFF;

inline void StoreCount(ByteArchive& ar, uint32_t count) {
  if (count < kLongCountMarker) {
    ar.WriteU16(static_cast<uint16_t>(count));
    return;
  }
  ar.WriteU16(kLongCountMarker);
  ar.WriteU32(count);
}

inline uint32_t LoadCount(ByteArchive& ar) {
  const uint16_t count = ar.ReadU16();
  return count == kLongCountMarker ? ar.ReadU32() : count;
}

}  // namespace penmoor
