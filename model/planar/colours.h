// Colours of line and fill styles are 0xFF000000 | B << 16 | G << 8 | R;
// the ones the program starts its tools with.
#pragma once

#include <cstdint>

namespace penmoor {

inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kRed = 0xFF0000FF;

}  // namespace penmoor
