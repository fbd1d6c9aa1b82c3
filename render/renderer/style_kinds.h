// Which fill and line kinds need more than a plain solid outline.
#pragma once

#include "model/planar/styles.h"

namespace penmoor {

// Gradients and hatches; kind 0 and unknown kinds fill solid.
inline bool IsSpecialFill(const FillStyle& fill) {
  return fill.kind >= kFillLinearGradient && fill.kind <= kFillStipple;
}

inline bool IsStyledLine(const LineStyle& line) { return line.kind != kLineSolid; }

// The solid line of the same colour, width and mode.
inline LineStyle SolidLineLike(const LineStyle& line) {
  LineStyle solid{};
  solid.kind = kLineSolid;
  solid.colour = line.colour;
  solid.width = line.width;
  solid.renderMode = line.renderMode;
  return solid;
}

// The solid fill of the first colour, in the same mode.
inline FillStyle SolidFillLike(const FillStyle& fill) {
  FillStyle solid{};
  solid.kind = kFillSolid;
  solid.colour = fill.colour;
  solid.renderMode = fill.renderMode;
  return solid;
}

}  // namespace penmoor
