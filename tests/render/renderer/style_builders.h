// Line and fill styles for the pattern tests, built in one call.
#pragma once

#include <cstdint>
#include <vector>

#include "model/geometry/matrix.h"
#include "model/planar/styles.h"

namespace penmoor {

// Builds styles from zeroed structs, so a field that gets no argument stays zero. Line params are
// stored by position from slot 0, and slots past the given values keep 0, so callers must not pass
// more values than the style has slots.
inline LineStyle MakeLine(uint8_t kind, int16_t width, uint32_t colour,
                          std::vector<int16_t> params = {}) {
  LineStyle line{};
  line.kind = kind;
  line.colour = colour;
  line.width = width;
  for (size_t i = 0; i < params.size(); ++i) line.params[i] = params[i];
  return line;
}

inline FillStyle MakeFill(uint8_t kind, uint32_t first, uint32_t second, const Matrix& placement,
                          uint8_t flags = 0) {
  FillStyle fill{};
  fill.kind = kind;
  fill.flags = flags;
  fill.colour = first;
  fill.secondColour = second;
  fill.matrix = placement;
  return fill;
}

}  // namespace penmoor
