#include "editing/view/grid_lines.h"

#include <limits>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"

namespace penmoor {

int32_t ThinGridSpacing(int32_t spacing, int64_t minSpacing) {
  if (spacing <= 0) return 0;
  int64_t thinned = spacing;
  while (thinned < minSpacing) thinned *= 2;
  // A spacing past the int32 range puts no second line on any page.
  return thinned > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(thinned);
}

int64_t MinGridSpacing(int32_t unitsPerPixel) {
  return (int64_t{unitsPerPixel} * kMinGridLinePixels) << kFixedFracBits;
}

std::vector<int32_t> GridLinePositions(int32_t clipMin, int32_t clipMax, int32_t origin, int32_t spacing) {
  std::vector<int32_t> positions;
  if (spacing <= 0) return positions;
  // Line i lies at origin + i * spacing; the first index may fall a line
  // before the clip, which the loop skips on its own.
  const int64_t twipsSpacing = spacing;
  int64_t i = FixDiv(clipMin - origin, spacing, kFixedFracBits);
  if (i < 1) i = 1;
  for (;; ++i) {
    const int64_t at = ((i * twipsSpacing + kFixedHalf) >> kFixedFracBits) + origin;
    if (at > clipMax) break;
    if (at >= clipMin) positions.push_back(static_cast<int32_t>(at));
  }
  return positions;
}

}  // namespace penmoor
