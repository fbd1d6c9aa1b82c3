// The records of a text object's layout: one TextChar per character and
// one TextLine per laid-out line, with the limits of a text. All lengths
// are twips of the text's own space.
#pragma once

#include <cstdint>

#include "model/geometry/rect.h"

namespace penmoor {

// The last paragraph mark ends every text; it can hold the caret but is
// never selected or deleted.
inline constexpr uint16_t kParagraphEnd = 13;
inline constexpr uint16_t kSpace = 32;

// Character indexes and run lengths travel as uint16 in files and on the
// clipboard, and 0xFFFF is "select everything".
inline constexpr int32_t kMaxTextChars = 65534;
// A style index is int16 in the stored forms; 3999 slots is far beyond
// what a user can tell apart.
inline constexpr int32_t kMaxTextStyles = 3999;
// Layout stops here: a text this long is no longer read as a drawing.
inline constexpr int32_t kMaxTextLines = 4000;
inline constexpr int32_t kMinFrameWidth = 120;
// About 300 metres: pen positions along a line stay far inside int32
// whatever the sizes and spacings.
inline constexpr int32_t kMaxFrameWidth = 1 << 24;
// The box shown around a text while it is edited or selected.
inline constexpr int32_t kTextBoxMargin = 40;
// Trailing spaces hang at most this far beyond the right edge.
inline constexpr int32_t kTrailingBlankOverhang = kTextBoxMargin;
// desiredX when no column is kept across vertical caret moves.
inline constexpr int32_t kNoDesiredX = static_cast<int32_t>(0xFFE79600);

// Measured lengths are int32: at the largest sizes a glyph plus letter
// spacing passes 32767 twips.
struct TextChar {
  uint16_t code;  // a double-byte character holds its lead byte high
  int16_t style;  // index into the text's style table
  int32_t advance;  // font width + letter spacing + kerning with the next character
  // Relative to the pen position and the baseline; all zero for a
  // paragraph mark, empty width for a space.
  int32_t inkLeft;
  int32_t inkRight;
  int32_t inkTop;
  int32_t inkBottom;
  int32_t laidAdvance;  // after justification, trailing blanks clipped
};

struct TextLine {
  int32_t x;         // pen position of the first character
  int32_t baseline;
  Rect ink;
  int32_t first;     // index of the first character
  int32_t count;
  int32_t ascent;    // the largest of the styles present
  int32_t descent;
  int32_t spacing;   // extra space below the line
  // The edges the line was laid out between: a line whose range, edges
  // and baseline are unchanged keeps its layout.
  int32_t left;
  int32_t right;
  uint8_t alignment;  // the alignment used (a justified paragraph's last line is left)
};

inline bool HasInk(const TextChar& c) { return c.code != kSpace && c.code != kParagraphEnd; }

}  // namespace penmoor
