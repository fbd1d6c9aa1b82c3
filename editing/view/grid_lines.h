// Where the drawing view's grid lines fall: spacings thinned out until
// the lines are far enough apart on screen, then the positions inside a
// clip range. No line is placed at or before the grid's origin, so the
// page's own edges get none.
#pragma once

#include <cstdint>
#include <vector>

namespace penmoor {

// Grid lines are never closer than this on screen.
inline constexpr int32_t kMinGridLinePixels = 8;

// spacing (16.16 twips) doubled until it is at least minSpacing (16.16
// twips); 0 for a spacing of 0 or less, which shows no grid.
int32_t ThinGridSpacing(int32_t spacing, int64_t minSpacing);

// The minimum spacing for a view with unitsPerPixel twips per pixel.
int64_t MinGridSpacing(int32_t unitsPerPixel);

// Positions (twips) of the lines from clipMin to clipMax, one every
// spacing (16.16 twips, > 0) after origin; none for spacing 0 or less.
std::vector<int32_t> GridLinePositions(int32_t clipMin, int32_t clipMax, int32_t origin, int32_t spacing);

}  // namespace penmoor
