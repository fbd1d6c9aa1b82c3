// The operands of one line of an Illustrator file: decimal numbers read
// from a cursor in the C locale, whatever the user's locale, saturated
// rather than wrapped when a file holds values past what they are kept in.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/geometry/point.h"

namespace penmoor {

class OperandCursor {
 public:
  explicit OperandCursor(std::string_view text) : text_(text) {}

  // The next number as 16.16 (truncated, saturated), skipping blanks
  // before it; 0 with the cursor left where it was when no number is
  // there.
  int32_t Fixed();
  // The next number of points as twips (x 20, rounded, computed wide).
  int32_t Twips();
  // Twips clamped into the import range.
  int32_t Coordinate();
  // A point in points as y-down twips, inside the import range.
  Point TwipsPoint();
  // A byte value of a colour fraction: 255 x the next number, clamped to
  // 0..255.
  int32_t ColourByte();
  // Moves past the first c from the cursor on; false (cursor at the end)
  // when there is none.
  bool SkipPast(char c);
  std::string_view Rest() const { return text_.substr(position_); }
  void Advance(size_t n) { position_ = std::min(text_.size(), position_ + n); }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

}  // namespace penmoor
