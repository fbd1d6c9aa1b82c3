// The Pencil's modes: three ways of turning strokes into lines, the Ink
// Bottle, and three shapes drawn by dragging (bit 0x10 tells those apart).
#pragma once

#include <cstdint>

namespace penmoor {

enum PencilMode : uint8_t {
  kPencilStraighten = 0,
  kPencilSmooth = 1,
  kPencilInk = 2,
  kPencilInkBottle = 3,
  kPencilRectangle = 17,
  kPencilOval = 18,
  kPencilLine = 19,
};

inline constexpr uint8_t kPencilShapeModeBit = 0x10;

}  // namespace penmoor
