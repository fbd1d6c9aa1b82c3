// Walking a laid-out line character by character with the pen position,
// for the operations that test characters where they stand.
#pragma once

#include <cstdint>

#include "model/geometry/fixed.h"
#include "model/text/pic_text.h"

namespace penmoor {

// The character's ink box at its pen position on the line.
inline Rect PlacedInk(const TextLine& line, int64_t pen, const TextChar& c) {
  // A negative letter spacing can turn the box around.
  Rect ink;
  Rect::FromCoords(SaturateInt32(pen + c.inkLeft), line.baseline + c.inkTop, SaturateInt32(pen + c.inkRight),
                   line.baseline + c.inkBottom, ink);
  return ink;
}

// visit(index, pen, character) for each character of the line, until it
// returns true; then true.
template <class Visit>
bool ForEachPlacedChar(const CPicText& text, const TextLine& line, Visit visit) {
  int64_t pen = line.x;
  for (int32_t k = line.first; k < line.first + line.count; ++k) {
    const TextChar& c = text.chars[k];
    if (visit(k, pen, c)) return true;
    pen += c.laidAdvance;
  }
  return false;
}

}  // namespace penmoor
