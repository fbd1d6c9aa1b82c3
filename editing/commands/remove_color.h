// Black and white: lines and text take black, fills white, except what
// is already black, white or without colour.
#pragma once

#include <cstdint>

namespace penmoor {

class CPicObj;

inline constexpr uint32_t kOpaqueBlack = 0xFF000000;
inline constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

// The colour kept, or the replacement for any other colour.
uint32_t BlackAndWhite(uint32_t colour, uint32_t replacement);

// The object and, recursively, its children, backmost first; embedded
// objects and bitmaps stay as they are. Inside an open change; throws
// the framework's exceptions when the map cannot record a change.
void RemoveColor(CPicObj& object);

}  // namespace penmoor
