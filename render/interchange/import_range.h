// How far from the origin imported geometry may lie, in twips: about
// 2.3 m. The planar map's crossing tests multiply map units by slopes up
// to 32, so coordinates much beyond this would overflow them.
#pragma once

#include <cstdint>

namespace penmoor {

inline constexpr int32_t kImportRange = 1 << 17;

}  // namespace penmoor
