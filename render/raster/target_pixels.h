// Pixels of a target in its own format: encoding a colour and reading one
// back, for each target kind.
#pragma once

#include <cstdint>

#include "render/raster/scan_state.h"

namespace penmoor {

struct Rgb {
  uint32_t red, green, blue;
};

// The target's value for a colour; alpha matters only for kTarget32Alpha.
uint32_t EncodePixel(const DibTarget& t, Rgb c, uint32_t alpha);
// The pixel at DIB column column of the current row, and its alpha.
Rgb ReadPixel(const DibTarget& t, int32_t column, uint32_t& alpha);
// Stores an encoded value at DIB column column of the current row.
void StorePixel(const DibTarget& t, int32_t column, uint32_t value);

}  // namespace penmoor
