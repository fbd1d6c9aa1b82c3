// Where glyphs go: the style a character's glyph is drawn in, the matrix
// that places a glyph at a pen position, and the characters of a run of
// bytes as the renderer's text operation receives them.
#pragma once

#include <cstdint>

#include "model/geometry/fixed.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/text/text_style.h"

namespace penmoor {

// The style a character's glyph is drawn in (the reduced size for
// superscript and subscript) and its baseline shift (negative rises).
TextStyle GlyphStyleOf(const TextStyle& style, int16_t& shift);

// Glyph units of a face opened at kGlyphOutlineHeight to the space of
// after: scaled to the size (twips), moved to the pen, then after.
void PlaceGlyph(int32_t size, const Point& pen, const Matrix& after, Matrix& out);

// visit(code, penX) for each character of a run: a lead byte of the
// style's character set and the byte after it form one code whose
// advance is the sum of both. penX starts at originX.
template <class Visit>
void ForEachRunChar(int count, const char* bytes, const int32_t* advances, const TextStyle& style,
                    int32_t originX, Visit visit) {
  int64_t pen = originX;
  for (int i = 0; i < count; ++i) {
    const uint8_t byte = static_cast<uint8_t>(bytes[i]);
    uint16_t code = byte;
    int64_t advance = advances[i];
    if (style.IsLeadByte(byte) && i + 1 < count) {
      code = static_cast<uint16_t>(byte << 8 | static_cast<uint8_t>(bytes[i + 1]));
      advance += advances[++i];
    }
    visit(code, SaturateInt32(pen));
    pen += advance;
  }
}

}  // namespace penmoor
