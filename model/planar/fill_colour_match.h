// Whether two fills show the same colour: what decides if a colour
// swatch needs to take a tool's fill.
#pragma once

#include <cstdint>

#include "model/planar/styles.h"

namespace penmoor {

inline constexpr uint8_t kFillKindMask = 0x0F;
// Kinds from here on are never the same colour as anything.
inline constexpr uint8_t kFirstIncomparableFillKind = 8;

// Solid colours compare by value; gradients and patterns by colours,
// flags and placement; other kinds never match.
inline bool IsSameFillColour(const FillStyle& a, const FillStyle& b) {
  const uint8_t kind = a.kind & kFillKindMask;
  if (kind != (b.kind & kFillKindMask)) return false;
  if (kind == kFillSolid) return a.colour == b.colour;
  if (kind >= kFirstIncomparableFillKind) return false;
  return a.colour == b.colour && a.secondColour == b.secondColour && a.flags == b.flags && a.matrix == b.matrix;
}

}  // namespace penmoor
