// A character's glyph where its text sets it: the style it is drawn in
// and its origin, the pen position on the baseline shifted for
// superscript and subscript, in text space.
#pragma once

#include <cstdint>

#include "model/geometry/fixed.h"
#include "model/geometry/matrix.h"
#include "model/geometry/point.h"
#include "model/text/glyph_placement.h"
#include "model/text/pic_text.h"

namespace penmoor {

struct PlacedGlyph {
  TextStyle style;
  Point origin;

  static PlacedGlyph Of(const CPicText& text, const TextLine& line, int64_t pen, const TextChar& c) {
    int16_t shift = 0;
    PlacedGlyph g{GlyphStyleOf(text.styles[c.style], shift), {}};
    g.origin = {SaturateInt32(pen), line.baseline + shift};
    return g;
  }

  // The glyph's pen space to the text's parent, through the text's matrix.
  void ToParent(const Matrix& textMatrix, Matrix& out) const {
    Matrix toOrigin;
    Matrix::SetTranslation(origin.x, origin.y, toOrigin);
    Matrix::Concat(toOrigin, textMatrix, out);
  }
};

}  // namespace penmoor
