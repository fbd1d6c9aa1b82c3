// The arithmetic of Align on rectangles: lining up, spacing evenly and
// matching sizes, each axis in its own pass. Integer divisions
// throughout, so the results are exactly reproducible.
#pragma once

#include <cstdint>
#include <vector>

#include "model/geometry/rect.h"

namespace penmoor {

// The values of one axis row of the Align dialog.
enum AlignAxisMode : int32_t {
  kAlignKeep = 0,
  kAlignToMin = 1,     // left or top edges
  kAlignToCentre = 2,  // centres or middles
  kAlignToMax = 3,     // right or bottom edges
  kSpaceGaps = 4,    // equal gaps between neighbours
  kSpaceMin = 5,     // edges evenly spaced
  kSpaceCentre = 6,
  kSpaceMax = 7,
};

// Match values: bit 0 same width, bit 1 same height.
inline constexpr int32_t kMatchWidth = 1;
inline constexpr int32_t kMatchHeight = 2;

struct AlignItem {
  Rect oldBounds;  // twips, not empty
  Rect newBounds;
};

// Sets every item's newBounds from the oldBounds of all of them.
// Distributions keep their input order among equal keys, and with fewer
// than two items they leave the items where they are.
void AlignRects(std::vector<AlignItem>& items, int32_t horizontal, int32_t vertical, int32_t match);

}  // namespace penmoor
