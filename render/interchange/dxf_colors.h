// The drawing-program colour index of DXF files: 255 numbered colours,
// read into opaque colours and written back as the nearest index.
#pragma once

#include <cstdint>

namespace penmoor {

// Index 1..255 as an opaque colour (0xFFBBGGRR); any other index (by
// block, by layer, layers switched off) is black.
uint32_t DxfColor(int32_t index);

// The index 1..255 whose colour has the smallest sum of red, green and
// blue differences from colour; the lowest index among equals.
int32_t NearestDxfColor(uint32_t colour);

}  // namespace penmoor
